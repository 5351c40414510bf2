// Names of code values in straight double quotes that French does not have: a capitalised
// English word (« "Donut" », « "Margin-Top" », « "Server" »), a keyword or code in capitals
// of four letters or more (« "DESC" », « "IS NULL" », « "MACOSX" »). Manuals quote them as the program writes them;
// French quotation marks would change the value. A French word (« "Titre" »), a name of two
// capitalised parts (« "LibreOffice" ») and mixed case (« "MOt" ») are left to the typography.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_QUOTED_NAMES_H_
#define ELVARIN_PROSE_CODE_QUOTED_NAMES_H_

#include <string_view>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// Whether the text between the quotes (quotes left out) is such a name; `known` tells the
// words French has.
bool foreign_code_name(std::string_view inner, const KnownWord& known);

// Whether the text between the quotes is an acronym of two or three capitals (« "GPL" »,
// « "XY" »): too short to tell a keyword from the name of a thing.
bool short_acronym(std::string_view inner);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_QUOTED_NAMES_H_
