/*
 * Walks the paragraph once, cutting it at white space, and keeps the pieces shaped like code. A
 * closed pair of backquotes is taken whole; other pieces go through add_piece, which trims
 * sentence punctuation and lets is_code judge what remains. Spans come out in text order without
 * overlap, as foreign_use expects.
 */
#include "quebec/code_spans.h"

#include <algorithm>

#include "common/utf8.h"
#include "common/white_space.h"

namespace elvarin::quebec {
namespace {

bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Punctuation that a sentence puts around a piece: « (/etc/fstab), » is the path alone.
bool opening(char c) { return c == '(' || c == '[' || c == '{' || c == '"' || c == '\''; }
bool closing(char c) {
  return c == ')' || c == ']' || c == '}' || c == '"' || c == '\'' || c == ',' || c == '.' || c == ';' ||
         c == ':' || c == '!' || c == '?';
}

bool letter_dot_letter(std::string_view w) {
  for (std::size_t i = 1; i + 1 < w.size(); ++i)
    if (w[i] == '.' && ascii_letter(w[i - 1]) && ascii_letter(w[i + 1])) return true;
  return false;
}

bool is_code(std::string_view w) {
  if (w.size() < 2) return false;
  // A leading hyphen settles the answer here: « -5 » is not code, and no later test sees it.
  if (w[0] == '-') return ascii_letter(w[1]) || w[1] == '-';  // -F, --purge
  if (w[0] == '/' || w[0] == '~' || w[0] == '\\' || w[0] == '$' || w.starts_with("./")) return true;
  if (w.find("://") != std::string_view::npos || w.starts_with("www.")) return true;
  if (w.find_first_of("=_@<>|*`") != std::string_view::npos) return true;
  if (std::ranges::count(w, '/') >= 2) return true;  // a/b/c, not « et/ou »
  const bool letter = std::ranges::any_of(w, ascii_letter);
  const bool digit = std::ranges::any_of(w, ascii_digit);
  return (letter && digit) || letter_dot_letter(w);  // amd64, sources.list
}

// Offsets count from the start of the paragraph `p`, before and after trimming. A piece of
// punctuation alone shrinks to nothing, which is_code refuses by its size.
void add_piece(std::string_view p, std::size_t start, std::size_t end, std::vector<ByteSpan>& out) {
  while (start < end && opening(p[start])) ++start;
  while (end > start && closing(p[end - 1])) --end;
  if (is_code(p.substr(start, end - start))) out.push_back({start, end});
}

}  // namespace

std::vector<ByteSpan> code_spans(std::string_view paragraph) {
  std::vector<ByteSpan> out;
  std::size_t piece = std::string_view::npos;
  std::size_t pos = 0;
  while (pos < paragraph.size()) {
    const auto d = utf8::decode(paragraph, pos);
    // An ill-formed byte counts for one, so the walk still advances.
    const std::size_t len = d ? d->len : 1;
    if (paragraph[pos] == '`') {
      // Everything up to the closing backquote is code, spaces included.
      const std::size_t close = paragraph.find('`', pos + 1);
      if (close != std::string_view::npos) {
        // Text glued before the backquote is filed first, which keeps the order: a_b followed at
        // once by a backquoted « c d » gives 0 to 3, then 3 to 8.
        if (piece != std::string_view::npos) add_piece(paragraph, piece, pos, out);
        out.push_back({pos, close + 1});
        piece = std::string_view::npos;
        pos = close + 1;
        continue;
      }
    }
    const bool space = d && is_white_space(d->cp);
    if (space && piece != std::string_view::npos) {
      add_piece(paragraph, piece, pos, out);
      piece = std::string_view::npos;
    } else if (!space && piece == std::string_view::npos) {
      piece = pos;
    }
    pos += len;
  }
  // No white space closes a piece that ends the paragraph.
  if (piece != std::string_view::npos) add_piece(paragraph, piece, paragraph.size(), out);
  return out;
}

}  // namespace elvarin::quebec
