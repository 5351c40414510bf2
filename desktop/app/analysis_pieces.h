// How one analysis gives the text to the engine. The engine checks cancellation between
// paragraphs (lines) only, so no piece it is given holds a line longer than
// kMaxRealtimeParagraph: quitting or a newer request then waits a bounded time.
//
// Every analysis checks the whole text, in pieces (whole_text_pieces), an over-long line cut
// where a sentence ends when it can. While typing, the runs of whole lines are as long as the
// over-long lines let them be (a text without one is a single piece); an explicit analysis
// ("Analyser le document") gives them in runs of about kWholeTextRun bytes, one step of its
// progress each. Plain functions; any thread.
#ifndef ELVARIN_DESKTOP_APP_ANALYSIS_PIECES_H_
#define ELVARIN_DESKTOP_APP_ANALYSIS_PIECES_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/line_cut.h"

namespace elvarin::desktop::analysis {

inline constexpr std::size_t kMaxRealtimeParagraph = 32 * 1024;
// An explicit analysis gives whole lines to the engine in runs of about this many bytes:
// each run is one step of the progress shown.
inline constexpr std::size_t kWholeTextRun = 64 * 1024;
// Runs as long as the lines allow.
inline constexpr std::size_t kUnboundedRun = static_cast<std::size_t>(-1);

using core::line_cut;

// A part [start, end) of the text.
struct Piece {
  std::size_t start = 0;
  std::size_t end = 0;
  friend bool operator==(const Piece&, const Piece&) = default;
};

// The whole text cut for an explicit analysis, in order, every byte in exactly one piece:
// runs of whole lines of at least `run` bytes (the last one may be shorter), and each line
// longer than `bound` cut at line_cut into parts of at most `bound` bytes (its line feed
// goes with its last part).
std::vector<Piece> whole_text_pieces(std::string_view text, std::size_t bound = kMaxRealtimeParagraph,
                                     std::size_t run = kWholeTextRun);

}  // namespace elvarin::desktop::analysis

#endif  // ELVARIN_DESKTOP_APP_ANALYSIS_PIECES_H_
