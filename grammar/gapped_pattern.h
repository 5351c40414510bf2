// A fast search for the patterns most rules test readings with: fixed-width pieces of
// literal bytes and ASCII character classes joined by ".*" (":N.*:[fe]", ":V1.*:Q"), or
// alternatives of such patterns (":V1.*:Y|>aller/.*:Y", ":(?:W|Y|M|B)").
//
// Such a pattern matches exactly when its pieces occur in order, each leftmost after the
// previous one, which needs no automaton. An alternation matches when one of its branches
// does, and a group of branches in the middle of a pattern stands for as many patterns,
// one per branch (":(?:[me]:|f:p)" is ":[me]:" or ":f:p"). `parse` accepts only patterns
// whose meaning is that plain: no anchor, nested or repeated group, empty branch, repeat
// other than ".*", escape, negated class or "." on its own, and at most kMaxBranches
// branches once the groups are spread out. Immutable once built; safe to share between
// threads.
#ifndef ELVARIN_GRAMMAR_GAPPED_PATTERN_H_
#define ELVARIN_GRAMMAR_GAPPED_PATTERN_H_

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::grammar {

class GappedPattern {
 public:
  // The pattern in this form, or nothing when its meaning is not that plain.
  static std::optional<GappedPattern> parse(std::string_view source);

  // A pattern whose groups spread out into more branches is left to the regex engines.
  static constexpr std::size_t kMaxBranches = 64;

  // Whether the pattern matches anywhere in `text` (valid UTF-8), as the regex engines
  // would: ".*" does not cross a line feed.
  bool search(std::string_view text) const;

 private:
  using ByteSet = std::bitset<256>;  // the bytes one position accepts
  // A piece: its leading literal bytes, searched as a substring, then one byte set for
  // each of its other positions.
  struct Piece {
    std::string head;
    std::vector<ByteSet> rest;
    std::size_t size() const { return head.size() + rest.size(); }
  };

  using Pieces = std::vector<Piece>;

  // The pieces of a pattern without alternation, or nothing.
  static std::optional<Pieces> parse_pieces(std::string_view source);
  // Whether the piece's positions after its head match the text from `at`.
  static bool rest_at(const Piece& piece, std::string_view text, std::size_t at);
  // Whether pieces[k…] occur in order in `line` from `pos`, each leftmost after the previous.
  static bool place(const Pieces& pieces, std::size_t k, std::string_view line, std::size_t pos);
  static bool search_branch(const Pieces& pieces, std::string_view text);
  // The search of several branches whose first pieces all begin with `shared_`.
  bool search_shared(std::string_view text) const;

  std::vector<Pieces> branches_;  // the pattern matches where one of them does
  // What the first pieces of all branches begin with, when there are several branches, and
  // the bytes that may follow it in a match (all when a first piece is no longer).
  std::string shared_;
  ByteSet after_shared_;
};

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_GAPPED_PATTERN_H_
