/*
 * Looks patterns up by text under one mutex, through a hash index into a list ordered by use, and
 * filters a word's homophones by searching their morphologies with the caller's pattern.
 */
#include "grammar/morphapi.h"

#include "morph/phonet.h"

#include <string>

namespace elvarin::grammar::morphapi {

// At least one entry: get() evicts before it inserts, and with 0 it would call back() on an empty
// list.
PatCache::PatCache(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

PatRef PatCache::get(std::string_view text) {
  std::lock_guard lock(mutex_);
  if (const auto it = index_.find(text); it != index_.end()) {
    // Splicing relinks the node, so the iterator held in the index stays valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return *it->second;
  }
  if (lru_.size() >= capacity_) {
    // The index goes first: its key views text owned by the Pat, which pop_back() may destroy.
    index_.erase(lru_.back()->source());
    lru_.pop_back();
  }
  lru_.push_front(std::make_shared<const Pat>(std::string(text)));
  index_.emplace(lru_.front()->source(), lru_.begin());
  return lru_.front();
}

std::size_t PatCache::size() const {
  std::lock_guard lock(mutex_);
  return lru_.size();
}

PatRef cached_pat(std::string_view text) {
  // Leaked on purpose: threads still running at exit may use it.
  static PatCache& cache = *std::make_unique<PatCache>(kCachedPatCapacity).release();
  return cache.get(text);
}

std::vector<std::string> select_simil_pat(std::string_view word, const Pat* pattern) {
  const auto simil = morph::phonet::get_simil(word);
  if (pattern == nullptr || pattern->source().empty()) return {simil.begin(), simil.end()};
  std::vector<std::string> out;
  for (const std::string& homophone : simil)
    for (const std::string& morph : morph::phonet::get_morph(homophone))
      if (pattern->search(morph)) out.push_back(homophone);
  return out;
}

}  // namespace elvarin::grammar::morphapi
