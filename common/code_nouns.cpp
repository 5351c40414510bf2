/*
 * Answers membership by binary search in a table fixed at compile time.
 */
#include "common/code_nouns.h"

#include <algorithm>
#include <array>

namespace elvarin::code_nouns {

namespace {

// Sorted by bytes: looked up with binary search.
constexpr auto kNouns = std::to_array<std::string_view>(
    {"argument", "attribut",  "balise", "bouton", "champ",    "commande", "constante", "drapeau",
     "fonction", "interface", "macro",  "mode",   "onglet",   "option",   "paramètre", "propriété",
     "signal",   "structure", "touche", "valeur", "variable", "état"});
// A noun inserted out of order stops the build instead of being missed by the search. "état" comes
// last because its first byte is above ASCII.
static_assert(std::is_sorted(kNouns.begin(), kNouns.end()));

}  // namespace

bool names_code(std::string_view lower) { return std::binary_search(kNouns.begin(), kNouns.end(), lower); }

}  // namespace elvarin::code_nouns
