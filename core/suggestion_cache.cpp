/*
 * Remembers suggestion lists in 16 shards, each with its own lock, so threads whose keys hash to
 * different shards do not wait for each other. On a miss the lock is released while computing. Two
 * threads may therefore compute the same key; the first insert stays and each returns its own
 * result.
 */
#include "core/suggestion_cache.h"

#include "common/siphash.h"

namespace elvarin::core {
namespace {

// The nine fixed bytes before the word keep keys distinct: limit 10 is written as 0A and seven
// zero bytes.
std::string key_of(SpellingVariant variant, std::string_view word, std::size_t limit) {
  std::string key;
  key.reserve(word.size() + 9);
  key.push_back(static_cast<char>(variant));
  for (int i = 0; i < 8; ++i) key.push_back(static_cast<char>((limit >> (8 * i)) & 0xFF));
  key.append(word);
  return key;
}

}  // namespace

SuggestionCache::SuggestionCache(std::size_t capacity)
    : shard_capacity_(std::max<std::size_t>(capacity / kShards, 1)) {}

std::vector<std::string> SuggestionCache::get(SpellingVariant variant, std::string_view word, std::size_t limit,
                                              const Compute& compute) const {
  std::string key = key_of(variant, word, limit);
  Shard& shard = shards_[siphash13(key) % kShards];
  {
    std::lock_guard lock(shard.mutex);
    if (auto it = shard.entries.find(key); it != shard.entries.end()) return it->second;
  }
  std::vector<std::string> result = compute();
  std::lock_guard lock(shard.mutex);
  // With the default capacity, the shard is emptied at 4,096 entries.
  if (shard.entries.size() >= shard_capacity_) shard.entries.clear();
  shard.entries.emplace(std::move(key), result);
  return result;
}

void SuggestionCache::clear() const {
  for (auto& shard : shards_) {
    std::lock_guard lock(shard.mutex);
    shard.entries.clear();
  }
}

std::size_t SuggestionCache::size() const {
  std::size_t n = 0;
  for (auto& shard : shards_) {
    std::lock_guard lock(shard.mutex);
    n += shard.entries.size();
  }
  return n;
}

}  // namespace elvarin::core
