// Validity tests of a spelling checker that the engine's phases share.
#ifndef ELVARIN_CORE_WORD_VALIDITY_H_
#define ELVARIN_CORE_WORD_VALIDITY_H_

#include <string_view>

#include "spell/spellchecker.h"

namespace elvarin::core {

// A valid word: the checker's main, community or personal graph accepts it as a whole
// (case variants allowed, no split at hyphens), or it is a user word.
bool is_valid_word(const spell::SpellChecker& checker, std::string_view word);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_WORD_VALIDITY_H_
