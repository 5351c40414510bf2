#include "grammar/functions/neg_pattern.h"

#include <algorithm>

namespace elvarin::grammar::functions {

bool morph_test(std::span<const std::string> morphs, std::span<const std::uint32_t> tails, const Pat& pattern,
                const NegPattern& exclusion) {
  if (morphs.empty()) return false;
  const auto matches = [&](const Pat& p, std::size_t i) {
    return tails.empty() ? p.search(morphs[i]) : p.search_reading(morphs[i], tails[i]);
  };
  const auto any = [&](const Pat& p) {
    for (std::size_t i = 0; i < morphs.size(); ++i) {
      if (matches(p, i)) return true;
    }
    return false;
  };
  switch (exclusion.kind()) {
    case NegPattern::Kind::All:
      for (std::size_t i = 0; i < morphs.size(); ++i) {
        if (!matches(pattern, i)) return false;
      }
      return true;
    case NegPattern::Kind::Pat:
      if (any(*exclusion.exclusion())) return false;
      break;
    case NegPattern::Kind::None: break;
  }
  return any(pattern);
}

}  // namespace elvarin::grammar::functions
