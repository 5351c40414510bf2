// Suggestions of another form of a verb: another person, tense or mood, a past
// participle, the infinitive, the imperative, or a model verb in the word's tenses.
//
// Codes are compared as bytes: tenses ":Y" ":P" ":Q" ":Ip" ":Iq" ":Is" ":If" ":K" ":Sp"
// ":Sq" ":E", persons ":1s" ":2s" ":3s" ":1p" ":2p" ":3p" ":1ś", participles ":m:s" ":m:p"
// ":f:s" ":f:p". Each suggestion returns its alternatives joined by "|" in the order found
// (empty alternatives left out), or the empty text. `compound` marks a verb-pronoun
// compound ("donne-le-moi"): the verb part is conjugated and each form rejoined to the
// pronouns.
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_VERBS_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_VERBS_H_

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "grammar/parser.h"
#include "grammar/functions/tables.h"
#include "grammar/morphapi.h"

namespace elvarin::grammar::functions {

// (verb part, pronoun suffix): "mange-t-il" gives ("mange", "-t-il"), "donne-le-moi"
// ("donne", "-le-moi"); a word without hyphen is cut before its last character.
std::pair<std::string, std::string> split_verb(std::string_view word);
// A form glued back to its suffix: "met" + "-t-il" gives "met-il", "va" + "-y" "vas-y",
// "mange" + "-il" "mange-t-il".
std::string join_verb_and_suffix(std::string_view form, std::string_view suffix);
// The pattern whose group 1 is the first tense code after the lemma field ">" + stem + "/"
// of a morphology; the stem is matched literally. Compiled once per stem and process.
morphapi::PatRef tense_regex_for_stem(std::string_view stem);

// The verbs of `word` in the tenses its morphologies carry, for `person`.
std::string sugg_verb(const Parser& parser, std::string_view word, std::string_view person, bool compound,
                      const Tables& tables = builtin_tables());
// sugg_verb followed by the text of `step`, called once after the verb forms and added as
// one element when not empty.
std::string sugg_verb_impl(const Parser& parser, std::string_view word, std::string_view person, bool compound,
                           const std::function<std::string()>& step, const Tables& tables = builtin_tables());
// Past participles: ":m:s" ":m:p" ":f:s" ":f:p" that form (else the masculine singular),
// ":s" both singulars, ":p" both plurals, "" all four, anything else the masculine
// singular.
std::string sugg_verb_ppas(const Parser& parser, std::string_view word, std::string_view gender_number,
                           const Tables& tables = builtin_tables());
// The verbs of `word` in `tense` and `person`.
std::string sugg_verb_tense(const Parser& parser, std::string_view word, std::string_view tense,
                            std::string_view person, const Tables& tables = builtin_tables());
// The verbs of `word` in the tenses of mood ":I" or ":S" (a longer code names one tense)
// for the person of `subject` (a pronoun, or a person code passed through).
std::string sugg_verb_mode(const Parser& parser, std::string_view word, std::string_view mode, std::string_view subject,
                           const Tables& tables = builtin_tables());
// The lemmas of `word` that are verbs (infinitives), in the Lexicon's order.
std::string sugg_verb_infi(const Parser& parser, std::string_view word, const Tables& tables = builtin_tables());
// Imperative forms (":2s", ":1p", ":2p") of the verbs of `word`; duplicates kept.
std::string sugg_verb_impe(const Parser& parser, std::string_view word, bool compound,
                           const Tables& tables = builtin_tables());
// `infinitive` in the tenses of the morphologies of `word`, for `person` or, when it is
// empty, for each person those morphologies carry.
std::string sugg_verb_from(const Parser& parser, std::string_view infinitive, std::string_view word,
                           std::string_view person, const Tables& tables = builtin_tables());

}  // namespace elvarin::grammar::functions

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_VERBS_H_
