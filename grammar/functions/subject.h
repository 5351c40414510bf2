// The subject of a form of « être » read back from the verb, for the participle that must
// agree with it (« Les propriétés d'un point d'arrêt sont présentées »).
//
// Pure reading of the parser's tokens and their morphologies: nothing is changed, nothing
// fails. Thread safety: as the Parser given (one check, one thread).
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_SUBJECT_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_SUBJECT_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "grammar/parser.h"
#include "grammar/functions/tables.h"

namespace elvarin::grammar::functions {

// ":m:s", ":f:s", ":m:p" or ":f:p": the gender and number of the subject of the verb at
// token index `verb` (a raw signed index, as the other token helpers take). The subject is
// the noun phrase before the verb, across « ne », adverbs, object pronouns, a modal or
// auxiliary verb and a relative « qui »; its head is the first noun not introduced by a
// preposition (« la taille de la page »), or the noun before « qui » or before a present
// participle (« les fichiers pouvant être »). The number of the conjugated verb, when
// there is one, must match; a quantity noun (« la plupart des ») gives way to its
// complement. When only complements come before (« chacune de ces sources », « celle
// qui »), a pronoun that heads them gives its gender and number. Empty when no such noun
// or pronoun is found, or its gender is not known.
std::string subject_gender_number(const Parser& parser, std::int64_t verb);

// The past participle of `word` agreed with that subject (sugg_verb_ppas), or the empty
// text when the subject is not found.
std::string sugg_ppas_subject(const Parser& parser, std::string_view word, std::int64_t verb,
                              const Tables& tables = builtin_tables());

// The noun phrase that opens its clause and ends right before token `token` (« Si la taille de
// la page | et »): it starts with its determiner, at the start of the sentence or after a
// conjunction that opens a clause (« que », « si », « quand », « lorsque », « mais », « car »,
// « où », « dont »…) or, when `after_punctuation`, after a punctuation mark; no conjugated verb
// stands inside it. The gender and number of its head, as subject_gender_number gives them
// (":f:s"…), or the empty text when the words before are no such phrase.
std::string clause_subject_gender_number(const Parser& parser, std::int64_t token, bool after_punctuation);

// Whether such a phrase ends before `token`, in the singular, and `attribute` has an adjective
// or participle reading of its gender and number (« La taille de la page | et | réduite »).
bool g_subject_attribute(const Parser& parser, std::int64_t token, std::int64_t attribute);
// Whether such a phrase, opening the sentence or a clause after a conjunction (not a
// punctuation mark), ends before `token` in the singular.
bool g_subject_opens(const Parser& parser, std::int64_t token);

}  // namespace elvarin::grammar::functions

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_SUBJECT_H_
