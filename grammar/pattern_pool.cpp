/*
 * Keeps one Pat per distinct text in a locked map keyed by views of the callers' bytes.
 */
#include "grammar/pattern_pool.h"

namespace elvarin::grammar {

const Pat& PatternPool::intern(std::string_view text) {
  std::lock_guard guard(lock_);
  // For a known text the temporary Pat is dropped, having compiled nothing.
  return pats_.try_emplace(text, Pat::viewing(text)).first->second;
}

std::vector<std::string_view> PatternPool::texts() const {
  std::lock_guard guard(lock_);
  std::vector<std::string_view> out;
  out.reserve(pats_.size());
  for (const auto& [text, pat] : pats_) out.push_back(text);
  return out;
}

}  // namespace elvarin::grammar
