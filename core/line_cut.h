// Where an over-long line is cut when a text is checked a part at a time: after a sentence's
// end when there is one near the bound, else after a space, else at a character. The desktop
// program cuts so that cancelling waits a bounded time, the command-line checker so that a
// line of any length is checked within a bounded memory.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_CORE_LINE_CUT_H_
#define ELVARIN_CORE_LINE_CUT_H_

#include <cstddef>
#include <string_view>

namespace elvarin::core {

// Where a line that starts at `start` and is longer than `bound` bytes is cut: in
// (start, start + bound], just after the last sentence end (". ", "! ", "? ") of the
// second half of that span, else after its last space, else at a character boundary.
std::size_t line_cut(std::string_view text, std::size_t start, std::size_t bound);

// The end of the part [start, end) to check: `end` without the space a cut inside a line falls
// after, which the rules would read as a space that ends the line. A part that ends a line or
// the text keeps its end.
std::size_t checked_end(std::string_view text, std::size_t start, std::size_t end);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_LINE_CUT_H_
