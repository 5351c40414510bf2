// The exclusion argument of the morphology tests and of g_select, and the morphology test
// that they share.
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_NEG_PATTERN_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_NEG_PATTERN_H_

#include <cstdint>
#include <span>
#include <string>

#include "grammar/pattern.h"

namespace elvarin::grammar::functions {

class NegPattern {
 public:
  enum class Kind : std::uint8_t { None, All, Pat };

  // No exclusion: some morphology must match.
  static constexpr NegPattern none() { return NegPattern(Kind::None, nullptr); }
  // Every morphology must match.
  static constexpr NegPattern all() { return NegPattern(Kind::All, nullptr); }
  // No morphology may match `exclusion`, and some must match the pattern. The pattern
  // must outlive the NegPattern (the shared and static patterns live for the process).
  static constexpr NegPattern pat(const Pat& exclusion) { return NegPattern(Kind::Pat, &exclusion); }

  Kind kind() const { return kind_; }
  // The exclusion pattern of Kind::Pat, else null.
  const Pat* exclusion() const { return exclusion_; }

 private:
  constexpr NegPattern(Kind kind, const Pat* exclusion) : kind_(kind), exclusion_(exclusion) {}
  Kind kind_;
  const Pat* exclusion_;
};

// The morphology test on a list: false for an empty list; All: every string matches
// `pattern`; Pat: no string matches the exclusion and some string matches `pattern`;
// None: some string matches `pattern`. Every scan stops at its first decisive string.
// `tails`: the tail numbers of the strings (Parser::reading_tails), one each, or none.
bool morph_test(std::span<const std::string> morphs, std::span<const std::uint32_t> tails, const Pat& pattern,
                const NegPattern& exclusion);
inline bool morph_test(std::span<const std::string> morphs, const Pat& pattern, const NegPattern& exclusion) {
  return morph_test(morphs, {}, pattern, exclusion);
}

}  // namespace elvarin::grammar::functions

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_NEG_PATTERN_H_
