// Spelling suggestions remembered per checker variant, word and limit: the same unknown
// words come back paragraph after paragraph (names, English terms), and each search costs far
// more than a look-up. Bounded: a shard that fills up is emptied.
#ifndef ELVARIN_CORE_SUGGESTION_CACHE_H_
#define ELVARIN_CORE_SUGGESTION_CACHE_H_

#include <array>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/types.h"

namespace elvarin::core {

class SuggestionCache {
 public:
  using Compute = std::function<std::vector<std::string>()>;

  explicit SuggestionCache(std::size_t capacity = 65'536);
  SuggestionCache(const SuggestionCache&) = delete;
  SuggestionCache& operator=(const SuggestionCache&) = delete;

  // The remembered suggestions, or those `compute` gives (computed outside the lock).
  std::vector<std::string> get(SpellingVariant variant, std::string_view word, std::size_t limit,
                               const Compute& compute) const;
  void clear() const;
  std::size_t size() const;

 private:
  static constexpr std::size_t kShards = 16;
  struct Shard {
    mutable std::mutex mutex;
    std::unordered_map<std::string, std::vector<std::string>> entries;
  };

  const std::size_t shard_capacity_;
  mutable std::array<Shard, kShards> shards_;
};

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_SUGGESTION_CACHE_H_
