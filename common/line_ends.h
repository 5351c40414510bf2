// Line ends of texts from outside: a line feed, a carriage return and line feed pair, or a
// carriage return alone (old Mac files, some mail bodies) each end a line.
#ifndef ELVARIN_COMMON_LINE_ENDS_H_
#define ELVARIN_COMMON_LINE_ENDS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/lifetimebound.h"

namespace elvarin {

// How many line ends of each kind a text had.
struct LineEndCounts {
  std::size_t lf = 0;
  std::size_t crlf = 0;
  std::size_t cr = 0;
};

// Folds every CR LF pair into one LF, then turns every other CR into an LF, in place and in
// one pass; returns the line ends met. A lone CR keeps its place: positions after it move
// only by the CR LF pairs before them.
LineEndCounts fold_line_ends(std::string& text);

// The lines of `text`, each without its line end; a last line without one counts, and no
// empty line follows a final line end ("a\r\nb\rc\n" gives "a", "b", "c"; "" gives none).
// The lines view `text`.
std::vector<std::string_view> split_lines(std::string_view text ELVARIN_LIFETIMEBOUND);

}  // namespace elvarin

#endif  // ELVARIN_COMMON_LINE_ENDS_H_
