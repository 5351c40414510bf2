// The per-paragraph result cache of an engine: least-recently-used, keyed by a hash of the
// paragraph and a hash of the analysis scope (options text and personal-words generation),
// bounded by entries and by the bytes its entries hold (paragraph texts and findings), so
// repeated edits of long paragraphs cannot fill memory.
//
// An entry also keeps its paragraph text and scope key, and a look-up compares them, so a
// hash collision is a miss and never serves another paragraph's findings. Not synchronised:
// the driver guards it with its mutex.
#ifndef ELVARIN_CORE_PARAGRAPH_CACHE_H_
#define ELVARIN_CORE_PARAGRAPH_CACHE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/types.h"

namespace elvarin::core {

// Findings of one paragraph, offsets relative to it; shared between the cache and callers.
using SharedFindings = std::shared_ptr<const std::vector<Diagnostic>>;

struct CacheKey {
  std::uint64_t paragraph_hash = 0;
  std::uint64_t scope_hash = 0;
  bool operator==(const CacheKey&) const = default;
};

class ParagraphCache {
 public:
  static constexpr std::size_t kDefaultCapacity = 20'000;
  static constexpr std::size_t kDefaultMaxBytes = 64u << 20;

  explicit ParagraphCache(std::size_t capacity = kDefaultCapacity, std::size_t max_bytes = kDefaultMaxBytes)
      : capacity_(capacity), max_bytes_(max_bytes) {}

  // Counts one use; on a hit whose paragraph and scope key equal the stored ones, refreshes
  // the entry and returns its findings. Otherwise (absent, or a colliding entry) null.
  SharedFindings get(const CacheKey& key, std::string_view paragraph, std::string_view scope_key);

  // Counts one use; when the cache holds `capacity` entries or more, first drops the
  // capacity / 10 + 1 least recently used; then, while the new entry would take the held
  // bytes past `max_bytes`, drops the least recently used; then stores, replacing an entry
  // with the same key. An entry larger than `max_bytes` alone is not stored.
  void put(const CacheKey& key, std::string_view paragraph, std::shared_ptr<const std::string> scope_key,
           SharedFindings findings);

  // Drops every entry; the use counter and the limits stay.
  void clear() {
    entries_.clear();
    bytes_ = 0;
  }

  std::size_t size() const { return entries_.size(); }
  std::size_t capacity() const { return capacity_; }
  // Bytes held by the entries, as `entry_bytes` counts them.
  std::size_t bytes() const { return bytes_; }

  // Memory an entry of this paragraph and these findings holds, approximately: the
  // paragraph, every finding and the texts it owns.
  static std::size_t entry_bytes(std::string_view paragraph, const std::vector<Diagnostic>& findings);
  std::uint64_t clock() const { return clock_; }

 private:
  struct KeyHash {
    std::size_t operator()(const CacheKey& k) const noexcept {
      return static_cast<std::size_t>(k.paragraph_hash ^ (k.scope_hash * 0x9E3779B97F4A7C15ULL));
    }
  };
  struct Entry {
    SharedFindings findings;
    std::uint64_t last_use = 0;
    std::string paragraph;
    std::shared_ptr<const std::string> scope_key;  // shared by the entries of one call
    std::size_t bytes = 0;
  };
  using Map = std::unordered_map<CacheKey, Entry, KeyHash>;

  // Drops the `count` least recently used entries.
  void evict(std::size_t count);
  // Drops least recently used entries until `incoming` more bytes fit.
  void evict_for(std::size_t incoming);
  void erase(Map::iterator it);

  Map entries_;
  std::uint64_t clock_ = 0;
  std::size_t capacity_;
  std::size_t max_bytes_;
  std::size_t bytes_ = 0;
};

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_PARAGRAPH_CACHE_H_
