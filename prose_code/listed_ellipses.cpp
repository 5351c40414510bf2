#include "prose_code/listed_ellipses.h"

#include "common/ascii.h"

#include <algorithm>

namespace elvarin::prose_code {

namespace {

constexpr std::string_view kDots = "...";
// An item of code is short: a longer piece is prose. The searches around the dots look no
// further than a few items.
constexpr std::size_t kMaxItemBytes = 40;
constexpr std::size_t kMaxLookBytes = 4 * kMaxItemBytes;

bool blank(char c) { return c == ' ' || c == '\t'; }
bool has_any(std::string_view s, std::string_view set) { return s.find_first_of(set) != std::string_view::npos; }

// Characters that separate the items of a list of code.
bool separator(char c) { return c == ',' || c == '+' || c == ';'; }

// A variable of a shell or a script: « $1 », « $HOME »; a lone « $ » is a price's.
bool dollar_variable(std::string_view item) {
  return item.size() >= 2 && item.front() == '$' && std::all_of(item.begin() + 1, item.end(), ascii::alnum);
}

// The name of a key with its modifier: « M-x », « C-a », « Ctrl-B ».
bool key_name(std::string_view item) {
  const std::size_t dash = item.find('-');
  return dash >= 1 && dash <= 4 && dash + 2 == item.size() && ascii::alnum(item.back()) &&
         std::all_of(item.begin(), item.begin() + static_cast<std::ptrdiff_t>(dash), ascii::letter);
}

// An item that reads as code: a letter glued to a digit (« i2 », « int8 », « valeur2 »), an
// underscore, a sign of assignment or a brace, a variable (« $2 »), a key (« M-x »); a plain number only inside
// braces, where the list is a value of code (« {1, 2 ...} »), not a list of years in prose. A
// name with a version (« OpenBSD-2.5 ») is a name of prose.
bool code_item(std::string_view item, bool in_braces) {
  if (item.empty() || item.size() > kMaxItemBytes) return false;
  if (has_any(item, "_={}") || dollar_variable(item) || key_name(item)) return true;
  if (has_any(item, ".-")) return false;
  const bool letter = std::any_of(item.begin(), item.end(), ascii::letter);
  const bool digit = std::any_of(item.begin(), item.end(), ascii::digit);
  return digit && (letter || in_braces);
}

// The item that ends right before `at`, after the separator and the blanks between them; the
// search stops past an item's longest length, so a paragraph of dots stays linear.
std::string_view item_before(std::string_view p, std::size_t at) {
  const std::size_t floor = at > kMaxLookBytes ? at - kMaxLookBytes : 0;
  std::size_t end = at;
  while (end > floor && blank(p[end - 1])) --end;
  if (end > floor && separator(p[end - 1])) --end;
  while (end > floor && blank(p[end - 1])) --end;
  std::size_t start = end;
  while (start > floor && !blank(p[start - 1]) && !separator(p[start - 1]) && p[start - 1] != '(') --start;
  if (start == floor && floor > 0) return {};  // longer than the search: no item of code
  return p.substr(start, end - start);
}

// Whether `at` lies inside braces opened shortly before it.
bool inside_braces(std::string_view p, std::size_t at) {
  const std::size_t from = at > kMaxLookBytes ? at - kMaxLookBytes : 0;
  const std::string_view before = p.substr(from, at - from);
  const std::size_t open = before.rfind('{');
  return open != std::string_view::npos && before.find('}', open) == std::string_view::npos;
}

// The last item of a list names its rank with a letter: « xn », « Mn », « $n ».
bool rank_item(std::string_view item) {
  if (!item.empty() && item.front() == '$') item.remove_prefix(1);
  return !item.empty() && item.size() <= 3 && ascii::letter(item.front()) && (item.back() == 'n' || item.back() == 'N');
}

// What follows the dots ends the list or names its last item: nothing, a separator, a closing
// bracket, or an item of code, after a separator or right after the blank (« , xn », « +Mn »,
// « ... $n »).
bool list_goes_on(std::string_view p, std::size_t end, bool in_braces) {
  std::size_t i = end;
  while (i < p.size() && blank(p[i]) && i < end + kMaxLookBytes) ++i;
  if (i == p.size()) return true;
  if (p[i] == ')' || p[i] == '}' || p[i] == ']') return true;
  if (p[i] == '$') {
    std::size_t stop = i + 1;
    while (stop < p.size() && ascii::alnum(p[stop])) ++stop;
    return rank_item(p.substr(i, stop - i)) || dollar_variable(p.substr(i, stop - i));
  }
  if (!separator(p[i])) return false;
  ++i;
  while (i < p.size() && blank(p[i]) && i < end + kMaxLookBytes) ++i;
  std::size_t stop = i;
  while (stop < p.size() && stop < i + kMaxLookBytes && !blank(p[stop]) && !separator(p[stop]) &&
         !has_any(p.substr(stop, 1), ")}]"))
    ++stop;
  const std::string_view next = p.substr(i, stop - i);
  return next.empty() || code_item(next, in_braces) || rank_item(next);
}

bool only_dots(std::string_view p) {
  const auto first = p.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  const auto last = p.find_last_not_of(" \t");
  return p.substr(first, last + 1 - first) == kDots;
}

}  // namespace

std::vector<CodeSpan> listed_ellipses(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  std::vector<CodeSpan> out;
  if (only_dots(p)) {
    const std::size_t at = p.find(kDots);
    out.push_back({at, at + kDots.size(), CodeKind::Pattern});
    return out;
  }
  // Runs of three dots, or of two between items of code (« xp1, xp2, .., xpn »).
  for (std::size_t at = p.find(".."); at != std::string_view::npos; at = p.find("..", at)) {
    std::size_t end = at;
    while (end < p.size() && p[end] == '.') ++end;
    const bool in_braces = inside_braces(p, at);
    if (end - at <= kDots.size() && code_item(item_before(p, at), in_braces) && list_goes_on(p, end, in_braces))
      out.push_back({at, end, CodeKind::Pattern});
    at = end;  // past the whole run: four dots or more are no list's
  }
  return out;
}

}  // namespace elvarin::prose_code
