#include "core/line_cut.h"

namespace elvarin::core {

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

std::size_t checked_end(std::string_view text, std::size_t start, std::size_t end) {
  return end > start + 1 && end < text.size() && text[end - 1] == ' ' ? end - 1 : end;
}

}  // namespace elvarin::core
