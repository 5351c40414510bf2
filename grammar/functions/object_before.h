// The direct object placed before « avoir », read back from the auxiliary, for the past
// participle that must agree with it (« les photos de vacances que j’ai prises », « les
// mesures que le ministre de la Santé a annoncées »).
//
// Pure reading of the parser's tokens and their morphologies: nothing is changed, nothing
// fails. Thread safety: as the Parser given (one check, one thread).
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_OBJECT_BEFORE_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_OBJECT_BEFORE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "grammar/parser.h"
#include "grammar/functions/tables.h"

namespace elvarin::grammar::functions {

// ":m:s", ":f:s", ":m:p" or ":f:p": the gender and number of the antecedent of the relative
// « que » whose clause has its form of « avoir » at token index `auxiliary` (a raw signed
// index). Read back from the auxiliary: « ne », indirect object pronouns (« m’ », « lui »,
// « nous » when it is not the subject), the subject (a personal pronoun or a noun phrase
// with its complements; none when it follows the participle, « qu’a annoncées le
// ministre »), « que », a superlative (« les plus récents »), then the noun phrase before
// it. Its antecedent is the last noun, past complements without determiner (« les fichiers
// de configuration »); a pronoun (« celles que ») gives its own. Without « que », « l’ »
// between a subject pronoun and the auxiliary gives the singular noun phrase that opens the
// sentence before a comma (« Cette lettre, je l’ai écrite »), not a noun of time. Empty when no such clause is read,
// and where the antecedent is in doubt: a complement with its determiner (« la liste des fichiers que ») or after a
// noun of quantity (« le nombre de pages que ») that does not agree with the noun it completes, a noun of time or one
// that takes a clause (« les heures que », « l’idée que »), a comparison (« plus de pages que », « les mêmes options
// que »).
std::string object_gender_number(const Parser& parser, std::int64_t auxiliary);

// The past participle of `word` agreed with that antecedent (sugg_verb_ppas), or the empty
// text when it is not read or `word` already agrees (« pris » for a masculine plural).
// Where two nouns may be the antecedent and neither agrees in the masculine singular (« les
// vignettes des documents que », « les données de la mise en page que »), both agreements,
// the nearest noun's first; not after a noun of quantity (« la moitié des maisons que »)
// unless both are plural. After « et » (« le devis et les photos que »), the last noun's
// agreement, then the masculine plural of both; nothing when the last noun is masculine singular.
std::string sugg_ppas_object(const Parser& parser, std::string_view word, std::int64_t auxiliary,
                             const Tables& tables = builtin_tables());

// The plural past participles of `word` after the object pronoun « les » at token `les`
// (« après les avoir installés »): the gender of the nearest plural noun before it first
// (within 16 words), the masculine when none is read, then the other gender. Empty when
// `word` already is that plural.
std::string sugg_ppas_les(const Parser& parser, std::string_view word, std::int64_t les,
                          const Tables& tables = builtin_tables());

// The past participle after the form of « avoir » at token `auxiliary`, for `word` written
// in its place (an infinitive, « que vous avez signaler »): agreed with « les » right before
// the auxiliary (sugg_ppas_les) or with the antecedent of « que » (sugg_ppas_object), else
// the masculine singular.
std::string sugg_ppas_avoir(const Parser& parser, std::string_view word, std::int64_t auxiliary,
                            const Tables& tables = builtin_tables());

}  // namespace elvarin::grammar::functions

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_OBJECT_BEFORE_H_
