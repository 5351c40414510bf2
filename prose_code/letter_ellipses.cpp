#include "prose_code/letter_ellipses.h"

#include "common/ascii.h"

#include <algorithm>

namespace elvarin::prose_code {

namespace {

constexpr std::string_view kDots = "...";
// « aaaa » is still a rank; a longer run of one letter is a word of its own (« zzzzz »).
constexpr std::size_t kMaxRun = 4;
// A list of characters named one by one is short; the walk back stops there.
constexpr std::size_t kMaxCharacters = 16;

bool blank(char c) { return c == ' ' || c == '\t'; }

std::size_t skip_blanks(std::string_view p, std::size_t i) {
  while (i < p.size() && blank(p[i])) ++i;
  return i;
}

// The length of the run of one ASCII letter at `i` (« a », « aa », « iii »), 0 when there is
// none or when the letters go on into a longer word.
std::size_t run_at(std::string_view p, std::size_t i) {
  if (i >= p.size() || !ascii::letter(p[i])) return 0;
  std::size_t n = 1;
  while (i + n < p.size() && p[i + n] == p[i]) ++n;
  if (n > kMaxRun || (i + n < p.size() && ascii::word_byte(p[i + n]))) return 0;
  if (i > 0 && (ascii::word_byte(p[i - 1]) || ascii::digit(p[i - 1]))) return 0;
  return n;
}

// A growing series from `i`: runs of one letter, each one longer than the one before, each
// followed by « ,... » or « ... » and the blanks up to the next. Appends its spans and returns
// where it ends; returns `i` and appends nothing when fewer than two items make it.
std::size_t growing_series(std::string_view p, std::size_t i, std::vector<CodeSpan>& out) {
  std::vector<CodeSpan> found;
  std::size_t at = i;
  std::size_t last = 0;
  char letter = 0;
  while (true) {
    const std::size_t n = run_at(p, at);
    if (n == 0 || (last != 0 && (p[at] != letter || n != last + 1))) break;
    std::size_t dots = at + n;
    if (dots < p.size() && p[dots] == ',') ++dots;
    if (p.substr(dots, kDots.size()) != kDots || (dots + 3 < p.size() && p[dots + 3] == '.')) break;
    found.push_back({at, at + n, CodeKind::Identifier});
    found.push_back({dots, dots + kDots.size(), CodeKind::Pattern});
    letter = p[at];
    last = n;
    at = skip_blanks(p, dots + kDots.size());
  }
  if (found.size() < 4) return i;
  out.insert(out.end(), found.begin(), found.end());
  return found.back().end;
}

// Whether `s`, blanks trimmed, is a list of two runs of letters or more, joined by commas and
// ended by three dots (« A, B, C, ... », « i, ii, iii... »); then the start of its dots.
std::size_t lone_list_dots(std::string_view s) {
  std::size_t i = skip_blanks(s, 0);
  std::size_t items = 0;
  while (true) {
    if (s.substr(i, kDots.size()) == kDots) {
      const std::size_t end = skip_blanks(s, i + kDots.size());
      return items >= 2 && end == s.size() ? i : std::string_view::npos;
    }
    const std::size_t n = run_at(s, i);
    if (n == 0) return std::string_view::npos;
    ++items;
    i += n;
    if (i < s.size() && s[i] == ',') i = skip_blanks(s, i + 1);
  }
}

// The length of the label of a filter that opens `p`: one to three words of letters, the
// first in lower case, each followed by one blank (« contient », « ne contient pas »); 0 when
// there is none.
std::size_t filter_label(std::string_view p) {
  constexpr std::size_t kMaxWords = 3;
  if (p.empty() || !ascii::lower(p.front())) return 0;
  std::size_t i = 0;
  for (std::size_t words = 0; words < kMaxWords; ++words) {
    const std::size_t start = i;
    while (i < p.size() && (ascii::letter(p[i]) || static_cast<unsigned char>(p[i]) >= 0x80)) ++i;
    if (i == start || i == p.size() || p[i] != ' ') return 0;
    ++i;
    if (run_at(p, i) != 0) return i;
  }
  return 0;
}

// The pieces that may be a list alone: the paragraph without its straight quotes, or after
// the label of a filter, and each string between quotes.
void add_lone_lists(std::string_view p, std::vector<CodeSpan>& out) {
  const auto add = [&out](std::string_view whole, std::size_t from, std::size_t to) {
    const std::size_t at = lone_list_dots(whole.substr(from, to - from));
    if (at != std::string_view::npos) out.push_back({from + at, from + at + kDots.size(), CodeKind::Pattern});
  };
  if (p.find('"') == std::string_view::npos) return add(p, filter_label(p), p.size());
  for (std::size_t open = p.find('"'); open != std::string_view::npos;) {
    const std::size_t close = p.find('"', open + 1);
    if (close == std::string_view::npos) break;
    add(p, open + 1, close);
    open = p.find('"', close + 1);
  }
}

// Whether the dots at `at` end a list of characters between parentheses, each item one
// character, three or more, among them a sign and a letter or digit (« (a, b, A, 1, !, ...) »):
// the characters themselves are named. Letters alone may be the names of a sentence
// (« les colonnes (a, b, c, ...) »), so they keep their dots.
bool named_characters(std::string_view p, std::size_t at) {
  const std::size_t end = skip_blanks(p, at + kDots.size());
  if (end >= p.size() || p[end] != ')') return false;
  std::size_t items = 0;
  bool sign = false;
  bool alnum = false;
  std::size_t i = at;
  while (true) {
    while (i > 0 && blank(p[i - 1])) --i;
    if (i > 0 && p[i - 1] == ',') {
      --i;
    } else if (items > 0) {
      return false;  // items joined by commas only: « (a < b < c ...) » is prose
    }
    while (i > 0 && blank(p[i - 1])) --i;
    if (i < 2) return false;
    const char c = p[i - 1];
    const char before = p[i - 2];
    if (c == ',' || c == '(' || c == ')' || static_cast<unsigned char>(c) >= 0x80 || blank(c)) return false;
    if (!blank(before) && before != '(') return false;
    if (++items > kMaxCharacters) return false;
    (ascii::alnum(c) ? alnum : sign) = true;
    i -= 1;
    if (before == '(') return items >= 3 && sign && alnum;
  }
}

}  // namespace

std::vector<CodeSpan> letter_ellipses(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  std::vector<CodeSpan> out;
  if (p.find(kDots) == std::string_view::npos) return out;
  add_lone_lists(p, out);
  for (std::size_t at = p.find(kDots); at != std::string_view::npos; at = p.find(kDots, at + kDots.size()))
    if (named_characters(p, at)) out.push_back({at, at + kDots.size(), CodeKind::Pattern});
  for (std::size_t at = p.find(kDots); at != std::string_view::npos;) {
    // The series starts at the run right before the first dots of a paragraph's stretch.
    std::size_t start = at;
    if (start > 0 && p[start - 1] == ',') --start;
    while (start > 0 && ascii::letter(p[start - 1])) --start;
    const std::size_t end = growing_series(p, start, out);
    at = p.find(kDots, std::max(end, at + kDots.size()));
  }
  std::sort(out.begin(), out.end(), [](const CodeSpan& a, const CodeSpan& b) { return a.start < b.start; });
  return out;
}

}  // namespace elvarin::prose_code
