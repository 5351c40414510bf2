#include "core/menu_dots.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "common/case_map.h"
#include "core/button_dots.h"

namespace elvarin::core {

namespace {

constexpr auto kDots = std::to_array<std::string_view>({"...", "\u2026"});
// What opens the name of a menu entry or a button: a step of a menu path, or the word that
// names it.
constexpr auto kOpeners =
    std::to_array<std::string_view>({" - ", " \u2013 ", "bouton ", "Bouton ", "boutons ", "cliquez sur ",
                                     "Cliquez sur ", "choisissez ", "Choisissez ", "menu ", "Menu "});
constexpr std::string_view kStops = ".,;:!?\"()\u00ab\u00bb";
// An interface label is short; a longer run is a sentence that ends with its own ellipsis.
constexpr std::size_t kMaxLabelWords = 6;

// The start of the label that ends at `end`: right after the nearest opener before it.
std::size_t label_start(std::string_view p, std::size_t end) {
  std::size_t best = std::string_view::npos;
  for (std::string_view opener : kOpeners) {
    if (end < opener.size()) continue;
    const std::size_t at = p.rfind(opener, end - opener.size());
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

}  // namespace

std::vector<CodeSpan> menu_dots(std::string_view p) {
  std::vector<CodeSpan> out;
  for (std::string_view dots : kDots)
    for (std::size_t at = p.find(dots); at != std::string_view::npos; at = p.find(dots, at + 1)) {
      const std::size_t start = label_start(p, at);
      if (start != std::string_view::npos && is_label(p.substr(start, at - start)) &&
          label_dots_end(p, at + dots.size()))
        out.push_back({at, at + dots.size(), CodeKind::Key});
    }
  std::sort(out.begin(), out.end(), [](const CodeSpan& a, const CodeSpan& b) { return a.start < b.start; });
  return out;
}

}  // namespace elvarin::core
