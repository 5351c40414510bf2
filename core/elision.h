// Elided spellings for a word typed without its apostrophe (« lami » for « l’ami »).
#ifndef ELVARIN_CORE_ELISION_H_
#define ELVARIN_CORE_ELISION_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/suggester.h"
#include "spell/spellchecker.h"

namespace elvarin::core {

struct ElidedForms {
  // The rest after the prefix is a known word: « l’ami »; for « m », « t », « s » only verb
  // forms (the rest itself when it is a verb form, and its verb homophones).
  std::vector<std::string> first_rank;
  // The rest is unknown and the word is not capitalised: the prefix before each suggestion
  // for the rest that is one edit away (a verb form for « m », « t », « s »).
  std::vector<std::string> second_rank;
};

// Tries the prefixes « qu », « m », « t », « s », « l », « d », « n », « j », « c » in this
// order; a rest of at least two characters must begin with a letter that allows elision.
// The prefix keeps the word's initial capital; the apostrophe is U+2019. `suggest` gives
// the suggestions of `checker`: a rest that has none one edit away is not searched.
ElidedForms elided_forms(std::string_view word, const spell::SpellChecker& checker, const Suggester& suggest);

// Some morphology of the word contains ":V".
bool has_verb_morphology(const spell::SpellChecker& checker, std::string_view word);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_ELISION_H_
