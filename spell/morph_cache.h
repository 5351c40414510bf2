// The morphology cache of a spell checker: 16 shards, each a map from the word as asked to
// its CacheEntry behind its own reader-writer lock. A hit copies the references it returns:
// the lists stay alive while the caller holds them, whatever the cache drops meanwhile. One
// SipHash of the word picks the shard and is the map's hash, kept beside each key.
#ifndef ELVARIN_SPELL_MORPH_CACHE_H_
#define ELVARIN_SPELL_MORPH_CACHE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

  // A word with its hash: stored keys own the text, probes view it.
  template <typename Text>
  struct Hashed {
    Text text;
    std::uint64_t hash;
  };
  struct KeyHash {
    using is_transparent = void;
    template <typename Text>
    std::size_t operator()(const Hashed<Text>& k) const noexcept {
      return static_cast<std::size_t>(k.hash);
    }
  };
  struct KeyEqual {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const Hashed<A>& a, const Hashed<B>& b) const noexcept {
      return a.hash == b.hash && std::string_view(a.text) == std::string_view(b.text);
    }
  };
  using Key = Hashed<std::string>;
  using Probe = Hashed<std::string_view>;

  struct Shard {
    std::shared_mutex lock;
    std::unordered_map<Key, CacheEntry, KeyHash, KeyEqual> map;
  };

  // SipHash-1-3 (keys 0, 0) of the word's bytes followed by 0xFF.
  static std::uint64_t hash(std::string_view word);
  // Low 4 bits of hash(), so a word always lands in the same shard.
  static std::size_t shard_index(std::string_view word) { return hash(word) & (kShards - 1); }
  Shard& shard(std::string_view word) { return shards_[shard_index(word)]; }

  // Under the shard's read lock.
  std::optional<CacheEntry> find(std::string_view word);
  // The morphologies alone of find() (never null in a stored entry), null on a miss: one
  // reference copied instead of two.
  std::shared_ptr<const TextList> find_morphs(std::string_view word);
  // Under the shard's write lock; replaces an entry stored meanwhile.
  void store(std::string_view word, CacheEntry entry);
  // Entries held by the shard of `word`.
  std::size_t shard_size(std::string_view word);

 private:
  // The entry of `probe` in its shard, under a read lock held by the caller.
  static const CacheEntry* lookup(const Shard& s, const Probe& probe);

  const std::size_t max_shard_entries_;
  std::array<Shard, kShards> shards_;
};

}  // namespace elvarin::spell

#endif  // ELVARIN_SPELL_MORPH_CACHE_H_
