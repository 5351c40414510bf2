// Signatures of the generated rule functions, bound by name when the rule base is loaded.
//
// Every function takes the Parser of the call first and changes nothing in it, except
// through its tokens (disambiguation, the storing morphology test). String results are new
// texts that the caller owns; the empty text means "no suggestion".
#ifndef ELVARIN_GRAMMAR_CALLBACKS_H_
#define ELVARIN_GRAMMAR_CALLBACKS_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace elvarin::grammar {

class Parser;
struct Caps;

// Condition of a graph action ("_g_cond_…"). token_offset: position in parser.tokens of
// the token before the first matched token (-1 when the match begins with "<start>");
// last_token: position of the last matched token; cond_memo: result of the previous
// condition of the same rule arc; sentence, sentence0: the working and unrewritten texts.
using GraphCondFn = bool (*)(const Parser& parser, std::int64_t token_offset, std::int64_t last_token, bool cond_memo,
                             std::string_view sentence, std::string_view sentence0);

// Disambiguation action of a graph rule ("_g_da_…"); changes tokens, result ignored.
using GraphDaFn = bool (*)(const Parser& parser, std::int64_t token_offset, std::int64_t last_token);

// Suggestion builder ("_g_sugg_…", alternatives joined by "|") or text processor ("_g_tp_…").
using GraphStrFn = std::string (*)(const Parser& parser, std::int64_t token_offset, std::int64_t last_token);

// Condition of a regular-expression action ("_c_…"); caps is the current match, its
// positions refer to the text the rule was matched in.
using RegexCondFn = bool (*)(const Parser& parser, std::string_view sentence, std::string_view sentence0,
                             const Caps& caps, bool cond_memo);

// Suggestion builder ("_s_…") or text processor ("_p_…") of a regular-expression action.
using RegexStrFn = std::string (*)(const Parser& parser, std::string_view sentence, const Caps& caps);

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_CALLBACKS_H_
