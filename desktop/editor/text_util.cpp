/*
 * Finds lines, grapheme clusters, words and search matches in UTF-8 text, with positions taken and
 * returned as byte offsets. Cluster and word boundaries come from Qt, which works on UTF-16, so a
 * slice of the text is converted, scanned, and each boundary mapped back to bytes. Slices never
 * cross a line feed, and cluster steps also limit them to a window, which keeps the cost down on
 * long lines. The functions keep no state between calls. The text must be valid UTF-8, because
 * characters are decoded without checks.
 */
#include "desktop/editor/text_util.h"

#include "common/ascii.h"
#include "common/word_chars.h"
#include "common/utf8.h"
#include "desktop/editor/search.h"
#include "desktop/editor/utf16_map.h"

#include <unicode/uchar.h>

#include <QTextBoundaryFinder>

#include <algorithm>

namespace elvarin::desktop::editor::text_util {

namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character: in é, C3 A9, the second byte matches.
bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The search starts at pos - 1, so a line feed at pos itself still belongs to the line it ends: in
// "ab\ncd", pos 2 gives 0 and pos 3 gives 3. Zero is handled apart because pos - 1 would wrap
// around.
std::size_t line_start_of(std::string_view text, std::size_t pos) {
  const std::size_t lf = pos == 0 ? std::string_view::npos : text.rfind('\n', pos - 1);
  return lf == std::string_view::npos ? 0 : lf + 1;
}

std::size_t line_end_of(std::string_view text, std::size_t pos) {
  const std::size_t lf = text.find('\n', pos);
  return lf == std::string_view::npos ? text.size() : lf;
}

// Boundaries of one kind in text[from, to), as byte offsets from 0 (from and to included).
std::vector<std::size_t> boundaries(std::string_view text, std::size_t from, std::size_t to,
                                    QTextBoundaryFinder::BoundaryType type) {
  QString utf16;
  const Utf16Map map = Utf16Map::build(text.substr(from, to - from), utf16);
  QTextBoundaryFinder finder(type, utf16);
  // The list starts with from, so an empty slice yields one entry and a non-empty one at least
  // two. Callers that index into the result rely on this.
  std::vector<std::size_t> out{from};
  for (qsizetype b = finder.toNextBoundary(); b >= 0; b = finder.toNextBoundary())
    if (b > 0) out.push_back(from + map.to_byte(static_cast<std::size_t>(b)));
  if (out.back() != to) out.push_back(to);
  return out;
}

// pos must be the first byte of a character and lie before the end of the text.
char32_t char_at(std::string_view text, std::size_t pos) { return utf8::decode_valid(text, pos).cp; }

}  // namespace

// An offset inside a character moves back to its first byte, and one past the end becomes the end:
// in "été", 1 gives 0.
std::size_t floor_boundary(std::string_view text, std::size_t pos) {
  pos = std::min(pos, text.size());
  while (pos > 0 && pos < text.size() && is_continuation(text[pos])) --pos;
  return pos;
}

// Finds a place from which scanning forward gives the same boundaries near pos as scanning the
// whole line. It searches backwards from one window before pos, and takes the line start if no
// such place exists.
std::size_t segment_start(std::string_view text, std::size_t pos) {
  const std::size_t line = line_start_of(text, pos);
  if (pos - line <= kSegmentWindow) return line;
  // After an ASCII space, an ASCII character always starts a new cluster and a new word.
  for (std::size_t at = pos - kSegmentWindow; at > line; --at) {
    if (text[at - 1] == ' ' && static_cast<unsigned char>(text[at]) < 0x80 && text[at] != ' ') return at;
  }
  return line;
}

std::size_t next_grapheme(std::string_view text, std::size_t pos) {
  const std::size_t p = floor_boundary(text, pos);
  if (p >= text.size()) return text.size();
  // The line feed is a step of its own, so the slice below is never empty.
  if (text[p] == '\n') return p + 1;
  // A cluster longer than the window is cut at it (the next step goes on from there).
  std::size_t to = std::min(line_end_of(text, p), p + kSegmentWindow);
  to = floor_boundary(text, to);
  // Guarantees progress by at least one whole character if flooring moved the end back to p.
  if (to <= p) to = p + utf8::sequence_length(static_cast<unsigned char>(text[p]));
  const auto found = boundaries(text, p, to, QTextBoundaryFinder::Grapheme);
  return found.size() > 1 ? found[1] : to;
}

std::size_t prev_grapheme(std::string_view text, std::size_t pos) {
  const std::size_t p = floor_boundary(text, pos);
  if (p == 0) return 0;
  if (text[p - 1] == '\n') return p - 1;
  // Scans forward to p and takes the last boundary before it. Passing p - 1 keeps the start
  // strictly before p, so there are at least two entries and the index is valid.
  const auto found = boundaries(text, segment_start(text, p - 1), p, QTextBoundaryFinder::Grapheme);
  return found[found.size() - 2];
}

