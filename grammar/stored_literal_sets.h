// The sets of runs of the rule base's patterns (see required_literal.h), read from the pattern
// texts when the program is built (tools/pattern_sets) rather than at each pattern's first
// use in every process. The tables are constants of the program: safe on any thread.
#ifndef ELVARIN_GRAMMAR_STORED_LITERAL_SETS_H_
#define ELVARIN_GRAMMAR_STORED_LITERAL_SETS_H_

#include <cstdint>
#include <span>
#include <string_view>

#include "grammar/literal_set.h"

namespace elvarin::grammar::pattern {

struct StoredLiteralSet {
  static constexpr std::uint8_t kCaseless = 1, kDigits = 2, kWhole = 4;
  std::string_view source;  // the pattern's text
  std::uint32_t first_run;  // its runs: stored_literal_runs()[first_run, first_run + run_count)
  std::uint32_t run_count;
  std::uint8_t flags;
};

// The stored sets, sorted by the bytes of their source, and the runs they point into.
std::span<const StoredLiteralSet> stored_literal_sets();
std::span<const std::string_view> stored_literal_runs();

// The stored set of `source`, or null.
const StoredLiteralSet* stored_literal_set(std::string_view source);

// The set of `source`: the stored one when there is one, else read from the text now. Both
// are the same set (a test checks every stored one).
LiteralSet literal_set_of(std::string_view source);

}  // namespace elvarin::grammar::pattern

#endif  // ELVARIN_GRAMMAR_STORED_LITERAL_SETS_H_
