/*
 * Reads morphology lists without copying: both functions return views into strings the caller must
 * keep alive.
 */
#include "core/morph_lookup.h"

namespace elvarin::core {

std::span<const std::string> morphs_of(const MorphList& list) {
  if (!list) return {};
  return *list;
}

std::string_view lemma_of(std::string_view morph) {
  if (morph.empty() || morph.front() != '>') return {};
  morph.remove_prefix(1);
  return morph.substr(0, morph.find('/'));
}

}  // namespace elvarin::core
