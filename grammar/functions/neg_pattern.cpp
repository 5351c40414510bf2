#include "grammar/functions/neg_pattern.h"

#include <algorithm>

namespace elvarin::grammar::functions {

bool morph_test(std::span<const std::string> morphs, const Pat& pattern, const NegPattern& exclusion) {
  if (morphs.empty()) return false;
  const auto matches = [&pattern](const std::string& m) { return pattern.search(m); };
  switch (exclusion.kind()) {
    case NegPattern::Kind::All: return std::ranges::all_of(morphs, matches);
    case NegPattern::Kind::Pat: {
      const Pat& excluded = *exclusion.exclusion();
      if (std::ranges::any_of(morphs, [&excluded](const std::string& m) { return excluded.search(m); })) return false;
      break;
    }
    case NegPattern::Kind::None: break;
  }
  return std::ranges::any_of(morphs, matches);
}

}  // namespace elvarin::grammar::functions
