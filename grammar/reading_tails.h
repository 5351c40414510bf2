// The tags of token readings, numbered once for the process.
//
// A reading is ">lemma/:tags/code". Most patterns the graphs test on readings start with ":"
// (":N.*:f", ":V[123]_.*:Ip"): when every match of a pattern starts with a literal ":" and
// reads nothing before it, its answer on a reading depends only on the text from the first ":"
// (the tail), which the readings of thousands of lemmas share. A token numbers its readings'
// tails once; a pattern then keeps its answer per number (Pat::search_reading).
#ifndef ELVARIN_GRAMMAR_READING_TAILS_H_
#define ELVARIN_GRAMMAR_READING_TAILS_H_

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "grammar/lexicon.h"

namespace elvarin::grammar::reading_tails {

// Tails get the numbers 0 to kCapacity − 1, in the order they are first seen; kNone is the
// number of a reading without ":", of a tail longer than kLongest bytes, or of one seen when
// every number is taken.
inline constexpr std::uint32_t kCapacity = 1u << 13;
inline constexpr std::uint32_t kNone = ~std::uint32_t{0};
inline constexpr std::size_t kLongest = 64;

// The number of the reading's tail: always the same for the same tail. Any thread.
std::uint32_t number_of(std::string_view reading);

// Whether every match of the pattern `source` starts with a literal ":" and reads nothing
// before it: the source starts with ":" not under a quantifier, has no alternation outside
// its groups, and no group but plain, non-capturing and look-ahead ones (no look-behind, no
// inline flags), nor a quoted run.
bool every_match_starts_at_colon(std::string_view source);

// One question's answers by tail number, two bits each (0: not asked yet, 1: no, 2: yes). Any
// thread: a number asked by two threads at once is worked out by both, to the same answer.
class TailAnswers {
 public:
  // The answer for `tail` (below kCapacity): `work()` the first time, then kept.
  template <class Work>
  bool get(std::uint32_t tail, Work&& work) {
    std::atomic<std::uint32_t>& word = words_[tail / 16];
    const unsigned shift = 2 * (tail % 16);
    if (const std::uint32_t known = (word.load(std::memory_order_relaxed) >> shift) & 3; known != 0) return known == 2;
    const bool answer = work();
    word.fetch_or((answer ? 2u : 1u) << shift, std::memory_order_relaxed);
    return answer;
  }

 private:
  std::array<std::atomic<std::uint32_t>, kCapacity / 16> words_{};
};

// The answers of « the reading holds `part` » for a part that starts with ":": every ":" of a
// reading lies in its tail, so the tail answers. Made at the first call for a part and kept
// for the process; null for a part that does not start with ":". Any thread.
TailAnswers* answers_of_part(std::string_view part);

// The tail numbers of one list of readings, one per reading, worked out again only when asked
// for another list. It keeps the list alive, so that no list freed and replaced at the same
// address can take its numbers. One thread at a time.
class ListTails {
 public:
  // Valid until the next call with another list.
  std::span<const std::uint32_t> of(const lexicon::Morphs& list);

 private:
  lexicon::Morphs list_;
  std::vector<std::uint32_t> numbers_;
};

}  // namespace elvarin::grammar::reading_tails

#endif  // ELVARIN_GRAMMAR_READING_TAILS_H_
