// Pure text helpers of the editor over UTF-8 text and byte offsets: grapheme steps, word and
// line ranges, case-insensitive search, line and column, word count.
//
// Positions past the text are clamped to its length; "floored" positions inside a character
// move back to its start. Grapheme clusters and word segments follow Unicode text
// segmentation (Qt's boundary finder). Segmenting never starts before the start of the
// position's line, and on a very long line it starts at the nearest safe point before the
// position (after a space that an ASCII character follows), so a step costs the same on
// the first and on the millionth line. Stateless; any thread.
#ifndef ELVARIN_DESKTOP_EDITOR_TEXT_UTIL_H_
#define ELVARIN_DESKTOP_EDITOR_TEXT_UTIL_H_

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace elvarin::desktop::editor {

// A byte range [start, end).
struct Range {
  std::size_t start = 0;
  std::size_t end = 0;
  friend bool operator==(const Range&, const Range&) = default;
};

namespace text_util {

// Bytes looked at behind a position before a safe segmentation start is sought.
inline constexpr std::size_t kSegmentWindow = 4096;

std::size_t floor_boundary(std::string_view text, std::size_t pos);
// Where segmentation for a position starts: its line start, or a safe point close to it.
std::size_t segment_start(std::string_view text, std::size_t pos);

// End of the grapheme cluster that starts at pos (the text length at the end).
std::size_t next_grapheme(std::string_view text, std::size_t pos);
// Start of the grapheme cluster that ends at pos (0 at 0).
std::size_t prev_grapheme(std::string_view text, std::size_t pos);

// The line holding pos, its line feed excluded.
Range paragraph_range_at(std::string_view text, std::size_t pos);
// The word (joined over ' - ’ between word characters) or the other segment at pos.
Range word_range_at(std::string_view text, std::size_t pos);
// The word under pos or ending exactly at pos.
std::optional<Range> word_at(std::string_view text, std::size_t pos);

// A character as case-insensitive search compares it: its simple lower case (accents kept;
// "İ", whose lower case has two characters, stays itself).
char32_t simple_lower(char32_t c);

// Non-overlapping matches, left to right. Case-insensitive matching folds each character
// (simple_lower), so "É" matches "é", never "e". No folded copy of the text is made.
std::vector<Range> find_all(std::string_view text, std::string_view search, bool case_sensitive);
// The matches a left-to-right search keeps from every match (overlapping, sorted by start).
std::vector<Range> leftmost(const std::vector<Range>& every_match);

// Words of the text: the word segments (Unicode text segmentation) holding a letter or a
// digit ("l'homme" one, "peut-être" two, "3,14" one). Segments line by line, so its memory
// stays that of the longest line; slow on a long text: run it off the UI thread.
std::size_t word_count(std::string_view text);

// (line, column), both from 1; the column counts grapheme clusters.
std::pair<std::size_t, std::size_t> line_col(std::string_view text, std::size_t pos);

}  // namespace text_util
}  // namespace elvarin::desktop::editor

#endif  // ELVARIN_DESKTOP_EDITOR_TEXT_UTIL_H_
