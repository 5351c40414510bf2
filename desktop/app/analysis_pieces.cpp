#include "desktop/app/analysis_pieces.h"

namespace elvarin::desktop::analysis {

namespace {

bool continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

bool ends_sentence(char byte) { return byte == '.' || byte == '!' || byte == '?'; }

}  // namespace

std::size_t line_cut(std::string_view text, std::size_t start, std::size_t bound) {
  std::size_t cut = start + bound;
  while (cut > start && continuation(text[cut])) --cut;
  if (cut == start) {  // one character longer than the bound: it stays whole
    cut = start + 1;
    while (cut < text.size() && continuation(text[cut])) ++cut;
    return cut;
  }
  const std::size_t half = start + bound / 2;
  std::size_t space = std::string_view::npos;
  // From the cut backwards: the last space, and a sentence end before one in the second half.
  for (std::size_t at = text.rfind(' ', cut - 1); at != std::string_view::npos && at > start;
       at = text.rfind(' ', at - 1)) {
    if (space == std::string_view::npos) space = at;
    if (at <= half) break;
    if (ends_sentence(text[at - 1])) return at + 1;
  }
  return space != std::string_view::npos ? space + 1 : cut;
}

std::vector<Piece> whole_text_pieces(std::string_view text, std::size_t bound, std::size_t run) {
  std::vector<Piece> pieces;
  std::size_t run_start = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t line_end = text.find('\n', at);
    if (line_end == std::string_view::npos) line_end = text.size();
    const std::size_t next = line_end < text.size() ? line_end + 1 : text.size();
    if (line_end - at > bound) {
      if (run_start < at) pieces.push_back({run_start, at});
      std::size_t part = at;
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
