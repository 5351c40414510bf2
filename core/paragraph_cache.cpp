/*
 * Keeps findings in a hash map, bounded by entry count and by estimated bytes. Look-ups and
 * insertions advance one clock, whose value stamps the entry they touch, so the smallest stamp
 * marks the least recently used entry. Removals during an insertion go through erase, which keeps
 * the byte total equal to the sum of the sizes recorded in the entries.
 */
#include "core/paragraph_cache.h"

#include <algorithm>
#include <utility>

namespace elvarin::core {
namespace {

std::size_t optional_bytes(const std::optional<std::string>& s) { return s ? s->capacity() : 0; }

}  // namespace

std::size_t ParagraphCache::entry_bytes(std::string_view paragraph, const std::vector<Diagnostic>& findings) {
  std::size_t n = sizeof(Entry) + sizeof(CacheKey) + paragraph.size() + sizeof(std::vector<Diagnostic>);
  for (const Diagnostic& d : findings) {
    // Capacities rather than lengths, because spare room in a string is memory held too.
    n += sizeof(Diagnostic) + d.rule_id.capacity() + d.message.capacity() + d.text.capacity() +
         optional_bytes(d.explanation) + optional_bytes(d.url);
    for (const std::string& s : d.suggestions) n += sizeof(std::string) + s.capacity();
  }
  return n;
}

SharedFindings ParagraphCache::get(const CacheKey& key, std::string_view paragraph, std::string_view scope_key) {
  ++clock_;
  const auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  if (e.paragraph != paragraph || *e.scope_key != scope_key) return nullptr;
  e.last_use = clock_;
  return e.findings;
}

void ParagraphCache::put(const CacheKey& key, std::string_view paragraph, std::shared_ptr<const std::string> scope_key,
                         SharedFindings findings) {
  ++clock_;
  // The old entry goes first, so that its bytes are not counted twice and emplace, which never
  // overwrites, finds the key free. It stays gone even when the new entry proves too large.
  if (const auto old = entries_.find(key); old != entries_.end()) erase(old);
  const std::size_t bytes = entry_bytes(paragraph, *findings);
  if (bytes > max_bytes_) return;
  // At the default capacity of 20,000 a full cache drops 2,001 entries at once, so the scan in
  // evict is not repeated on every insertion.
  if (entries_.size() >= capacity_) evict(capacity_ / 10 + 1);
  if (bytes_ + bytes > max_bytes_) evict_for(bytes);
  entries_.emplace(key, Entry{std::move(findings), clock_, std::string(paragraph), std::move(scope_key), bytes});
  bytes_ += bytes;
}

void ParagraphCache::erase(Map::iterator it) {
  bytes_ -= it->second.bytes;
  entries_.erase(it);
}

void ParagraphCache::evict(std::size_t count) {
  std::vector<std::pair<std::uint64_t, CacheKey>> uses;
  uses.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) uses.emplace_back(entry.last_use, key);
  const std::size_t drop = std::min(uses.size(), count);
  if (drop == 0) return;
  // Uses are unique, so after partitioning the first `drop` are exactly the oldest.
  std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(drop - 1), uses.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < drop; ++i) erase(entries_.find(uses[i].second));
}

void ParagraphCache::evict_for(std::size_t incoming) {
  std::vector<std::pair<std::uint64_t, CacheKey>> uses;
  uses.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) uses.emplace_back(entry.last_use, key);
  std::sort(uses.begin(), uses.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Down to seven eighths of the limit, so that a run of large paragraphs does not sort
  // the whole cache on every insertion.
  const std::size_t target = max_bytes_ - max_bytes_ / 8;
  // With the default limit of 64 MiB the target is 56 MiB; an incoming entry larger than that
  // empties the cache.
  for (const auto& [use, key] : uses) {
    if (bytes_ + incoming <= target) break;
    erase(entries_.find(key));
  }
}

}  // namespace elvarin::core
