// The process-wide cache of patterns whose texts the rule helpers build at run time.
//
// Each distinct text is compiled once while it stays in the cache. The cache is bounded:
// past its capacity it drops the least recently used entry, so a program left open for
// days cannot grow without limit. Patterns are handed out with shared ownership, so a
// dropped pattern stays valid for whoever still holds it.
//
// Texts come from words: build them with pattern::escape around every part taken from a
// word, so that the word is matched literally ("^" + escape(stem) + ":V").
#ifndef ELVARIN_GRAMMAR_MORPHAPI_H_
#define ELVARIN_GRAMMAR_MORPHAPI_H_

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string_view>
#include <string>
#include <unordered_map>
#include <vector>

#include "grammar/pattern.h"

namespace elvarin::grammar::morphapi {

using PatRef = std::shared_ptr<const Pat>;

// A bounded, thread-safe map from pattern text to its Pat (not compiled by the look-up;
// the Pat compiles at its first search, outside the cache's lock).
class PatCache {
 public:
  explicit PatCache(std::size_t capacity);
  PatCache(const PatCache&) = delete;
  PatCache& operator=(const PatCache&) = delete;

  // The Pat of that text; the same one as long as the text stays in the cache.
  PatRef get(std::string_view text);
  std::size_t size() const;

 private:
  using Lru = std::list<PatRef>;  // most recently used first

  const std::size_t capacity_;
  mutable std::mutex mutex_;
  Lru lru_;
  std::unordered_map<std::string_view, Lru::iterator> index_;  // keys view the Pats' own texts
};

// Entries kept by the process-wide cache.
inline constexpr std::size_t kCachedPatCapacity = 1024;

// The process-wide cache's Pat of that text.
PatRef cached_pat(std::string_view text);

// The homophones of `word` whose recorded morphologies match `pattern`, in table order, a
// homophone once per matching morphology. No pattern, or one with an empty text: all of them.
std::vector<std::string> select_simil_pat(std::string_view word, const Pat* pattern);

}  // namespace elvarin::grammar::morphapi

#endif  // ELVARIN_GRAMMAR_MORPHAPI_H_
