/*
 * Tests a list of morphologies against a pattern, checking the exclusion first so that one
 * excluded reading outweighs any match.
 */
#include "grammar/functions/neg_pattern.h"

namespace elvarin::grammar::functions {

bool morph_test(std::span<const std::string> morphs, std::span<const std::uint32_t> tails, const Pat& pattern,
                const NegPattern& exclusion) {
  // Answered before the switch, so that All cannot hold vacuously when there are no morphologies.
  if (morphs.empty()) return false;
  switch (exclusion.kind()) {
    case NegPattern::Kind::All: return pattern.matches_all(morphs, tails);
    case NegPattern::Kind::Pat:
      if (exclusion.exclusion()->matches_any(morphs, tails)) return false;
      break;
    case NegPattern::Kind::None: break;
  }
  return pattern.matches_any(morphs, tails);
}

}  // namespace elvarin::grammar::functions
