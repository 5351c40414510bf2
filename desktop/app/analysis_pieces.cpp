/*
 * Walks the text line by line, gathering short lines into a run and cutting long ones.
 */
#include "desktop/app/analysis_pieces.h"

namespace elvarin::desktop::analysis {

std::vector<Piece> whole_text_pieces(std::string_view text, std::size_t bound, std::size_t run) {
  std::vector<Piece> pieces;
  std::size_t run_start = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t line_end = text.find('\n', at);
    if (line_end == std::string_view::npos) line_end = text.size();
    const std::size_t next = line_end < text.size() ? line_end + 1 : text.size();
    // The line feed is not counted, so a line of exactly bound bytes stays whole.
    if (line_end - at > bound) {
      // The pending run must go out before the long line's parts to keep the pieces in order.
      if (run_start < at) pieces.push_back({run_start, at});
      std::size_t part = at;
      // This ends because each cut lies beyond part; a cut equal to part would loop forever.
      while (line_end - part > bound) {
        const std::size_t cut = line_cut(text, part, bound);
        pieces.push_back({part, cut});
        part = cut;
      }
      pieces.push_back({part, next});
      run_start = at = next;
      continue;
    }
    at = next;
    if (at - run_start >= run) {
      pieces.push_back({run_start, at});
      run_start = at;
    }
  }
  if (run_start < text.size()) pieces.push_back({run_start, text.size()});
  return pieces;
}

}  // namespace elvarin::desktop::analysis
