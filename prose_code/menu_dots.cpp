#include "prose_code/menu_dots.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "common/case_map.h"
#include "prose_code/button_dots.h"
#include "prose_code/word_spans.h"

namespace elvarin::prose_code {

namespace {

constexpr auto kDots = std::to_array<std::string_view>({"...", "\u2026"});
// What opens the name of a menu entry or a button: a step of a menu path, or the word that
// names it.
constexpr auto kOpeners =
    std::to_array<std::string_view>({" - ", " \u2013 ", "bouton ", "Bouton ", "boutons ", "cliquez sur ",
                                     "Cliquez sur ", "choisissez ", "Choisissez ", "menu ", "Menu "});
// The words that name an entry written in straight quotes, with the space before the quote.
constexpr auto kQuotedNamingWords =
    std::to_array<std::string_view>({"entrée ", "option ", "bouton ", "commande ", "menu "});
constexpr std::string_view kStops = ".,;:!?\"()\u00ab\u00bb";
// An interface label is short; a longer run is a sentence that ends with its own ellipsis.
constexpr std::size_t kMaxLabelWords = 6;
// Nor does a label run longer than this: its opener is looked for this far back only, so that
// a paragraph of many ellipses is not read back to its start from each of them.
constexpr std::size_t kMaxLabelBytes = 256;

// The start of the label that ends at `end`: right after the nearest opener before it.
std::size_t label_start(std::string_view p, std::size_t end, SearchWork* work) {
  std::size_t best = std::string_view::npos;
  for (std::string_view opener : kOpeners) {
    if (end < opener.size()) continue;
    const std::size_t from = end > kMaxLabelBytes + opener.size() ? end - kMaxLabelBytes - opener.size() : 0;
    const std::size_t found = p.substr(from, end - from).rfind(opener);
    if (work != nullptr) work->bytes += end - from;
    const std::size_t at = found == std::string_view::npos ? found : from + found;
    if (at != std::string_view::npos && (best == std::string_view::npos || at + opener.size() > best))
      best = at + opener.size();
  }
  return best;
}

// Whether `label` reads as the name of an entry: a capital first, glued to the dots, no
// punctuation of the sentence inside, a few words.
bool is_label(std::string_view label) {
  if (label.empty() || label.back() == ' ' || label.find_first_of(kStops) != std::string_view::npos) return false;
  if (static_cast<std::size_t>(std::count(label.begin(), label.end(), ' ')) >= kMaxLabelWords) return false;
  return case_map::lower_first(label) != label;
}

// The start of a label in straight quotes that ends at `end`, right before its closing quote,
// when a word naming an entry stands before the opening one (« l'entrée "Autres formats..." »).
std::size_t quoted_label_start(std::string_view p, std::size_t end, std::size_t after) {
  if (after >= p.size() || p[after] != '"' || end == 0) return std::string_view::npos;
  const std::size_t open = p.rfind('"', end - 1);
  if (open == std::string_view::npos) return open;
  for (std::string_view naming : kQuotedNamingWords)
    if (p.substr(0, open).ends_with(naming)) return open + 1;
  return std::string_view::npos;
}

// Whether the paragraph is only the label of a command, an infinitive first (« Rechercher... »,
// « Enregistrer le fichier distant... »).
bool lone_command(std::string_view p, std::size_t end, std::size_t after) {
  if (after != p.size()) return false;
  const std::string_view first = p.substr(0, std::min(p.find(' '), end));
  return first.ends_with("er") || first.ends_with("ir");
}

// The start of the label that the dots at [at, after) end; npos when they are the sentence's.
std::size_t dots_label_start(std::string_view p, std::size_t at, std::size_t after, SearchWork* work) {
  if (const std::size_t quoted = quoted_label_start(p, at, after); quoted != std::string_view::npos) return quoted;
  if (lone_command(p, at, after)) return 0;
  return label_dots_end(p, after) ? label_start(p, at, work) : std::string_view::npos;
}

}  // namespace

std::vector<CodeSpan> menu_dots(const Paragraph& paragraph, SearchWork* work) {
  const std::string_view p = paragraph.text();
  return word_spans(p, kDots, [p, work](std::size_t at, std::string_view dots) -> std::optional<CodeSpan> {
    const std::size_t after = at + dots.size();
    const std::size_t start = dots_label_start(p, at, after, work);
    if (start == std::string_view::npos || !is_label(p.substr(start, at - start))) return std::nullopt;
    return CodeSpan{at, after, CodeKind::Key};
  });
}

}  // namespace elvarin::prose_code
