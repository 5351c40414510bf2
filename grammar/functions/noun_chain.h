// Noun phrases read back from a token of the sentence: what each word may be (from all its
// morphologies) and the chain of determiners, nouns, adjectives and linking prepositions
// that ends before a token. The readers of the subject of a verb and of the direct object
// placed before « avoir » share them.
//
// Pure reading of the parser's tokens: nothing is changed, nothing fails. Indexes are
// positions in Parser::tokens (0 is "<start>"). Thread safety: as the Parser given.
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_NOUN_CHAIN_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_NOUN_CHAIN_H_

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/parser.h"

namespace elvarin::grammar::functions::chain {

// What a token may be, from all its morphologies. Genders are 'm', 'f', 'e' (both),
// numbers 's', 'p', 'i' (both); 0 when no reading tells.
struct Word {
  std::string value;     // lower case
  bool word = false;     // a token of kind WORD or WORDELD (« d’ »)
  bool capital = false;  // written with a capital first
  bool known = false;
  bool noun = false, det = false, prep = false, adjective = false, finite = false, present = false;
  bool infinitive = false;
  bool adverb_only = false;
  char noun_gender = 0, noun_number = 0, det_gender = 0, det_number = 0, verb_number = 0;
  char adjective_gender = 0;  // of the adjective and participle readings
};

// The tags of a morphology: ">lemme/:N:f:s/*" gives ":N:f:s" (a view into `morph`).
std::string_view tags_of(std::string_view morph);

// The Word of token `i`.
Word word_at(const Parser& parser, std::size_t i);

// Whether one of the readings of token `i` whose tags start with `tags` (":N", ":V") has one
// of these lemmas.
bool lemma_among(const Parser& parser, std::size_t i, std::string_view tags,
                 std::initializer_list<std::string_view> lemmas);

// Whether `value` is one of `words`.
bool listed(std::string_view value, std::initializer_list<std::string_view> words);
// « ne », « pas », « plus »… or a word that reads only as an adverb.
bool negation(const Word& w);
// A conjunctive object pronoun (« le », « lui », « en »…).
bool object_pronoun(const Word& w);

// A noun of a chain, with what its gender and number come from.
struct Noun {
  std::size_t index = 0;
  bool complement = false;  // introduced by a preposition
  bool determined = false;  // with a determiner (« de la page », « des fichiers »), not « de configuration »
  char gender = 0, number = 0, det_gender = 0, det_number = 0;
  // Of the adjectives around it (« les nouvelles pages »), read where noun and determiner
  // tell no gender.
  char adjective_gender = 0;
};

// Reads the chain of noun phrases ending before token `end`: determiners, nouns,
// adjectives and participles, linking prepositions and present participles. `start` is
// set to the index of its first token.
std::vector<Noun> chain_before(const Parser& parser, std::size_t end, std::size_t& start);

// The number the determiner tells, else the noun's.
char number_of(const Noun& n);
// ":m:s", ":f:p"…: the noun's gender (or its determiner's, or its adjectives'; masculine
// for an epicene plural none of them tells) with `number`; empty when not known.
std::string agreed(const Noun& n, char number);
// The gender and number a pronoun that can head a noun phrase carries (« chacune de ces
// sources », « celle qui », « celles que »), or the empty text.
std::string_view pronoun_gender_number(std::string_view value);
// 'm' or 'f' as the noun, its determiner or its adjectives tell, else 0.
char gender_of(const Noun& n);

}  // namespace elvarin::grammar::functions::chain

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_NOUN_CHAIN_H_
