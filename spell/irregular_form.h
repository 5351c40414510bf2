// The right form for a word built by a regular inflection on a lemma whose paradigm is
// irregular: « chevals » → « chevaux », « prendu » → « pris », « faisez » → « faites »,
// « vienderai » → « viendrai ». Read from the morphology tables (irregular plurals and
// feminines, conjugation) and kept only when the checker's main graph accepts the form.
// Stateless; any thread.
#ifndef ELVARIN_SPELL_IRREGULAR_FORM_H_
#define ELVARIN_SPELL_IRREGULAR_FORM_H_

#include <string>
#include <string_view>
#include <vector>

namespace elvarin::spell {

class SpellChecker;

namespace irregular_form {

// The forms for `word` (valid UTF-8), most likely first, without duplicates, in the case
// of the word (lower case, capitalised or in capitals; other mixed case gets none); empty
// when no rule applies. Same number, gender and person as the regular ending typed.
std::vector<std::string> suggest(const SpellChecker& checker, std::string_view word);

}  // namespace irregular_form
}  // namespace elvarin::spell

#endif  // ELVARIN_SPELL_IRREGULAR_FORM_H_
