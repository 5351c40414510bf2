#include "grammar/gapped_pattern.h"

#include <utility>

namespace elvarin::grammar {
namespace {

constexpr std::string_view kSpecial = "$()*+.?[\\]^{|}";

bool is_ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// The bytes of a class "[...]" starting at source[i] (past the '['); i ends past the ']'.
// Nothing for a negated class, an escape, a non-ASCII member or a missing ']'.
std::optional<std::bitset<256>> parse_class(std::string_view source, std::size_t& i) {
  std::bitset<256> set;
  if (i < source.size() && (source[i] == '^' || source[i] == ']')) return std::nullopt;
  while (i < source.size() && source[i] != ']') {
    const char c = source[i];
    if (!is_ascii(c) || c == '\\' || c == '[') return std::nullopt;
    if (i + 2 < source.size() && source[i + 1] == '-' && source[i + 2] != ']') {
      const char last = source[i + 2];
      if (!is_ascii(last) || last == '\\' || last < c) return std::nullopt;
      for (int b = c; b <= last; ++b) set.set(static_cast<unsigned char>(b));
      i += 3;
      continue;
    }
    set.set(static_cast<unsigned char>(c));
    ++i;
  }
  if (i == source.size()) return std::nullopt;
  ++i;  // the ']'
  return set;
}

}  // namespace

std::optional<GappedPattern> GappedPattern::parse(std::string_view source) {
  GappedPattern out;
  Piece piece;
  auto end_piece = [&] {
    if (piece.size() > 0) out.pieces_.push_back(std::move(piece));
    piece = Piece{};
  };
  std::size_t i = 0;
  while (i < source.size()) {
    const char c = source[i];
    if (source.substr(i, 2) == ".*") {
      end_piece();
      i += 2;
    } else if (c == '[') {
      ++i;
      const auto set = parse_class(source, i);
      if (!set) return std::nullopt;
      piece.rest.push_back(*set);
    } else if (kSpecial.find(c) != std::string_view::npos || c == '\n') {
      return std::nullopt;
    } else if (piece.rest.empty()) {
      piece.head.push_back(c);
      ++i;
    } else {
      piece.rest.emplace_back().set(static_cast<unsigned char>(c));
      ++i;
    }
  }
  end_piece();
  return out;
}

bool GappedPattern::rest_at(const Piece& piece, std::string_view text, std::size_t at) {
  for (std::size_t k = 0; k < piece.rest.size(); ++k) {
    if (!piece.rest[k].test(static_cast<unsigned char>(text[at + k]))) return false;
  }
  return true;
}

bool GappedPattern::search_line(std::string_view line) const {
  std::size_t pos = 0;
  for (const Piece& piece : pieces_) {
    if (piece.size() > line.size()) return false;
    const std::size_t last = line.size() - piece.size();
    std::size_t at = pos;
    while (true) {
      if (!piece.head.empty()) at = line.find(piece.head, at);
      if (at == std::string_view::npos || at > last) return false;
      if (rest_at(piece, line, at + piece.head.size())) break;
      ++at;
    }
    pos = at + piece.size();
  }
  return true;
}

bool GappedPattern::search(std::string_view text) const {
  if (pieces_.size() <= 1) return search_line(text);
  // ".*" stops at a line feed, and no piece holds one: the pieces meet on one line.
  while (true) {
    const std::size_t nl = text.find('\n');
    if (search_line(text.substr(0, nl))) return true;
    if (nl == std::string_view::npos) return false;
    text.remove_prefix(nl + 1);
  }
}

}  // namespace elvarin::grammar
