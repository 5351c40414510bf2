// What one analysis checks of the text. The engine checks cancellation between paragraphs
// (lines) only, so no piece it is given holds a line longer than kMaxRealtimeParagraph:
// quitting or a newer request then waits a bounded time.
//
// While typing, the text is checked up to its first over-long line (realtime_prefix); an
// explicit analysis ("Analyser le document") checks it all, in pieces (whole_text_pieces),
// an over-long line cut where a sentence ends when it can. Plain functions; any thread.
#ifndef ELVARIN_DESKTOP_APP_ANALYSIS_PIECES_H_
#define ELVARIN_DESKTOP_APP_ANALYSIS_PIECES_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/line_cut.h"

namespace elvarin::desktop::analysis {

inline constexpr std::size_t kMaxRealtimeParagraph = 32 * 1024;
// Whole lines are given to the engine in runs of about this many bytes: each run is one
// step of the progress shown.
inline constexpr std::size_t kWholeTextRun = 64 * 1024;

using core::line_cut;

// The part of `text` analysed while typing: all of it when no line is longer than `bound`
// bytes, else the text up to the first over-long line's first cut. A prefix keeps every offset.
std::string_view realtime_prefix(std::string_view text, std::size_t bound = kMaxRealtimeParagraph);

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
