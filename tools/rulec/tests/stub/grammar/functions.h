// Test stand-in for the rule helper library, with the argument lists of its documentation.
#ifndef RULEC_STUB_FUNCTIONS_H_
#define RULEC_STUB_FUNCTIONS_H_

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "grammar/engine.h"
#include "grammar/pattern.h"

namespace elvarin::grammar::functions {

using engine::Parser;
using pattern::Pat;
using Index = std::ptrdiff_t;
using Slice = std::optional<std::ptrdiff_t>;
using Word = std::optional<std::pair<std::ptrdiff_t, std::string>>;
using Morphs = std::shared_ptr<const std::vector<std::string>>;

class NegPattern {
 public:
  static NegPattern none();
  static NegPattern all();
  static NegPattern pat(const Pat& p);
};

struct Date {
  int year, month, day;
};

bool g_morph(const Parser&, Index, const Pat&, const NegPattern&, Slice, Slice);
bool g_morph0(const Parser&, Index, const Pat&, const NegPattern&, Slice, Slice);
bool g_morphx(const Parser&, Index, const Pat&, const NegPattern&);
bool g_morph2(const Parser&, Index, Index, std::string_view, const Pat&, const NegPattern&, bool);
bool g_morphVC(const Parser&, Index, const Pat&, const NegPattern&);
bool morph(const Parser&, const Word&, const Pat&, const NegPattern&, bool);
bool analyse(const Parser&, std::string_view, const Pat&, const NegPattern&);
bool g_value(const Parser&, Index, std::string_view, Slice, Slice);
bool g_tagbefore(const Parser&, Index, std::string_view);
bool g_tagafter(const Parser&, Index, std::string_view);
bool g_agreement(const Parser&, Index, Index, bool);
bool apposition(const Parser&, std::string_view, std::string_view);
bool has_fem_form(const Parser&, std::string_view);
bool has_mas_form(const Parser&, std::string_view);
std::optional<Date> check_date_ymd(std::string_view, std::string_view, std::string_view);
std::string_view get_day_ymd(int, int, int);
bool mb_unit(std::string_view);

bool g_select(Parser&, Index, const Pat&, const NegPattern&);
bool g_define(Parser&, Index, std::string_view);
bool g_definefrom(Parser&, Index, Slice, Slice);
bool g_addmorph(Parser&, Index, std::string_view);
bool g_rewrite(Parser&, Index, std::string_view, std::string_view);
bool g_rewrite_re(Parser&, Index, const Pat&, std::string_view);
std::string query_names_pos(const Parser&, std::string_view, std::string_view);

std::string sugg_simil(const Parser&, std::string_view, const Pat&, bool, bool);
std::string sugg_verb(const Parser&, std::string_view, std::string_view, bool);
std::string sugg_verb_impe(const Parser&, std::string_view, bool);
std::string sugg_verb_ppas(const Parser&, std::string_view, std::string_view);
std::string sugg_verb_tense(const Parser&, std::string_view, std::string_view, std::string_view);
std::string sugg_verb_mode(const Parser&, std::string_view, std::string_view, std::string_view);
std::string sugg_verb_from(const Parser&, std::string_view, std::string_view, std::string_view);
std::string sugg_verb_infi(const Parser&, std::string_view);
std::string sugg_verb_impl(const Parser&, std::string_view, std::string_view, bool,
                           const std::function<std::string()>&);
std::string sugg_mas_sing(const Parser&, std::string_view, bool);
std::string sugg_fem_sing(const Parser&, std::string_view, bool);
std::string sugg_mas_plur(const Parser&, std::string_view, bool);
std::string sugg_fem_plur(const Parser&, std::string_view, bool);
std::string sugg_sing(const Parser&, std::string_view, bool);
std::string sugg_plur(const Parser&, std::string_view, bool);
std::string switch_gender(const Parser&, std::string_view, std::optional<bool>);
std::string switch_plural(const Parser&, std::string_view);
std::string sugg_les_la(const Parser&, std::string_view);
std::string sugg_ce_or_cet(const Parser&, std::string_view);
std::string sugg_agree_from(const Parser&, std::string_view, const Morphs&);
std::string g_sugg_agree(const Parser&, Index, Index);
std::string format_number(std::string_view, bool);
std::string format_nf(std::string_view);
std::string undo_ligature(std::string_view);
std::string normalize_inclusive_writing(std::string_view);

}  // namespace elvarin::grammar::functions

#endif
