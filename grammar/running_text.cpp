#include "grammar/running_text.h"

#include <cstddef>
#include <string>

#include "common/chars.h"
#include "common/white_space.h"

namespace elvarin::grammar::text {

namespace {

// A lower-case letter or a combining accent (the accent of a decomposed « é »).
bool is_lower_letter(char32_t c) { return is_lower(c) || (c >= 0x300 && c <= 0x36F); }

bool joins_word(char32_t c) { return c == U'’' || c == U'\'' || c == U'-'; }

struct Piece {
  bool word = false;     // it holds a letter or a digit
  bool running = false;  // a word of running text
};

// The signs of prose around a word: opening quotes and parentheses before it, closing ones
// and punctuation after it. Brackets, dashes and underscores are not among them: « [--help] »
// and « _IOFBF » are no words of running text.
constexpr std::u32string_view kOpening = U"«(\"“‘";
constexpr std::u32string_view kClosing = U",.;:!?)»”’\"…";

Piece read_piece(std::string_view text) {
  // Zero-width and other format characters show nothing: a word is read without them.
  std::u32string piece = code_points(text);
  std::erase_if(piece, is_format);
  Piece out;
  for (char32_t c : piece) out.word = out.word || is_alphanumeric(c);
  std::size_t first = 0, last = piece.size();
  while (first < last && is_one_of(piece[first], kOpening)) ++first;
  while (last > first && is_one_of(piece[last - 1], kClosing)) --last;
  out.running = out.word;
  for (std::size_t i = first; i < last && out.running; ++i)
    out.running = is_lower_letter(piece[i]) || (i > first && joins_word(piece[i]));
  return out;
}

}  // namespace

bool reads_as_running_text(std::string_view span) {
  std::size_t words = 0, running = 0;
  for (std::string_view piece : split_white_space(span)) {
    const Piece p = read_piece(piece);
    words += p.word;
    running += p.running;
  }
  return words == 0 || 2 * running >= words;
}

}  // namespace elvarin::grammar::text
