// Known words listed among names of code: « Les champs effective, permitted et inheritable »,
// « les architectures cris et s390 ». In a list of single lower-case words joined by commas,
// « et » or « ou », the words the lexicon knows are names too when the list holds two words it
// does not know or one written like code (a digit or an underscore); the agreement rules
// would read « effective » as an adjective of « champs ». A French list (« des pommes, poires
// et bananes »), or one with a single unknown word (a slip), stays theirs.
//
// Pure function; safe to call from several threads at once (if `known` is).
#ifndef ELVARIN_CORE_LISTED_NAMES_H_
#define ELVARIN_CORE_LISTED_NAMES_H_

#include <span>
#include <string_view>
#include <vector>

#include "core/code_spans.h"

namespace elvarin::core {

// The known words of such lists, as Identifier spans sorted by start.
std::vector<CodeSpan> listed_names(std::string_view paragraph, const KnownWord& known);

// The same, on the paragraph's chunks between white space, split once by the caller.
std::vector<CodeSpan> listed_names(std::string_view paragraph, std::span<const std::string_view> chunks,
                                   const KnownWord& known);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_LISTED_NAMES_H_
