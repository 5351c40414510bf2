// Process-wide cache of backtracking patterns compiled from texts built at run time
// (morphology tests). Reader-writer locked; emptied when it grows past 20,000 patterns.
#ifndef ELVARIN_SPELL_REGEX_CACHE_H_
#define ELVARIN_SPELL_REGEX_CACHE_H_

#include <cstddef>
#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include "common/regex.h"

namespace elvarin::spell::regex_cache {

inline constexpr std::size_t kMaxPatterns = 20'000;

// The shared compiled pattern, or the compile error (nothing is stored then).
std::expected<std::shared_ptr<const regex::Regex>, std::string> get(std::string_view pattern);

// Number of patterns held now.
std::size_t size();

}  // namespace elvarin::spell::regex_cache

#endif  // ELVARIN_SPELL_REGEX_CACHE_H_
