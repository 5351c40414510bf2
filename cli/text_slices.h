// The parts of a text that "verifier" checks one at a time, writing each part's findings
// before it reads the next, so that a long text's findings never all exist at once: runs of
// whole lines (paragraphs are lines, so their findings are those of the whole text), and a
// line longer than a part cut where a sentence ends when it can, so that one line of any
// length is checked within a bounded memory too.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_CLI_TEXT_SLICES_H_
#define ELVARIN_CLI_TEXT_SLICES_H_

#include <cstddef>
#include <string_view>
#include <vector>

namespace elvarin::cli {

inline constexpr std::size_t kSliceBytes = std::size_t{1} << 20;

// A part [start, end) of the text.
struct Slice {
  std::size_t start = 0;
  std::size_t end = 0;
  bool operator==(const Slice&) const = default;
};

// `text` cut into runs of whole lines of at least `bound` bytes (the last may be shorter) and
// parts of at most `bound` bytes of each longer line (core::line_cut), in order. The space
// where a line is cut goes with neither part: the rules would read it as a space that ends a
// line. Every other byte is in exactly one slice.
std::vector<Slice> text_slices(std::string_view text, std::size_t bound = kSliceBytes);

}  // namespace elvarin::cli

#endif  // ELVARIN_CLI_TEXT_SLICES_H_
