// Agreement across a noun complement: « le retour à la ligne manuel », « une boîte de dialogue
// dans laquelle ». The adjective or pronoun may agree with the noun the complement follows
// rather than with the complement's own noun; an agreement rule keeps quiet then, since the
// word it agrees with is uncertain.
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_COMPLEMENT_HEAD_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_COMPLEMENT_HEAD_H_

#include <cstdint>

#include "grammar/parser.h"

namespace elvarin::grammar::functions {

// Whether `word` (raw token index, as the other token tests take) agrees in gender and number
// with the noun just before the complement that starts at `first`, or with the noun before
// that one when it is itself a complement's noun. One adjective between that agrees with it is
// passed over, and so is a word that is both noun and adjective after a noun it agrees with
// whose group a determiner opens (« un bogue critique pour la publication »). A noun of either
// gender takes the gender of its determiner, agrees in number alone after « les » or « l’ »,
// and tells nothing without one. `first` is the complement's definite article, or its noun.
// The complement opens with « de », « à », « en », « pour », « sur », « par » or a contracted
// article (« du », « des », « au », « aux »); before a participle, « un » and « une » open one
// too, after a noun that has its own determiner (« les informations sur un lien symbolique
// trouvées »). across_gender: only when the complement's own noun and `word` differ in gender
// (« l’utilisation interactives » stays a fault of number). False when no such complement is
// there. Reads only; thread safe as the parser is.
bool g_agreement_before(const Parser& parser, std::int64_t first, std::int64_t word, bool across_gender = false);

// Whether `word` agrees with the noun that an interface name follows, the group that starts at
// `first` being inside that name or its complement: the name opens with a capitalised word, at
// most a few words before `first` and with no punctuation between, right after a lower-case
// noun that a determiner opens (« le bouton Toute la journée situé », « l’option Utiliser un
// vrai dossier correspondante », « le menu Options des fichiers situé »). Such a word goes with
// the noun of the interface rather than with a noun of its name. Reads only; thread safe as
// the parser is.
bool g_agreement_across_name(const Parser& parser, std::int64_t first, std::int64_t word);

}  // namespace elvarin::grammar::functions

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_COMPLEMENT_HEAD_H_
