// Known words listed among names of code: « Les champs effective, permitted et inheritable »,
// « les architectures cris et s390 ». In a list of single lower-case words joined by commas,
// « et » or « ou », the words the lexicon knows are names too when the list holds two words it
// does not know or one written like code (a digit or an underscore); the agreement rules
// would read « effective » as an adjective of « champs ». A French list (« des pommes, poires
// et bananes »), or one with a single unknown word (a slip), stays theirs.
//
// Pure function; safe to call from several threads at once (if the known-word function is).
#ifndef ELVARIN_PROSE_CODE_LISTED_NAMES_H_
#define ELVARIN_PROSE_CODE_LISTED_NAMES_H_

#include <span>
#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The known words of such lists, as Identifier spans sorted by start.
std::vector<CodeSpan> listed_names(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_LISTED_NAMES_H_
