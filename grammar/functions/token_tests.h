// The condition vocabulary of the rules: tests on the tokens of the sentence being checked
// and on bare words. None changes anything, except g_morph2 with its storing flag.
//
// Token arguments are raw signed indexes into parser.tokens: a negative index counts from
// the end, then the index is clamped to the list (Parser::token_index). A slice, when its
// start is given, replaces the token's value by its characters [start, end) for the
// look-up or comparison only (pyfn::char_slice rules); without a start the whole value is
// used, even when an end is given.
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_TOKEN_TESTS_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_TOKEN_TESTS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "grammar/parser.h"
#include "grammar/functions/neg_pattern.h"
#include "grammar/functions/tables.h"
#include "grammar/pattern.h"
#include "grammar/pyfn.h"

namespace elvarin::grammar::functions {

using Slice = pyfn::Index;

// A word of the sentence text at its byte offset; a negative offset names no token.
struct Word {
  std::int64_t start = -1;
  std::string text;
};

// The token's own morphologies when set (even empty; the slice is then ignored), else the
// Lexicon's for its value or value slice, which is not stored.
bool g_morph(const Parser& parser, std::int64_t token, const Pat& pattern, const NegPattern& exclusion,
             Slice slice_start = std::nullopt, Slice slice_end = std::nullopt);
// Always the Lexicon's morphologies of the value or value slice.
bool g_morph0(const Parser& parser, std::int64_t token, const Pat& pattern, const NegPattern& exclusion,
              Slice slice_start = std::nullopt, Slice slice_end = std::nullopt);
// The morphologies of the token's multi-word unit; false without a unit.
bool g_morphx(const Parser& parser, std::int64_t token, const Pat& pattern, const NegPattern& exclusion);
// The Lexicon's morphologies of value1 + joiner + value2. When the test holds and `store`
// is set, that list becomes token1's own list.
bool g_morph2(const Parser& parser, std::int64_t token1, std::int64_t token2, std::string_view joiner,
              const Pat& pattern, const NegPattern& exclusion, bool store);
// g_morph on the verb part of a verb-pronoun value ("donne-t-il", "allez-vous-en": the
// characters before the pronouns; a value without hyphen is tested whole).
bool g_morphVC(const Parser& parser, std::int64_t token, const Pat& pattern, const NegPattern& exclusion);

// Whether a token after `token`, up to the end of the sentence, passes g_morph (« Le résultat et
// une liste de noms » has no plural verb after « et »: no second subject stands before one).
bool g_morph_after(const Parser& parser, std::int64_t token, const Pat& pattern, const NegPattern& exclusion);
// The same up to the end of the clause: the first punctuation mark or word that opens another
// clause (« que », « qui », « si », « quand », « car », « mais »…) stops the search.
bool g_morph_in_clause_after(const Parser& parser, std::int64_t token, const Pat& pattern, const NegPattern& exclusion);
// The same to the end of the sentence, leaving out each clause that « que », « qui », « dont »,
// « où » open, up to the next sign (« Si vous auriez des fichiers que vous voudriez garder,
// copiez-les »: the conditional of the relative does not call for the imparfait).
bool g_morph_outside_subordinates_after(const Parser& parser, std::int64_t token, const Pat& pattern,
                                        const NegPattern& exclusion);

// A word taken from the sentence text (a capture group, nextword1, prevword1): the own
// morphologies of the token that starts at its position when it has them, else the
// Lexicon's of its text. No word: if_no_word.
bool morph(const Parser& parser, const std::optional<Word>& word, const Pat& pattern, const NegPattern& exclusion,
           bool if_no_word);
// The Lexicon's morphologies of the word alone.
bool analyse(const Parser& parser, std::string_view word, const Pat& pattern, const NegPattern& exclusion);

// Whether "|" + value + "|" occurs in `values` ("|le|la|les|"), retried in lower case
// when the value begins in title case, and capitalised then in lower case when it is all
// upper case.
bool g_value(const Parser& parser, std::int64_t token, std::string_view values, Slice slice_start = std::nullopt,
             Slice slice_end = std::nullopt);

// The tag was set in the sentence, first on a token before this one (g_tagbefore) or last
// on a token after it (g_tagafter); both compare with the token's running number.
bool g_tagbefore(const Parser& parser, std::int64_t token, std::string_view tag);
bool g_tagafter(const Parser& parser, std::int64_t token, std::string_view tag);

// Gender and number agreement of the two tokens' morphologies (Parser::token_morph); true
// when either has none. only_with_adjective: false unless token2 has an ":A" reading or
// token1 an ":[AB]" one.
bool g_agreement(const Parser& parser, std::int64_t token1, std::int64_t token2, bool only_with_adjective = false);

// Whether word2 may follow word1 in apposition, without agreeing with it: a noun that is no
// adjective, or a noun-and-adjective word that names a value or serves in apposition
// (apposed_nouns.h).
bool apposition(const Parser& parser, std::string_view word1, std::string_view word2);

// Whether the word has a feminine (masculine) form: a lemma with feminine forms, a verb
// with a feminine (masculine) singular past participle, or a homophone recorded as such.
bool has_fem_form(const Parser& parser, std::string_view word, const Tables& tables = builtin_tables());
bool has_mas_form(const Parser& parser, std::string_view word, const Tables& tables = builtin_tables());

}  // namespace elvarin::grammar::functions

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_TOKEN_TESTS_H_
