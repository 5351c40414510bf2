/*
 * Looks a pattern up under the shared lock and, on a miss, compiles it with no lock held, then
 * stores it under the exclusive one. Two threads that miss the same pattern may both compile it;
 * the later store replaces the earlier, and the shared pointers already handed out stay usable.
 */
#include "spell/regex_cache.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "common/string_map.h"

namespace elvarin::spell::regex_cache {
namespace {

struct Cache {
  std::shared_mutex lock;
  std::unordered_map<std::string, std::shared_ptr<const regex::Regex>, TextHash, std::equal_to<>> map;
};

// Built on first use and never destroyed, so threads still running at exit can use it.
Cache& cache() {
  static Cache* c = std::make_unique<Cache>().release();
  return *c;
}

}  // namespace

std::expected<std::shared_ptr<const regex::Regex>, std::string> get(std::string_view pattern) {
  Cache& c = cache();
  {
    std::shared_lock read(c.lock);
    if (const auto it = c.map.find(pattern); it != c.map.end()) return it->second;
  }
  auto compiled = regex::Regex::backtracking(pattern);
  if (!compiled) return std::unexpected(std::move(compiled.error()));
  auto shared = std::make_shared<const regex::Regex>(std::move(*compiled));
  std::unique_lock write(c.lock);
  // Tested before the insert, so the map can reach 20,001 patterns; the next store empties it and
  // leaves one.
  if (c.map.size() > kMaxPatterns) c.map.clear();
  c.map.insert_or_assign(std::string(pattern), shared);
  return shared;
}

std::size_t size() {
  Cache& c = cache();
  std::shared_lock read(c.lock);
  return c.map.size();
}

}  // namespace elvarin::spell::regex_cache
