// The patterns of one rule base, one Pat per distinct text.
//
// Many graph arcs and regular-expression rules carry the same pattern text (":(?:W|Y|M|B)"
// on a dozen arcs): they all point at the one Pat of that text here, so it is compiled once,
// at its first use, instead of once per arc. Only texts of the rule base image come in (the
// image bounds the pool); patterns built at run time go through the bounded cache of
// morphapi.h instead. The compiled-in rule base's regex rules hold the rule compiler's
// constants (generated/groups.h), one per text as well.
//
// Threads: intern() and texts() take a lock, and is called by the decoding only (the load, and the
// first look-up of each deferred graph, which several workers may run at once for distinct
// graphs). The Pats it hands out never move or die before the pool, and compile themselves
// once however many workers use them first (see pattern.h).
#ifndef ELVARIN_GRAMMAR_PATTERN_POOL_H_
#define ELVARIN_GRAMMAR_PATTERN_POOL_H_

#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "grammar/pattern.h"

namespace elvarin::grammar {

class PatternPool {
 public:
  // The Pat of that text, made by the first call; `text` must outlive the pool.
  const Pat& intern(std::string_view text);
  // The texts of the patterns made so far, in no order.
  std::vector<std::string_view> texts() const;

 private:
  mutable std::mutex lock_;
  std::unordered_map<std::string_view, Pat> pats_;  // nodes stay in place as the map grows
};

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_PATTERN_POOL_H_
