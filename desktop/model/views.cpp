/*
 * Turns findings, suggestions and related-word groups into the French strings the interface shows.
 * The fixed labels are views of string literals, so they stay valid for the whole run, while
 * composed texts are returned as new strings. The label functions feed hover_text(), whose result
 * hover_line() flattens to one line. Lengths and letter case are worked out on decoded characters
 * rather than bytes, so an accented letter counts once and is not cut in two.
 */
#include "desktop/model/views.h"

#include "common/case_map.h"
#include "common/utf8.h"
#include "common/white_space.h"
#include "common/white_space.h"

#include <unicode/uchar.h>

#include <fmt/format.h>

#include <algorithm>

namespace elvarin::desktop::views {

namespace {

// The characters of valid UTF-8 text (every finding text and suggestion is).
std::vector<char32_t> chars_of(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto d = utf8::decode(text, i);
    if (!d) {
      // A byte that does not decode yields one replacement character and a step of one byte, so
      // the loop always advances and a text that is not empty gives at least one character.
      out.push_back(utf8::kReplacement);
      ++i;
      continue;
    }
    out.push_back(d->cp);
    i += d->len;
  }
  return out;
}

// The text with every `from` byte written `to`.
std::string replace_char(std::string_view text, char from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == from) {
      out += to;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// These two use Unicode properties, not ASCII ranges, so "é" is a letter and "É" a capital.
bool is_letter(char32_t c) { return u_isUAlphabetic(static_cast<UChar32>(c)); }
bool is_capital(char32_t c) { return u_isUUppercase(static_cast<UChar32>(c)); }

}  // namespace

std::string_view category_name(core::Category category) {
  switch (category) {
    case core::Category::Spelling: return "Orthographe";
    case core::Category::Grammar: return "Grammaire";
    case core::Category::Typography: return "Typographie";
    case core::Category::Style: return "Style";
    case core::Category::Regional: return "Particularités régionales";
  }
  // Reached only by a value outside the listed enumerators. Without a default label, compilers
  // that check switches over enumerations can report an enumerator added later and not handled
  // here.
  return "Orthographe";
}

std::string_view badge(core::Category category) {
  switch (category) {
    case core::Category::Spelling: return "O";
    case core::Category::Grammar: return "G";
    case core::Category::Typography: return "T";
    case core::Category::Style: return "S";
    case core::Category::Regional: return "R";
  }
  return "O";
}

std::string_view severity_name(core::Severity severity) {
  switch (severity) {
    case core::Severity::Error: return "Erreur";
    case core::Severity::Warning: return "Avertissement";
    case core::Severity::Suggestion: return "Suggestion";
  }
  return "Erreur";
}

std::string_view usage_label(const std::optional<core::Register>& reg) {
  if (!reg) return "";
  switch (*reg) {
    case core::Register::QuebecStandard: return "Québécisme";
    case core::Register::Regional: return "Régionalisme";
    case core::Register::Familiar: return "Familier";
    case core::Register::Slang: return "Populaire/vulgaire";
    case core::Register::Anglicism: return "Anglicisme";
    case core::Register::Dated: return "Vieilli";
  }
  return "";
}

std::string excerpt(std::string_view text, std::size_t max_chars) {
  std::string spaced(text);
  // Swapping single bytes is sound in UTF-8: the bytes of a tab or a line feed do not occur inside
  // a longer sequence.
  std::replace_if(
      spaced.begin(), spaced.end(), [](char c) { return c == '\t' || c == '\n'; }, ' ');
  // This comes after the swap above, so tabs and line feeds also end up as dots. Only U+0020 is
  // replaced; other blank characters keep their own form.
  if (is_blank(spaced)) spaced = replace_char(spaced, ' ', "·");
  // Byte offset of the start of character number max_chars − 1, if the text is longer.
  std::size_t chars = 0;
  std::size_t cut = 0;
  for (std::size_t i = 0; i < spaced.size(); ++chars) {
    // With "abcdef" and a limit of 4, cut becomes 3 when chars is 3; the count ends at 6, so the
    // result is "abc…", four characters in all. A text of exactly 4 characters is returned whole.
    if (chars + 1 == max_chars) cut = i;
    const auto d = utf8::decode(spaced, i);
    i += d ? d->len : 1;
  }
  if (chars <= max_chars) return spaced;
  // A limit of 0 never sets cut, and a text that is not empty then gives "…" alone.
  spaced.resize(max_chars == 0 ? 0 : cut);
  return spaced + "…";
}

std::string suggestion_label(std::string_view suggestion) {
  if (suggestion.empty()) return "(supprimer)";
  if (!is_blank(suggestion)) return std::string(suggestion);
  // The blank text is decoded because no-break spaces take several bytes: a byte count would give
  // the wrong number in the label.
  const std::vector<char32_t> chars = chars_of(suggestion);
  const auto all = [&](char32_t c) {
    return std::all_of(chars.begin(), chars.end(), [c](char32_t x) { return x == c; });
  };
  // A specific name is used only when all the characters are the same: two U+00A0 read "(2 ×
  // espace insécable)", but one U+00A0 and one plain space read "(2 × espace)".
  const char* name = all(U'\u202F') ? "espace fine insécable" : all(U'\u00A0') ? "espace insécable" : "espace";
  if (chars.size() == 1) return fmt::format("(une {})", name);
  return fmt::format("({} × {})", chars.size(), name);
}

std::string hover_text(const core::Diagnostic& d) {
  std::string out =
      fmt::format("{} ({}) : {}", category_name(d.category), case_map::lower(severity_name(d.severity)), d.message);
  if (!d.suggestions.empty()) out += "\nSuggestion : " + suggestion_label(d.suggestions.front());
  return out;
}

std::string shown_explanation(const core::Diagnostic& diagnostic) {
  // value_or() returns a temporary; binding it to a const reference keeps it alive until the
  // function returns.
  const std::string& text = diagnostic.explanation.value_or("");
  // The trailing " (" makes the identifier match in full: for rule "ab", a text starting "Règle
  // abc (" is not taken for its identification and is returned unchanged.
  if (diagnostic.rule_id.empty() || !text.starts_with("Règle " + diagnostic.rule_id + " (")) return text;
  constexpr std::string_view kReference = "Référence : ";
  const std::size_t reference = text.find(kReference);
  // An identification without a reference leaves nothing to show, hence the empty string.
  return reference == std::string::npos ? std::string() : text.substr(reference);
}

std::string_view rule_kind(std::string_view rule_id) {
  // The underscore is part of the prefix, so an identifier such as "spelling" would not count as a
  // spelling rule.
  if (rule_id == "spell" || rule_id.starts_with("spell_")) return "orthographe";
  if (rule_id.starts_with("style_")) return "style";
  return {};
}

std::string hover_line(const core::Diagnostic& diagnostic) { return replace_char(hover_text(diagnostic), '\n', " — "); }

std::string match_case(std::string_view word, std::string_view replacement) {
  if (word.empty()) return std::string(replacement);
  const std::vector<char32_t> chars = chars_of(word);
  const auto letters = std::count_if(chars.begin(), chars.end(), is_letter);
  // Characters that are not letters are ignored here, so "R2D2" counts as all capitals. A word
  // without letters passes too, which is why the letter count is also tested below.
  const bool all_capitals =
      std::all_of(chars.begin(), chars.end(), [](char32_t c) { return !is_letter(c) || is_capital(c); });
  if (letters > 1 && all_capitals) return case_map::upper(replacement);
  // A lone capital ends here: "A" capitalises only the first character of the replacement, since
  // one letter does not tell an all-capitals word from a capitalised one.
  if (is_letter(chars.front()) && is_capital(chars.front()) && !replacement.empty()) {
    const auto first = utf8::decode(replacement, 0);
    // The first character is taken by its encoded length: for "école" it is 2 bytes, giving "É" +
    // "cole".
    const std::size_t len = first ? first->len : 1;
    return case_map::upper(replacement.substr(0, len)) + std::string(replacement.substr(len));
  }
  return std::string(replacement);
}

std::vector<std::string> flat_words(std::span<const dictionary::RelatedGroup> groups, std::size_t max_words) {
  std::vector<std::string> out;
  for (const auto& group : groups) {
    for (const auto& related : group.words) {
      // Tested before each addition, so a limit of 0 gives an empty list. Duplicates are found by
      // a linear search, whose cost is bounded by max_words, and by exact comparison: words that
      // differ in case are both kept.
      if (out.size() >= max_words) return out;
      if (std::find(out.begin(), out.end(), related.word) == out.end()) out.push_back(related.word);
    }
  }
  return out;
}

}  // namespace elvarin::desktop::views
