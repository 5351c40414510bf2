// An operation written without spaces between two names of code (« au-delà de offset+len »,
// « la valeur de idx*size »): the names are the program's, and « de » is not elided before
// them. Only lower-case ASCII names, digits and underscores around « + », « * » or « % »:
// French words joined by a sign stay French (« la taille de entrée+sortie » still asks for
// « d'entrée »), and a hyphen or a slash joins French words too often.
//
// Identifier spans over the whole operation, sorted by start. Pure function; safe to call
// from several threads at once.
#ifndef ELVARIN_CORE_GLUED_OPERATIONS_H_
#define ELVARIN_CORE_GLUED_OPERATIONS_H_

#include <span>
#include <string_view>
#include <vector>

#include "core/code_spans.h"

namespace elvarin::core {

// `chunks` are the paragraph's chunks between white space (views into `paragraph`).
std::vector<CodeSpan> glued_operations(std::string_view paragraph, std::span<const std::string_view> chunks);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_GLUED_OPERATIONS_H_
