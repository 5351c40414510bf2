#include "spell/morph_cache.h"

#include <mutex>

#include "common/siphash.h"

namespace elvarin::spell {

std::size_t MorphCache::shard_index(std::string_view word) {
  constexpr std::size_t kInline = 128;
  if (word.size() < kInline) {
    char buf[kInline];
    word.copy(buf, word.size());
    buf[word.size()] = '\xFF';
    return siphash13(std::string_view(buf, word.size() + 1)) & (kShards - 1);
  }
  std::string s(word);
  s.push_back('\xFF');
  return siphash13(s) & (kShards - 1);
}

std::optional<CacheEntry> MorphCache::find(std::string_view word) {
  Shard& s = shard(word);
  std::shared_lock read(s.lock);
  const auto it = s.map.find(word);
  if (it == s.map.end()) return std::nullopt;
  return it->second;
}

void MorphCache::store(std::string_view word, CacheEntry entry) {
  Shard& s = shard(word);
  std::unique_lock write(s.lock);
  if (s.map.size() >= max_shard_entries_) s.map.clear();
  s.map.insert_or_assign(std::string(word), std::move(entry));
}

std::size_t MorphCache::shard_size(std::string_view word) {
  Shard& s = shard(word);
  std::shared_lock read(s.lock);
  return s.map.size();
}

}  // namespace elvarin::spell
