// Lone letters that name the arguments of a function the paragraph documents: in « isascii()
// vérifie si c est un unsigned char » or « strspn() renvoie le nombre d'octets du segment
// initial de s constitué… », « c » and « s » are names, not « c’ » and « s’ » with their
// apostrophe lost. A paragraph is such a description when it holds a call written with its
// parentheses and no section number (« toupper() », « f(x, y) », not « dup(2) »), or when the
// same letter stands somewhere in it where French could not have elided it (« l’octet c. Si c
// est EOF », « t Supprimer le début »: before a sign, at the end, before a consonant; not
// after a number, where it is a unit; nor before an ellipsis, where it ends the alphabet, nor
// inside straight double quotes, left to the readers of code strings). Only the
// letters French elides (c, d, j, l, m, n, s, t) are taken: the others are left to the rules
// that already read lone letters as names, and « a » and « y » are French words. A capital
// of these letters opening the paragraph before a consonant (« S Taille de la fonte ») heads
// the description of an option: it is taken too.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_ARGUMENT_LETTERS_H_
#define ELVARIN_PROSE_CODE_ARGUMENT_LETTERS_H_

#include <span>
#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The letters, as Identifier spans sorted by start, given the code spans found so far (the
// calls among them); empty when the paragraph holds no such call and no such letter.
std::vector<CodeSpan> argument_letters(const Paragraph& paragraph);

// Words in lower case that name the arguments of the function such a paragraph documents (a
// call with its parentheses): the word repeated after the noun that announces it (« écrivent
// sur le flux flux indiqué », « la valeur valeur ») and the word that « de » does not elide
// before (« une copie de item », « un multiple de alignement »). Repeated function words (« le
// le ») and the French words « de » may stand before unelided by a slip (« de un », « de
// elle ») are left to the rules. Without a call, only a repeated word is taken, in a paragraph
// that opens with an error code (« EACCES … dans le chemin chemin ») or with an option or a
// command that names that word before its description (« -t heure Exécuter … à l'heure
// heure »). Identifier spans sorted by start; empty otherwise.
std::vector<CodeSpan> argument_words(const Paragraph& paragraph);

// The letter « a » where the verb « avoir » cannot be: after « un » (« Un a peut être
// utilisé »), or before « est » (« La file a est la file par défaut »). The verb stays a
// verb elsewhere (« il a peut-être », « la file a été vidée », « il le a fait », « la
// destination a sont attribut », where « son » is mistaken).
// Identifier spans sorted by start.
std::vector<CodeSpan> letter_a_names(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_ARGUMENT_LETTERS_H_
