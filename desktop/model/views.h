// The display texts of findings, suggestions and word lists: what the corrections panel,
// the status bar, the finding tooltip and the context menu show. Pure functions on UTF-8
// text; callable from any thread.
#ifndef ELVARIN_DESKTOP_MODEL_VIEWS_H_
#define ELVARIN_DESKTOP_MODEL_VIEWS_H_

#include "core/types.h"
#include "dictionary/types.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::desktop::views {

// "Orthographe", "Grammaire", "Typographie", "Style", "Particularités régionales".
std::string_view category_name(core::Category category);
// "O", "G", "T", "S", "R".
std::string_view badge(core::Category category);
// "Erreur", "Avertissement", "Suggestion".
std::string_view severity_name(core::Severity severity);
// "Québécisme", "Régionalisme", … ; empty without a register.
std::string_view usage_label(const std::optional<core::Register>& reg);

// A finding's text for a list or a message: tabs and line feeds read as spaces, a text of
// white space only shows its spaces as "·", and a text longer than `max_chars` characters
// keeps its first max_chars − 1 followed by "…".
std::string excerpt(std::string_view text, std::size_t max_chars);

// A suggestion as a button shows it: "(supprimer)" for an empty one, "(une espace)",
// "(2 × espace insécable)"… for white space, else the suggestion itself.
std::string suggestion_label(std::string_view suggestion);

// "Catégorie (gravité) : message", then "\nSuggestion : " and the first suggestion's label.
std::string hover_text(const core::Diagnostic& diagnostic);

// The tooltip text on one line, as the status bar shows it: line feeds read " — ".
std::string hover_line(const core::Diagnostic& diagnostic);

// The explanation as the panel shows it: a grammar rule's own identification ("Règle
// <identifier> (#line), option « … » d'Elvarin.") means nothing to a user and is left out,
// keeping only its "Référence : <url>"; every other explanation is shown as it is.
std::string shown_explanation(const core::Diagnostic& diagnostic);

// The kind of finding a rule identifier belongs to, as a user names it: "orthographe" for
// the spelling rules, "style" for the style notes, empty for the grammar and typography
// rules, whose identifiers are internal.
std::string_view rule_kind(std::string_view rule_id);

// The replacement in the case of the replaced word: all capitals when the word has more
// than one letter and all of them are capitals, a capital first character when the word
// starts with a capital letter, else unchanged.
std::string match_case(std::string_view word, std::string_view replacement);

// The words of the groups in order, each once, at most `max_words`.
std::vector<std::string> flat_words(std::span<const dictionary::RelatedGroup> groups, std::size_t max_words);

}  // namespace elvarin::desktop::views

#endif  // ELVARIN_DESKTOP_MODEL_VIEWS_H_
