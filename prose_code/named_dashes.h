// Hyphens that a sentence names or computes with, not dashes of the sentence: an option mark
// named in prose (« les arguments commençant par - sans avoir besoin de -- », « Un attribut -
// surcharge un attribut 0 », « la présence d’un - initial », « si - est le premier argument »,
// « Un double tiret -- pourra être utilisé », « Les opérateurs ++ et -- », « la notation -- »,
// « Tous les arguments après le -- », « n’interprète pas -- comme »), and a minus between
// a number and a name of code (« calculée comme 19 - rlim_cur », « sys_nerr - 1 », « 1,0 -
// erf(x) », « (TASK_SIZE - addr) »). The typography rules would ask for a dash; a dash between
// words (« une commande at - ou batch - invoquée », « chapitre 2 - L’archive ») stays theirs.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_NAMED_DASHES_H_
#define ELVARIN_PROSE_CODE_NAMED_DASHES_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The spans of such hyphens (Key for a named mark, Pattern for a minus), sorted by start.
std::vector<CodeSpan> named_dashes(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_NAMED_DASHES_H_
