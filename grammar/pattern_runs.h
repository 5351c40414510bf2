// Sets of runs of bytes that the reader of a pattern joins, crosses and weighs as it goes
// through the pattern: the values `required_literals` builds its answer from. Plain values,
// no shared state.
#ifndef ELVARIN_GRAMMAR_PATTERN_RUNS_H_
#define ELVARIN_GRAMMAR_PATTERN_RUNS_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace elvarin::grammar::pattern {

// Runs are joined while at most this many stay; a class gives a set of at most so many members.
inline constexpr std::size_t kMaxRuns = 32;
inline constexpr std::size_t kMaxClass = 26;

// Runs one of which a piece of the pattern matches or holds; `digits`: some stand for \d.
struct Runs {
  std::vector<std::string> v;
  bool digits = false;
};

// Runs as a condition on texts, and the expected cost of testing it.
struct Condition {
  Runs runs;
  double cost;
};

// The runs as a condition: a run that holds another is dropped, as holding the other is the
// same test. Nothing when a run is empty (every text holds it).
std::optional<Condition> as_condition(Runs runs, bool caseless);

// Replaces `best` by `c` when `c` is a condition that costs less.
void keep_cheaper(std::optional<Condition>& best, std::optional<Condition> c);

// Every run of `a` followed by every run of `b`.
Runs cross(const Runs& a, const Runs& b);

// Each run cut to its first character, without repeats.
Runs first_characters(const Runs& runs);

}  // namespace elvarin::grammar::pattern

#endif  // ELVARIN_GRAMMAR_PATTERN_RUNS_H_
