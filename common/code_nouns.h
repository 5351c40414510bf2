// Nouns that name a piece of code or of a program's interface, after which a word is often
// its name (« le champ bin », « l’option verbose », « la variable PATH »). Each reader that
// takes that name adds the nouns of its own use to these.
//
// Pure function over a fixed table; safe to call from several threads at once.
#ifndef ELVARIN_COMMON_CODE_NOUNS_H_
#define ELVARIN_COMMON_CODE_NOUNS_H_

#include <string_view>

namespace elvarin::code_nouns {

// Whether `lower`, a singular noun in lower case, is one of them.
bool names_code(std::string_view lower);

}  // namespace elvarin::code_nouns

#endif  // ELVARIN_COMMON_CODE_NOUNS_H_
