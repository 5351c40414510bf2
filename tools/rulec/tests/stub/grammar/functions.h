// Test stand-in for the rule helper library (grammar/functions.h and grammar/functions/*.h),
// with its argument lists.
#ifndef RULEC_STUB_FUNCTIONS_H_
#define RULEC_STUB_FUNCTIONS_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "grammar/parser.h"
#include "grammar/pattern.h"
#include "grammar/pyfn.h"

namespace elvarin::grammar::functions {

using Slice = pyfn::Index;

// The start is signed and begins at -1, a value no real offset can take, so an unset Word differs
// from one at offset 0. A pyfn::WordAt does not convert to it and has to be rebuilt from its
// fields.
struct Word {
  std::int64_t start = -1;
  std::string text;
};

class NegPattern {
 public:
  // The named factories make a call spell out which kind of exclusion it means, with no pattern
  // needed for the first two.
  static NegPattern none();
  static NegPattern all();
  // A Pat cannot be copied, so it comes by reference; a StaticPat binds here too, through its
  // conversion operator.
  static NegPattern pat(const Pat& exclusion);
};

struct Date {
  std::int64_t year = 0;
  std::int64_t month = 0;
  std::int64_t day = 0;
};

// An omitted bound is std::nullopt, not 0, so 0 remains usable as an explicit position. Giving one
// extra argument sets only the first bound.
bool g_morph(const Parser&, std::int64_t, const Pat&, const NegPattern&, Slice = std::nullopt, Slice = std::nullopt);
bool g_morph0(const Parser&, std::int64_t, const Pat&, const NegPattern&, Slice = std::nullopt, Slice = std::nullopt);
bool g_morphx(const Parser&, std::int64_t, const Pat&, const NegPattern&);
// The two adjacent integers have the same type, so a call that swaps them still builds.
bool g_morph2(const Parser&, std::int64_t, std::int64_t, std::string_view, const Pat&, const NegPattern&, bool);
bool g_morphVC(const Parser&, std::int64_t, const Pat&, const NegPattern&);
bool g_morph_after(const Parser&, std::int64_t, const Pat&, const NegPattern&);
bool g_morph_in_clause_after(const Parser&, std::int64_t, const Pat&, const NegPattern&);
bool g_morph_outside_subordinates_after(const Parser&, std::int64_t, const Pat&, const NegPattern&);
// Accepts an optional Word, so a caller can pass on the outcome of a search without first testing
// whether a word was found.
bool morph(const Parser&, const std::optional<Word>&, const Pat&, const NegPattern&, bool);
bool analyse(const Parser&, std::string_view, const Pat&, const NegPattern&);
bool g_value(const Parser&, std::int64_t, std::string_view, Slice = std::nullopt, Slice = std::nullopt);
bool g_tagbefore(const Parser&, std::int64_t, std::string_view);
bool g_tagafter(const Parser&, std::int64_t, std::string_view);
// The last argument converts silently from an integer: a third position passed by mistake, say 3,
// would arrive as true.
bool g_agreement(const Parser&, std::int64_t, std::int64_t, bool = false);
bool g_agreement_before(const Parser&, std::int64_t, std::int64_t, bool = false);
bool g_agreement_across_name(const Parser&, std::int64_t, std::int64_t);
bool g_subject_attribute(const Parser&, std::int64_t, std::int64_t);
bool g_subject_opens(const Parser&, std::int64_t);
bool apposition(const Parser&, std::string_view, std::string_view);
bool has_fem_form(const Parser&, std::string_view);
bool has_mas_form(const Parser&, std::string_view);
// The parts come in as text and leave as the integers get_day_ymd takes; an empty optional is
// distinct from a Date whose fields are all 0.
std::optional<Date> check_date_ymd(std::string_view, std::string_view, std::string_view);
// Returns a view, so the characters must live in storage that outlasts the call.
std::string_view get_day_ymd(std::int64_t, std::int64_t, std::int64_t);
bool mb_unit(std::string_view);

// The const Parser& does not protect the tokens: the parser holds them as shared_ptr<Token>, and
// the constness of the vector does not reach the object pointed to.
bool g_select(const Parser&, std::int64_t, const Pat&, const NegPattern&);
bool g_define(const Parser&, std::int64_t, std::string_view);
bool g_definefrom(const Parser&, std::int64_t, Slice = std::nullopt, Slice = std::nullopt);
bool g_addmorph(const Parser&, std::int64_t, std::string_view);
bool g_rewrite(const Parser&, std::int64_t, std::string_view, std::string_view);
// Needs its own name beside g_rewrite: a string literal converts equally well to std::string_view
// and to Pat, so overloads sharing one name would be ambiguous.
bool g_rewrite_re(const Parser&, std::int64_t, const Pat&, std::string_view);
std::string query_names_pos(const Parser&, std::string_view, std::string_view);

// From here on the results are owned strings, the return type of GraphStrFn and RegexStrFn, so a
// generated callback can return them directly.
std::string sugg_simil(const Parser&, std::string_view, const Pat&, bool, bool);
std::string sugg_verb(const Parser&, std::string_view, std::string_view, bool);
std::string sugg_verb_impe(const Parser&, std::string_view, bool);
std::string sugg_verb_ppas(const Parser&, std::string_view, std::string_view);
std::string sugg_ppas_subject(const Parser&, std::string_view, std::int64_t);
std::string sugg_ppas_object(const Parser&, std::string_view, std::int64_t);
std::string sugg_ppas_les(const Parser&, std::string_view, std::int64_t);
std::string sugg_ppas_avoir(const Parser&, std::string_view, std::int64_t);
std::string sugg_ppas_likely(const Parser&, std::string_view, std::int64_t);
std::string sugg_verb_tense(const Parser&, std::string_view, std::string_view, std::string_view);
std::string sugg_verb_mode(const Parser&, std::string_view, std::string_view, std::string_view);
std::string sugg_verb_from(const Parser&, std::string_view, std::string_view, std::string_view);
std::string sugg_verb_infi(const Parser&, std::string_view);
// The callback is taken by const reference, so a lambda passed here becomes a temporary that dies
// with the calling expression; the reference must not be kept. Invoking an empty std::function
// throws std::bad_function_call.
std::string sugg_verb_impl(const Parser&, std::string_view, std::string_view, bool,
                           const std::function<std::string()>&);
std::string sugg_mas_sing(const Parser&, std::string_view, bool);
std::string sugg_fem_sing(const Parser&, std::string_view, bool);
std::string sugg_mas_plur(const Parser&, std::string_view, bool);
std::string sugg_fem_plur(const Parser&, std::string_view, bool);
std::string sugg_sing(const Parser&, std::string_view, bool);
std::string sugg_plur(const Parser&, std::string_view, bool);
// Three states are possible: true, false, and the default std::nullopt, which means the caller
// said nothing.
std::string switch_gender(const Parser&, std::string_view, std::optional<bool> = std::nullopt);
std::string switch_plural(const Parser&, std::string_view);
std::string sugg_les_la(const Parser&, std::string_view);
std::string sugg_ce_or_cet(const Parser&, std::string_view);
// The span only views the caller's strings, which must stay alive during the call; a
// std::vector<std::string> converts to it.
std::string sugg_agree_from(const Parser&, std::string_view, std::span<const std::string>);
std::string g_sugg_agree(const Parser&, std::int64_t, std::int64_t);
// From here down the functions receive no Parser, so their arguments carry no tokens, options or
// lexicon.
std::string format_number(std::string_view, bool);
std::string format_nf(std::string_view);
std::string undo_ligature(std::string_view);
std::string normalize_inclusive_writing(std::string_view);
std::string lower(std::string_view);
std::string upper(std::string_view);
std::string clean_alternatives(std::string_view);

}  // namespace elvarin::grammar::functions

#endif