Range paragraph_range_at(std::string_view text, std::size_t pos) {
  const std::size_t p = std::min(pos, text.size());
  return {line_start_of(text, p), line_end_of(text, p)};
}

// Returns the segment around pos, which may also be a space or punctuation; word_at() filters
// those out. Word segments linked by an apostrophe or hyphen are merged into one range.
Range word_range_at(std::string_view text, std::size_t pos) {
  const std::size_t p = floor_boundary(text, pos);
  const Range line = paragraph_range_at(text, p);
  if (line.start == line.end) return {p, p};
  const auto cuts = boundaries(text, line.start, line.end, QTextBoundaryFinder::Word);
  auto starts_word = [&](std::size_t s, std::size_t e) { return s < e && is_word_char(char_at(text, s)); };
  auto is_joiner = [&](std::size_t s, std::size_t e) {
    const std::string_view seg = text.substr(s, e - s);
    return seg == "'" || seg == "-" || seg == "\u2019";
  };
  Range last{};
  for (std::size_t i = 0; i + 1 < cuts.size();) {
    Range range{cuts[i], cuts[i + 1]};
    std::size_t next = i + 1;
    if (starts_word(range.start, range.end)) {
      // A joiner counts only with a word on both sides. "peut-être" has cuts 0, 4, 5, 10 and
      // becomes 0 to 10; in "peut-" the hyphen stays apart.
      while (next + 2 < cuts.size() && is_joiner(cuts[next], cuts[next + 1]) &&
             starts_word(cuts[next + 1], cuts[next + 2])) {
        range.end = cuts[next + 2];
        next += 2;
      }
    }
    if (range.start <= p && p < range.end) return range;
    last = range;
    i = next;
  }
  // Ranges are half-open, so a position at the end of the line matches none in the loop and gets
  // the last one.
  if (p == last.end) return last;
  return {p, p};
}

std::optional<Range> word_at(std::string_view text, std::size_t pos) {
  const Range here = word_range_at(text, pos);
  if (here.start < here.end && is_word_char(char_at(text, here.start))) return here;
  // A caret right after a word still belongs to it: in "mot vu", position 3 is on the space, so
  // the character before it is tried and gives 0 to 3.
  if (pos > 0) {
    const std::size_t q = floor_boundary(text, std::min(pos, text.size()) - 1);
    const Range before = word_range_at(text, q);
    if (before.start < before.end && before.end == pos && is_word_char(char_at(text, before.start)))
      return Range{before.start, pos};
  }
  return std::nullopt;
}

// Maps one character to one character, so folding never changes the number of characters compared.
char32_t simple_lower(char32_t c) {
  if (c < 0x80) return ascii::to_lower(c);
  if (c < 0xC0) return c;
  if (c == 0x130) return c;  // its lower case has two characters
  return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

std::vector<Range> find_all(std::string_view text, std::string_view search, bool case_sensitive) {
  // The finder reports overlapping matches too, and leftmost() thins them: "aa" in "aaaa" matches
  // at 0, 1 and 2, and 0 and 2 remain.
  return leftmost(Finder(search, case_sensitive).all_matches(text));
}

// Expects matches sorted by start. One that begins exactly where the last kept one ends is kept.
std::vector<Range> leftmost(const std::vector<Range>& every_match) {
  std::vector<Range> out;
  std::size_t taken_end = 0;
  for (const Range& m : every_match) {
    if (!out.empty() && m.start < taken_end) continue;
    out.push_back(m);
    taken_end = m.end;
  }
  return out;
}

// Counts the segments that hold at least one letter or numeric character. Hyphenated parts are not
// merged as in word_range_at(), so "peut-être" counts as 2.
std::size_t word_count(std::string_view text) {
  std::size_t words = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = line_end_of(text, start);
    const std::vector<std::size_t> cuts = boundaries(text, start, end, QTextBoundaryFinder::Word);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
      for (std::size_t at = cuts[i]; at < cuts[i + 1];) {
        const auto [cp, len] = utf8::decode_valid(text, at);
        const auto c = static_cast<UChar32>(cp);
        if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC) || u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE) {
          ++words;
          // One such character is enough; going on would count the segment again.
          break;
        }
        at += len;
      }
    }
    // Steps over the line feed. On the last line this goes past the size, which ends the loop.
    start = end + 1;
  }
  return words;
}

std::pair<std::size_t, std::size_t> line_col(std::string_view text, std::size_t pos) {
  const std::size_t p = floor_boundary(text, pos);
  const std::size_t line =
      1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(p), '\n'));
  const std::size_t start = line_start_of(text, p);
  const auto cuts = boundaries(text, start, p, QTextBoundaryFinder::Grapheme);
  return {line, cuts.size()};  // cuts holds start and p: clusters + 1
}

}  // namespace elvarin::desktop::editor::text_util
