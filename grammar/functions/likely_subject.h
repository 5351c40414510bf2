// A likely gender and number for a participle after « être » whose subject the careful
// reader (`sugg_ppas_subject`) leaves in doubt: the head of the noun phrase just before the
// verb group, across an aside between commas (« La réunion, prévue depuis un mois, est »),
// two noun phrases joined by « et » (a plural), the subject inverted after « où », « que »…
// and the word after the verb (« Où sont ranger les verres »), else « il », « elle »,
// « ils », « elles », else the nearest noun with its determiner that has the verb's number. Only orders suggestions of
// a finding already made: it never decides whether there is an error.
//
// Pure reading of the parser's tokens and their morphologies: nothing is changed, nothing
// fails. Thread safety: as the Parser given (one check, one thread).
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_LIKELY_SUBJECT_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_LIKELY_SUBJECT_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "grammar/parser.h"
#include "grammar/functions/tables.h"

namespace elvarin::grammar::functions {

// ":m:s", ":f:p"…: the likely subject of the form of « être » at token `verb` (a raw signed
// index), read back past a modal verb, « ne … pas » and adverbs (« ne peut pas être »); its
// number must be the conjugated verb's when one is read. Empty when nothing is read.
std::string likely_subject_gender_number(const Parser& parser, std::int64_t verb);

// The participle of `word` agreed with that likely subject, then the participle of the
// other gender with the same number (« annulée|annulé »). Empty when nothing is read.
std::string sugg_ppas_likely(const Parser& parser, std::string_view word, std::int64_t verb,
                             const Tables& tables = builtin_tables());

}  // namespace elvarin::grammar::functions

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_LIKELY_SUBJECT_H_
