#include "grammar/pattern_pool.h"

namespace elvarin::grammar {

const Pat& PatternPool::intern(std::string_view text) {
  std::lock_guard guard(lock_);
  return pats_.try_emplace(text, Pat::viewing(text)).first->second;
}

}  // namespace elvarin::grammar
