// Names of arguments announced by the noun that introduces them: in « L'argument locale est un
// pointeur » or « Les arguments taille et position peuvent être suivis », « locale », « taille »
// and « position » name the arguments of a function, so they agree with nothing and conjugate
// nothing. A name is taken right after « l'argument » or « le paramètre » when a verb of
// description follows it (« est », « vaut », « indique »…, or « peu » miswritten for « peut »
// before an infinitive), and two names joined by « et » or « ou » after « les arguments » or
// « les paramètres » when both are singular and a plural verb follows (« sont », « peuvent »…,
// or « son » miswritten for « sont »). Adjectives that agree are left alone by the rules anyway
// (« le paramètre optionnel est »); one that does not agree after the plural noun stays a
// finding (« les arguments optionnel sont ignorés »).
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_ANNOUNCED_NAMES_H_
#define ELVARIN_PROSE_CODE_ANNOUNCED_NAMES_H_

#include <span>
#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// Identifier spans of such names, sorted by start.
std::vector<CodeSpan> announced_names(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_ANNOUNCED_NAMES_H_
