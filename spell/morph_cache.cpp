/*
 * Stores and returns word morphologies under per-shard locks. Each operation hashes the word once,
 * picks a shard from the low bits, and reuses that hash in the map. Readers share a shard; store()
 * excludes them.
 */
#include "spell/morph_cache.h"

#include <mutex>

#include "common/siphash.h"

namespace elvarin::spell {

std::uint64_t MorphCache::hash(std::string_view word) {
  // Words of up to 127 bytes fit on the stack with the 0xFF byte; longer ones take a heap copy and
  // hash identically.
  constexpr std::size_t kInline = 128;
  if (word.size() < kInline) {
    char buf[kInline];
    word.copy(buf, word.size());
    buf[word.size()] = '\xFF';
    return siphash13(std::string_view(buf, word.size() + 1));
  }
  std::string s(word);
  s.push_back('\xFF');
  return siphash13(s);
}

const CacheEntry* MorphCache::lookup(const Shard& s, const Probe& probe) {
  const auto it = s.map.find(probe);
  return it == s.map.end() ? nullptr : &it->second;
}

std::optional<CacheEntry> MorphCache::find(std::string_view word) {
  const Probe probe{word, hash(word)};
  Shard& s = shards_[probe.hash & (kShards - 1)];
  std::shared_lock read(s.lock);
  // The copy is made before the lock is released, so clearing the shard cannot invalidate it.
  if (const CacheEntry* e = lookup(s, probe)) return *e;
  return std::nullopt;
}

std::shared_ptr<const TextList> MorphCache::find_morphs(std::string_view word) {
  const Probe probe{word, hash(word)};
  Shard& s = shards_[probe.hash & (kShards - 1)];
  std::shared_lock read(s.lock);
  const CacheEntry* e = lookup(s, probe);
  return e ? e->morphs : nullptr;
}

void MorphCache::store(std::string_view word, CacheEntry entry) {
  const std::uint64_t h = hash(word);
  Shard& s = shards_[h & (kShards - 1)];
  std::unique_lock write(s.lock);
  // A full shard is emptied even when the word is already present.
  if (s.map.size() >= max_shard_entries_) s.map.clear();
  s.map.insert_or_assign(Key{std::string(word), h}, std::move(entry));
}

std::size_t MorphCache::shard_size(std::string_view word) {
  Shard& s = shard(word);
  std::shared_lock read(s.lock);
  return s.map.size();
}

}  // namespace elvarin::spell
