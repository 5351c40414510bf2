// The morphology cache of a spell checker: 16 shards, each a map from the word as asked to
// its CacheEntry behind its own reader-writer lock. A hit copies two references: the lists
// stay alive while the caller holds them, whatever the cache drops meanwhile.
#ifndef ELVARIN_SPELL_MORPH_CACHE_H_
#define ELVARIN_SPELL_MORPH_CACHE_H_

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/string_map.h"

namespace elvarin::spell {

using TextList = std::vector<std::string>;

// The morphologies and unique lemmas of one word: two shared immutable lists.
struct CacheEntry {
  std::shared_ptr<const TextList> morphs;
  std::shared_ptr<const TextList> lemmas;
};

class MorphCache {
 public:
  static constexpr std::size_t kShards = 16;
  // A shard this full is emptied before the next insertion.
  static constexpr std::size_t kMaxShardEntries = 65'536;

  // Tests pass a tiny capacity, so that shards are emptied all the time.
  explicit MorphCache(std::size_t max_shard_entries = kMaxShardEntries) : max_shard_entries_(max_shard_entries) {}

  struct Shard {
    std::shared_mutex lock;
    std::unordered_map<std::string, CacheEntry, TextHash, std::equal_to<>> map;
  };

  // Low 4 bits of SipHash-1-3 (keys 0, 0) of the word's bytes followed by 0xFF, so a
  // word always lands in the same shard.
  static std::size_t shard_index(std::string_view word);
  Shard& shard(std::string_view word) { return shards_[shard_index(word)]; }

  // Under the shard's read lock.
  std::optional<CacheEntry> find(std::string_view word);
  // Under the shard's write lock; replaces an entry stored meanwhile.
  void store(std::string_view word, CacheEntry entry);
  // Entries held by the shard of `word`.
  std::size_t shard_size(std::string_view word);

 private:
  const std::size_t max_shard_entries_;
  std::array<Shard, kShards> shards_;
};

}  // namespace elvarin::spell

#endif  // ELVARIN_SPELL_MORPH_CACHE_H_
