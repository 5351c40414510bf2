#include "prose_code/formula_markup.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/ascii.h"
#include "common/english_words.h"

namespace elvarin::prose_code {

namespace {

// A line of markup is short; a longer paragraph is prose.
constexpr std::size_t kMaxLineBytes = 400;
constexpr std::size_t kMaxMarkupQuoteBytes = 200;

// Commands of the markup that are no word of French or English. Sorted for the binary search.
constexpr auto kCommands = std::to_array<std::string_view>(
    {"alignc",  "alignl",  "alignr",  "binom",   "bslash",   "csub",   "csup",   "dlarrow", "dlrarrow",
     "drarrow", "langle",  "lbrace",  "lceil",   "ldline",   "lfloor", "lline",  "lsub",    "lsup",
     "mline",   "newline", "nitalic", "nospace", "nroot",    "rangle", "rbrace", "rceil",   "rdline",
     "rfloor",  "rline",   "rsub",    "rsup",    "setminus", "stack",  "toward"});
static_assert(std::is_sorted(kCommands.begin(), kCommands.end()));

// Calls `visit` on every word of `s` (runs of word bytes), until it returns true.
template <class Visit>
bool any_word(std::string_view s, Visit visit) {
  for (std::size_t i = 0; i < s.size();) {
    if (!ascii::word_byte(s[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < s.size() && ascii::word_byte(s[i])) ++i;
    if (visit(s.substr(start, i - start))) return true;
  }
  return false;
}

bool holds_command(std::string_view s) {
  return any_word(s, [](std::string_view w) { return std::binary_search(kCommands.begin(), kCommands.end(), w); });
}

bool holds_french_word(std::string_view s) {
  return any_word(s, [](std::string_view w) { return english_words::french(ascii::to_lower(w)); });
}

}  // namespace

std::vector<CodeSpan> formula_markup(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  if (p.size() <= kMaxLineBytes && holds_command(p) && !holds_french_word(p)) return {{0, p.size(), CodeKind::Pattern}};
  std::vector<CodeSpan> out;
  for (std::size_t open = p.find('"'); open != std::string_view::npos;) {
    const std::size_t close = p.find('"', open + 1);
    if (close == std::string_view::npos) break;
    if (close - open <= kMaxMarkupQuoteBytes && holds_command(p.substr(open + 1, close - open - 1)))
      out.push_back({open, close + 1, CodeKind::Pattern});
    open = p.find('"', close + 1);
  }
  return out;
}

}  // namespace elvarin::prose_code
