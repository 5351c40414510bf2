// The provenance rows the engine adds after the lexical database's own: our rule set, the
// lexicons our word graph is built from, and the word frequencies that rank suggestions.
#ifndef ELVARIN_CORE_PROVENANCE_H_
#define ELVARIN_CORE_PROVENANCE_H_

#include <string_view>
#include <vector>

#include "dictionary/types.h"

namespace elvarin::core {

// Three rows: the grammar and typography rules, the spelling word graph, whose build date
// `graph_date` comes from the graph's own header, then the word frequency table.
std::vector<dictionary::Provenance> builtin_provenance(std::string_view graph_date);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_PROVENANCE_H_
