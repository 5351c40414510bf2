// Which spelling norm is accepted; selects one of the three compiled-in word graphs.
#ifndef ELVARIN_SPELL_SPELLING_VARIANT_H_
#define ELVARIN_SPELL_SPELLING_VARIANT_H_

#include <cstdint>

namespace elvarin::spell {

// The numeric value is the index of the variant's image.
enum class SpellingVariant : std::uint8_t {
  All = 0,         // both spellings
  Classic = 1,     // traditional spelling
  Reform1990 = 2,  // 1990 reformed spelling
};

}  // namespace elvarin::spell

#endif  // ELVARIN_SPELL_SPELLING_VARIANT_H_
