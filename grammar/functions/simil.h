// Homophone suggestions of the confusion rules.
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_SIMIL_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_SIMIL_H_

#include <string>
#include <string_view>

#include "grammar/parser.h"
#include "grammar/functions/tables.h"
#include "grammar/pattern.h"

namespace elvarin::grammar::functions {

// The homophones of `word` (its own set, the word included) with a recorded morphology
// that `pattern` matches (the empty pattern: all of them), each once. derived_nouns: when
// none fits, the nouns derived from the verb of the word's first verb morphology that
// have a morphology matching `pattern`. compound: the verb part of a verb-pronoun
// compound is looked up and each word rejoined to the pronouns (see verbs.h).
std::string sugg_simil(const Parser& parser, std::string_view word, const Pat& pattern, bool derived_nouns,
                       bool compound, const Tables& tables = builtin_tables());

}  // namespace elvarin::grammar::functions

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_SIMIL_H_
