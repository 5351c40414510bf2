// What the engine's own checks ask of the spelling lexicon: the morphologies of a word.
// The engine binds a spelling checker (SpellChecker::get_morph); tests bind a small table.
#ifndef ELVARIN_CORE_MORPH_LOOKUP_H_
#define ELVARIN_CORE_MORPH_LOOKUP_H_

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/lifetimebound.h"

namespace elvarin::core {

// Morphology strings ">lemma/tags/code", tags being colon-prefixed codes (":N", ":s"…).
using MorphList = std::shared_ptr<const std::vector<std::string>>;

// The morphologies of a word as written; null or empty for an unknown word. Must be safe
// to call from several threads at once.
using MorphLookup = std::function<MorphList(std::string_view word)>;

// The list behind a MorphList, empty for null. The span lives as long as `list` holds the
// list: a cache may drop its own reference at any moment, so the caller keeps a named
// MorphList while reading. Temporaries are refused for that reason.
std::span<const std::string> morphs_of(const MorphList& list ELVARIN_LIFETIMEBOUND);
std::span<const std::string> morphs_of(const MorphList&& list) = delete;

// The lemma of a morphology: after the leading ">" up to the first "/" (or the end);
// empty when the morphology does not begin with ">".
std::string_view lemma_of(std::string_view morph ELVARIN_LIFETIMEBOUND);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_MORPH_LOOKUP_H_
