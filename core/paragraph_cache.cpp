#include "core/paragraph_cache.h"

#include <algorithm>
#include <utility>

namespace elvarin::core {

SharedFindings ParagraphCache::get(const CacheKey& key, std::string_view paragraph, std::string_view scope_key) {
  ++clock_;
  const auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  if (e.paragraph != paragraph || *e.scope_key != scope_key) return nullptr;
  e.last_use = clock_;
  return e.findings;
}

void ParagraphCache::put(const CacheKey& key, std::string_view paragraph,
                         std::shared_ptr<const std::string> scope_key, SharedFindings findings) {
  ++clock_;
  if (entries_.size() >= capacity_) evict();
  entries_.insert_or_assign(key, Entry{std::move(findings), clock_, std::string(paragraph), std::move(scope_key)});
}

void ParagraphCache::evict() {
  std::vector<std::pair<std::uint64_t, CacheKey>> uses;
  uses.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) uses.emplace_back(entry.last_use, key);
  const std::size_t drop = std::min(uses.size(), capacity_ / 10 + 1);
  if (drop == 0) return;
  // Uses are unique, so after partitioning the first `drop` are exactly the oldest.
  std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(drop - 1), uses.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < drop; ++i) entries_.erase(uses[i].second);
}

}  // namespace elvarin::core
