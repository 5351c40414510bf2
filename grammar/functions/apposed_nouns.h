#pragma once
// Nouns that let a noun-and-adjective word follow them in apposition, without agreement.
//
// Results only; the tables are constant, so every function is thread safe. Words are lemmas
// in lower case, as the lexicon's readings give them (">valeur/:N:f:s/*" → "valeur").
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::grammar::functions {

// A noun that introduces a name or a code value: « la valeur vrai », « la touche menu »,
// « le bloc intégrale » (the block so named),
// « l’option automatique », « l’interface menu », « la touche majuscules ».
bool introduces_name(std::string_view lemma);

// A word that such a noun introduces as a value or a name (« vrai », « bleu », « menu »);
// any other adjective agrees (« la valeur référentielle »).
bool names_value(std::string_view lemma);

// A noun of what holds data, after which the noun « données » is the content, not the
// participle: « fichiers données », « le segment données ».
bool holds_data(std::string_view lemma);

// A noun that serves itself in apposition: « les processus enfant », « une interface client ».
bool apposed_noun(std::string_view lemma);

// A suite of a distribution named after a noun that such a suite qualifies: « les
// distributions stable et oldstable », « vos paquets stable », « la branche unstable ».
// `noun_morphs` are the readings of the noun, `word` the text as written; « les versions
// stables » agrees as any adjective does.
bool names_suite(const std::vector<std::string>& noun_morphs, std::string_view word);

// The lemmas of the readings that carry `tag` (":N", ":A").
std::vector<std::string_view> lemmas_with(const std::vector<std::string>& morphs, std::string_view tag);

}  // namespace elvarin::grammar::functions
