// An operation written without spaces between two names of code (« au-delà de offset+len »,
// « la valeur de idx*size »): the names are the program's, and « de » is not elided before
// them. Only lower-case ASCII names, digits and underscores around « + », « * » or « % »:
// French words joined by a sign stay French (« la taille de entrée+sortie » still asks for
// « d'entrée »), and a hyphen or a slash joins French words too often.
//
// Identifier spans over the whole operation, sorted by start. Pure function; safe to call
// from several threads at once.
#ifndef ELVARIN_PROSE_CODE_GLUED_OPERATIONS_H_
#define ELVARIN_PROSE_CODE_GLUED_OPERATIONS_H_

#include <span>
#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

std::vector<CodeSpan> glued_operations(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_GLUED_OPERATIONS_H_
