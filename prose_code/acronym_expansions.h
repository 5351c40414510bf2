// The expansion of an acronym written between quotes beside it: « IDA — "Implicit Differential
// Algebraic equations system solver" », « CVode (abréviation de "C-language Variable-coefficients
// ODE solver") ». Such an expansion is an English name even when it holds no English function word,
// so the engine reads it, and its straight quotes, as English.
//
// A passage expands an acronym when it has three words or more, no French function word and at
// least one word French lacks, and the first letters of its capitalised words (three or more)
// begin a word of the paragraph, outside the passage, written with two capitals or more (« IDA »,
// « CVode », « BDF »). French expansions (« "Société Nationale Ferroviaire" » for « SNCF ») stay
// French.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_ACRONYM_EXPANSIONS_H_
#define ELVARIN_PROSE_CODE_ACRONYM_EXPANSIONS_H_

#include <span>

#include "prose_code/code_span.h"
#include "spell/tokenizer.h"

namespace elvarin::prose_code {

// Whether `inner`, the tokens between two quotes, expands an acronym of `paragraph`, the tokens
// of the whole paragraph (`inner` a part of it). `known` tells the words French has.
bool expands_acronym(std::span<const spell::tokenizer::Token> inner, std::span<const spell::tokenizer::Token> paragraph,
                     const KnownWord& known);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_ACRONYM_EXPANSIONS_H_
