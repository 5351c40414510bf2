// A set of runs of bytes one of which a text must hold for a pattern to match in it, tested
// before the pattern's engine runs; and the cost model that chooses such a set.
#ifndef ELVARIN_GRAMMAR_LITERAL_SET_H_
#define ELVARIN_GRAMMAR_LITERAL_SET_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::grammar::pattern {

class LiteralSet {
 public:
  // No condition: every text may hold a match.
  LiteralSet() = default;
  // One of `runs` (none empty) is in every match. `caseless`: the runs are ASCII in lower
  // case, held in any ASCII case. `digits`: some runs hold ASCII digits that stand for \d, so
  // that a text with decimal digits beyond ASCII may match without them. `whole`: the pattern
  // matches wherever a run is, so that holding one is the whole answer of a search.
  LiteralSet(std::vector<std::string> runs, bool caseless, bool digits, bool whole);

  const std::vector<std::string>& runs() const { return runs_; }
  bool caseless() const { return caseless_; }
  bool digits() const { return digits_; }
  bool whole() const { return whole_; }

  // Whether `text` holds a run that starts at `pos` or after (always, without runs). A
  // caseless run is held in any ASCII case, and by a text with a character that case-folds to
  // an ASCII letter of it (KELVIN SIGN for « k », LONG S for « s »).
  bool may_hold(std::string_view text, std::size_t pos = 0) const;

 private:
  // A byte looked for and the runs [first, end) of `runs_` that it anchors.
  struct Anchor {
    unsigned char byte;
    std::size_t first, end;
  };
  // `ascii`: set when the text was read whole and is all ASCII.
  bool holds_a_run(std::string_view text, std::size_t pos, bool& ascii) const;
  // The same for a text read byte by byte: sixteen bytes at a time against each byte looked
  // for when there are few, else four at a time through `slots_`.
  bool reads_a_run(std::string_view text, std::size_t pos, bool& ascii) const;
  // Whether one of the anchor's runs starts, at `pos` or after, where its byte is at `hit`.
  bool runs_at(const Anchor& anchor, std::string_view text, std::size_t pos, std::size_t hit) const;

  std::vector<std::string> runs_;  // by the byte looked for (in lower case when caseless)
  // The offset in each run of the byte looked for: its rarest in French text.
  std::vector<std::size_t> offsets_;
  std::vector<Anchor> anchors_;
  // A text shorter than this from where it is tested is read byte by byte, all texts with more
  // bytes to look for than a few searches take.
  std::size_t read_below_ = 0;
  // For reading byte by byte: 1 + the anchor of each byte (both cases of a caseless letter), 0
  // for the others.
  std::vector<std::uint8_t> slots_;
  // The bytes looked for (both cases of a caseless letter), when there are at most this many.
  static constexpr std::size_t kFewBytes = 8;
  std::uint8_t few_bytes_[kFewBytes] = {};
  std::size_t few_count_ = 0;
  bool caseless_ = false;
  bool digits_ = false;
  bool whole_ = false;
  bool folds_k_ = false, folds_s_ = false;  // a caseless run holds « k », « s »
};

// The expected cost of testing a text for one of `runs` (none empty) before running an
// engine on it, in the time an engine takes over a paragraph: the test itself, and the
// engine's run on the texts that hold a run (rated by rough frequencies of characters in
// French prose). 1 or more: the test does not pay.
double expected_cost(const std::vector<std::string>& runs, bool caseless);

}  // namespace elvarin::grammar::pattern

#endif  // ELVARIN_GRAMMAR_LITERAL_SET_H_
