// Suggestions of another gender or number of a word, for the agreement rules.
//
// Each returns its alternatives joined by "|" in the order found (empty alternatives left
// out), or the empty text. Candidates built by ending rules are kept only when the
// Lexicon accepts them. A builder that adds another builder's text adds it as one element
// of its set, so duplicates are removed element by element.
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_GENDER_NUMBER_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_GENDER_NUMBER_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "grammar/parser.h"
#include "grammar/functions/tables.h"

namespace elvarin::grammar::functions {

// Singular forms of a plural word ("chevaux": "cheval"); the word itself when nothing is
// found and offer_self is set. Duplicates are kept.
std::string sugg_sing(const Parser& parser, std::string_view word, bool offer_self);
// Plural forms of a singular word, then its irregular plurals; the word itself when
// nothing is found, offer_self is set and it ends in s or x. Duplicates are kept.
std::string sugg_plur(const Parser& parser, std::string_view word, bool offer_self,
                      const Tables& tables = builtin_tables());

// Forms in one gender and number, built from each of the word's morphologies: the past
// participle of a verb, the singular or plural forms of a word of that gender (or
// epicene), the forms of the gender table; with_homophones adds the homophones recorded
// in that gender and number.
std::string sugg_fem_sing(const Parser& parser, std::string_view word, bool with_homophones,
                          const Tables& tables = builtin_tables());
std::string sugg_fem_plur(const Parser& parser, std::string_view word, bool with_homophones,
                          const Tables& tables = builtin_tables());
std::string sugg_mas_sing(const Parser& parser, std::string_view word, bool with_homophones,
                          const Tables& tables = builtin_tables());
std::string sugg_mas_plur(const Parser& parser, std::string_view word, bool with_homophones,
                          const Tables& tables = builtin_tables());

// Forms of the other gender: plural ones for true, singular ones for false, and in the
// number of each morphology when absent.
std::string switch_gender(const Parser& parser, std::string_view word, std::optional<bool> plural = std::nullopt,
                          const Tables& tables = builtin_tables());
// Forms of the other number.
std::string switch_plural(const Parser& parser, std::string_view word, const Tables& tables = builtin_tables());

// The word's forms in the gender and number that `morphs` carry (cregex::get_gender_number);
// the word itself for an epicene invariable model, the empty text without gender.
std::string sugg_agree_from(const Parser& parser, std::string_view word, std::span<const std::string> morphs,
                            const Tables& tables = builtin_tables());
// sugg_agree_from of the value of token `target` with the morphologies of token `model`
// (Parser::token_morph); raw token indexes.
std::string g_sugg_agree(const Parser& parser, std::int64_t target, std::int64_t model,
                         const Tables& tables = builtin_tables());

// "les|la" when the word has a plural reading, else "la".
std::string sugg_les_la(const Parser& parser, std::string_view word);
// The demonstrative before `word`: "cet" before a vowel (œ included: "cet œil"),
// "ce|cet" before h, else "ce".
std::string sugg_ce_or_cet(const Parser& parser, std::string_view word);
// The tag of a noun group of two coordinated words: ":N:m:p" when either is masculine,
// else ":N:f:p" when either is feminine, else ":N:e:p" (also when either is unknown).
std::string query_names_pos(const Parser& parser, std::string_view word1, std::string_view word2);

}  // namespace elvarin::grammar::functions

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_GENDER_NUMBER_H_
