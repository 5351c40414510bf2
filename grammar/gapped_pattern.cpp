#include "grammar/gapped_pattern.h"

#include <algorithm>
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

// The branches of `source` at its '|' outside groups and classes; nothing when a class is
// left open or the groups' parentheses do not pair.
std::optional<std::vector<std::string_view>> split_branches(std::string_view source) {
  std::vector<std::string_view> out;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (c == '[') {
      i = source.find(']', i + 1);
      if (i == std::string_view::npos) return std::nullopt;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth < 0) return std::nullopt;
    } else if (c == '|' && depth == 0) {
      out.push_back(source.substr(start, i - start));
      start = i + 1;
    }
  }
  if (depth != 0) return std::nullopt;
  out.push_back(source.substr(start));
  return out;
}

// Appends to `out` the patterns without groups that `branch` (no '|' outside its groups)
// stands for, one per choice of a branch in each group; false for a group this form does
// not take (nested, repeated, a flag or look-around, an empty branch) or too many patterns.
bool spread(std::string_view branch, std::vector<std::string>& out) {
  std::vector<std::string> made{std::string()};
  std::size_t i = 0;
  while (i < branch.size()) {
    const char c = branch[i];
    if (c == ')') return false;
    if (c != '(') {
      // A class is taken whole: its members are not groups.
      const std::size_t end = c == '[' ? branch.find(']', i + 1) : i;
      if (end == std::string_view::npos) return false;
      for (std::string& m : made) m.append(branch.substr(i, end + 1 - i));
      i = end + 1;
      continue;
    }
    std::size_t open = i + 1;
    if (branch.substr(open, 2) == "?:") {
      open += 2;
    } else if (open < branch.size() && branch[open] == '?') {
      return false;
    }
    std::size_t close = open;
    while (close < branch.size() && branch[close] != ')') {
      if (branch[close] == '(') return false;
      if (branch[close] == '[') close = branch.find(']', close + 1);
      if (close == std::string_view::npos) return false;
      ++close;
    }
    if (close == branch.size()) return false;
    if (close + 1 < branch.size() && std::string_view("*+?{").find(branch[close + 1]) != std::string_view::npos) {
      return false;
    }
    const auto choices = split_branches(branch.substr(open, close - open));
    if (!choices || std::any_of(choices->begin(), choices->end(), [](std::string_view b) { return b.empty(); })) {
      return false;
    }
    if (made.size() * choices->size() > GappedPattern::kMaxBranches) return false;
    std::vector<std::string> next;
    next.reserve(made.size() * choices->size());
    for (const std::string& m : made) {
      for (const std::string_view choice : *choices) next.push_back(m + std::string(choice));
    }
    made = std::move(next);
    i = close + 1;
  }
  if (out.size() + made.size() > GappedPattern::kMaxBranches) return false;
  for (std::string& m : made) out.push_back(std::move(m));
  return true;
}

}  // namespace

std::optional<GappedPattern> GappedPattern::parse(std::string_view source) {
  // An escape could hide a parenthesis or a bar from the split.
  if (source.find('\\') != std::string_view::npos) return std::nullopt;
  const auto branches = split_branches(source);
  if (!branches) return std::nullopt;
  std::vector<std::string> plain;
  for (const std::string_view branch : *branches) {
    // The empty pattern matches everywhere; an empty branch of an alternation is left alone.
    if (branch.empty() && branches->size() > 1) return std::nullopt;
    if (!spread(branch, plain)) return std::nullopt;
  }
  GappedPattern out;
  for (const std::string& p : plain) {
    auto pieces = parse_pieces(p);
    if (!pieces) return std::nullopt;
    out.branches_.push_back(std::move(*pieces));
  }
  if (out.branches_.size() > 1) {
    // Every branch has a first piece: an empty one would match everywhere (".*" alone).
    const auto has_no_piece = [](const Pieces& b) { return b.empty(); };
    if (std::none_of(out.branches_.begin(), out.branches_.end(), has_no_piece)) {
      out.shared_ = out.branches_[0][0].head;
      for (const Pieces& b : out.branches_) {
        const std::string& head = b[0].head;
        std::size_t n = 0;
        while (n < out.shared_.size() && n < head.size() && out.shared_[n] == head[n]) ++n;
        out.shared_.resize(n);
      }
      for (const Pieces& b : out.branches_) {
        const Piece& first = b[0];
        const std::size_t n = out.shared_.size();
        if (n < first.head.size()) {
          out.after_shared_.set(static_cast<unsigned char>(first.head[n]));
        } else if (!first.rest.empty()) {
          out.after_shared_ |= first.rest[0];
        } else {
          out.after_shared_.set();
        }
      }
    }
  }
  return out;
}

std::optional<GappedPattern::Pieces> GappedPattern::parse_pieces(std::string_view source) {
  Pieces out;
  Piece piece;
  auto end_piece = [&] {
    if (piece.size() > 0) out.push_back(std::move(piece));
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

bool GappedPattern::place(const Pieces& pieces, std::size_t k, std::string_view line, std::size_t pos) {
  for (; k < pieces.size(); ++k) {
    const Piece& piece = pieces[k];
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

bool GappedPattern::search_branch(const Pieces& pieces, std::string_view text) {
  if (pieces.size() <= 1) return place(pieces, 0, text, 0);
  // ".*" stops at a line feed, and no piece holds one: the pieces meet on one line.
  while (true) {
    const std::size_t nl = text.find('\n');
    if (place(pieces, 0, text.substr(0, nl), 0)) return true;
    if (nl == std::string_view::npos) return false;
    text.remove_prefix(nl + 1);
  }
}

// One scan for the shared beginning instead of one per branch: at each place where it
// occurs, a branch whose first piece is there matches when its other pieces follow on the
// same line, leftmost each. A branch that matches has its first piece at one of those
// places, and the earliest such place on that line leaves the most room after it.
bool GappedPattern::search_shared(std::string_view text) const {
  for (std::size_t at = text.find(shared_); at != std::string_view::npos; at = text.find(shared_, at + 1)) {
    const std::size_t next = at + shared_.size();
    if (next < text.size() ? !after_shared_.test(static_cast<unsigned char>(text[next])) : !after_shared_.all()) {
      continue;
    }
    std::size_t line_end = std::string_view::npos;  // found for the first branch of several pieces
    for (const Pieces& pieces : branches_) {
      const Piece& first = pieces[0];
      if (first.size() > text.size() - at || text.compare(at, first.head.size(), first.head) != 0 ||
          !rest_at(first, text, at + first.head.size())) {
        continue;
      }
      if (pieces.size() == 1) return true;
      if (line_end == std::string_view::npos) line_end = std::min(text.find('\n', at), text.size());
      if (place(pieces, 1, text.substr(0, line_end), at + first.size())) return true;
    }
  }
  return false;
}

bool GappedPattern::search(std::string_view text) const {
  if (!shared_.empty()) return search_shared(text);
  return std::any_of(branches_.begin(), branches_.end(),
                     [&](const Pieces& pieces) { return search_branch(pieces, text); });
}

}  // namespace elvarin::grammar
