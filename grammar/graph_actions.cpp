// The actions of graph rules, run where a match reaches an accepting node.
#include <limits>

#include "grammar/casing.h"
#include "grammar/parser.h"
#include "grammar/graph_trace.h"
#include "grammar/pyfn.h"
#include "grammar/text.h"

namespace elvarin::grammar {
namespace {

constexpr std::string_view kMerge = "\u2423";  // "␣": merge the tokens of the span

// Overflow needs two operands of the same sign, so the sign of b alone tells which limit was
// passed: the maximum plus 1 stays the maximum.
std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// Whether an immunity covers an error of `option`: "*" covers every error, a list of
// options (joined by "|") the errors of its options, and any immunity an error without
// option.
bool immune(const engine::Token& t, std::string_view option) {
  if (!t.immunity) return false;
  if (*t.immunity == "*" || option.empty()) return true;
  // Options are compared whole: "a|b" covers the option "b" but not "ab".
  for (const std::string& listed : text::split_bars(*t.immunity)) {
    if (listed == option) return true;
  }
  return false;
}

// The digits at `pos` of `text` as a number (negated after a minus sign), 0 when it does
// not fit in 64 signed bits; `end` after them.
std::int64_t read_number(std::string_view text, std::size_t pos, bool negative, std::size_t& end) {
  // 2^63 is the magnitude of the smallest 64-bit integer, one more than the largest, so those
  // digits are accepted only after a minus sign.
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
  std::uint64_t n = 0;
  bool fits = true;
  for (end = pos; end < text.size() && text[end] >= '0' && text[end] <= '9'; ++end) {
    const auto digit = static_cast<std::uint64_t>(text[end] - '0');
    // Tested before multiplying, so that n never passes kLimit: with n = 922337203685477580 a next
    // digit 8 still fits and a 9 does not. The loop goes on after an overflow, so that `end` still
    // lands after the last digit.
    if (fits && n > (kLimit - digit) / 10) fits = false;
    if (fits) n = n * 10 + digit;
  }
  if (!fits || (n == kLimit && !negative)) return 0;
  // Returned directly because 2^63 has no positive signed form to negate.
  if (n == kLimit) return std::numeric_limits<std::int64_t>::min();
  return negative ? -static_cast<std::int64_t>(n) : static_cast<std::int64_t>(n);
}

// Runs one action; the parser's data is public, the run's is here.
class ActionRun {
 public:
  ActionRun(Parser& parser, std::int64_t token_offset, std::int64_t last_token)
      : p_(parser), offset_(token_offset), last_(last_token) {}

  bool text_processor_ran() const { return ran_; }

  void perform(std::string_view id, const GraphRule& rule) {
    // With token_offset 3 and last_token 7, a stored 1 asks for token 4, 0 for token 7 and -1 for
    // token 6.
    const std::size_t s = position(rule.start), e = position(rule.end);
    switch (rule.kind) {
      case GraphActionKind::Error: error(id, rule, s, e); break;
      case GraphActionKind::Rewrite: rewrite(rule, s, e); break;
      case GraphActionKind::Disambiguate:
        if (const auto* fn = std::get_if<GraphDaFn>(&rule.what)) {
          // Built before the function runs, since the function changes the readings that are
          // reported afterwards.
          const trace::Readings before(p_, offset_, last_);
          (*fn)(p_, offset_, last_);
          before.report(p_, rule.da_key);
        }
        break;
      case GraphActionKind::Tag: tag(rule, s, e); break;
      case GraphActionKind::Immunity: immunity(rule, s, e); break;
      case GraphActionKind::MultiToken: multi_token(rule, s, e); break;
      // A guard has no effect of its own here: execute_actions stops at it when its condition
      // fails.
      case GraphActionKind::Guard:
      case GraphActionKind::None: break;
    }
  }

 private:
  // A stored token position: from token_offset when positive, from last_token otherwise.
  std::size_t position(std::int64_t k) const { return p_.token_index(saturating_add(k > 0 ? offset_ : last_, k)); }

  std::string expand(std::string_view tmpl) const { return p_.expand(tmpl, offset_, last_); }

  std::string call(GraphStrFn fn) const { return fn(p_, offset_, last_); }

  // The template is expanded before it is split, so a bar inside an inserted token value also
  // separates suggestions. "_" and an empty function result both mean an error without
  // suggestions.
  std::vector<std::string> suggestions(const GraphRule& rule) const {
    if (const auto* t = std::get_if<std::string_view>(&rule.what)) {
      if (*t == "_") return {};
      return text::split_bars(expand(*t));
    }
    if (const auto* fn = std::get_if<GraphStrFn>(&rule.what)) {
      const std::string r = call(*fn);
      if (r.empty()) return {};
      return text::split_bars(r);
    }
    return {};
  }

  std::string message(const GraphRule& rule) const {
    if (const auto* t = std::get_if<std::string_view>(&rule.message)) return expand(*t);
    if (const auto* fn = std::get_if<GraphStrFn>(&rule.message)) return call(*fn);
    return {};
  }

  // Only the first token's immunity is consulted, even when the error spans several tokens.
  void error(std::string_view id, const GraphRule& rule, std::size_t s, std::size_t e) {
    const engine::Token& first = *p_.tokens[s];
    if (immune(first, rule.option)) return;
    const engine::Token& last = *p_.tokens[e];
    // Each boundary picks one edge of its token. With tokens at 4..7 and 8..12, '<' and '>' give
    // 4..12, while any other pair of marks gives 7..8, the gap between them.
    const std::size_t a = rule.start_boundary == U'<' ? first.start : first.end;
    const std::size_t b = rule.end_boundary == U'>' ? last.end : last.start;
    const std::size_t start = p_.sentence_pos(a), end = p_.sentence_pos(b);
    // Asked before the suggestions and the message are made, so their functions run only for an
    // error that can still be reported.
    if (!p_.may_report(start, rule.priority)) return;
    std::vector<std::string> sugg = suggestions(rule);
    // Case is adapted only when the first token starts with a capital. Whether the whole span is
    // in capitals is then read from the sentence with a and b, not with the converted positions
    // that the error carries.
    if (rule.flag && !sugg.empty() && engine::first_is_upper(*first.value)) {
      sugg = engine::apply_case(std::move(sugg), pyfn::py_isupper(pyfn::byte_slice(*p_.sentence, a, b)));
    }
    GrammarError err{std::string(rule.line_id),
                     std::string(id),
                     std::string(Rules::error_type(rule.option)),
                     message(rule),
                     std::move(sugg),
                     std::string(rule.url),
                     start,
                     end,
                     p_.rules().finding_kind(Rules::error_type(rule.option))};
    p_.report(std::move(err), rule.priority);
    trace::error_reported(p_, id, start, end);
  }

  // The tokens s..e in the token list.
  template <class F>
  void each_token(std::size_t s, std::size_t e, F&& f) {
    // An end past the list stops at the last token, and s > e visits nothing.
    for (std::size_t i = s; i <= e && i < p_.tokens.size(); ++i) f(*p_.tokens[i]);
  }

  void rewrite(const GraphRule& rule, std::size_t s, std::size_t e) {
    // Set even when the rewrite then leaves the tokens as they are, for instance on a wrong number
    // of pieces.
    ran_ = true;
    std::string r;
    if (const auto* t = std::get_if<std::string_view>(&rule.what)) {
      // Rewrites only mark tokens, through new_value, to_remove or the merge fields. The list
      // keeps its length, so token positions stay valid for the actions that follow.
      if (*t == "_") return each_token(s, e, [](engine::Token& tok) { tok.new_value.emplace(1, '_'); });
      if (*t == "*") return each_token(s, e, [](engine::Token& tok) { tok.to_remove = true; });
      if (t->starts_with(kMerge)) {
        engine::Token& target = *p_.tokens[s];
        target.merge_until = e;
        if (*t != kMerge) {
          std::string x = expand(*t);
          // The mark is literal text, so it survives expansion and is cut off here. "␣\1-\2" on
          // the values "peut" and "être" leaves the merge text "peut-être"; the mark alone sets no
          // merge text.
          target.merge_text = x.starts_with(kMerge) ? x.substr(kMerge.size()) : std::move(x);
        }
        return;
      }
      r = expand(*t);
    } else if (const auto* fn = std::get_if<GraphStrFn>(&rule.what)) {
      r = call(*fn);
    } else {
      return;
    }
    // The first token decides for the whole span: when it starts with a capital and the flag is
    // set, each piece written gets a capital.
    const bool capital = rule.flag && engine::first_is_upper(*p_.tokens[s]->value);
    const auto fitted = [&](std::string v) { return capital ? engine::upper_first(v) : v; };
    // A single token takes the text whole, without splitting at bars.
    if (s == e) {
      p_.tokens[s]->new_value = fitted(std::move(r));
      return;
    }
    // Must come before the subtraction below, which is unsigned and would wrap.
    if (s > e) return;
    std::vector<std::string> pieces = text::split_bars(r);
    // One piece per token, or nothing changes. "a|*|b" on tokens 4 to 6 rewrites 4 and 6 and marks
    // 5 for removal.
    if (pieces.size() != e - s + 1) return;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      engine::Token& tok = *p_.tokens[s + k];
      if (pieces[k].empty() || pieces[k] == "*") {
        tok.to_remove = true;
      } else {
        tok.new_value = fitted(std::move(pieces[k]));
      }
    }
  }

  void tag(const GraphRule& rule, std::size_t s, std::size_t e) {
    const auto* t = std::get_if<std::string_view>(&rule.what);
    const std::string_view tags = t ? *t : std::string_view();
    each_token(s, e, [&](engine::Token& tok) { tok.add_tags(tags); });
    trace::tags_set(p_, tags, s, e);
    for (std::string& name : text::split_bars(tags)) {
      // The parser keeps one span per tag name, widened at each use: a tag set on 2..3 and later
      // on 5..6 is recorded as 2..6.
      const auto [it, made] = p_.tags.try_emplace(std::move(name), s, e);
      if (!made) it->second = {std::min(it->second.first, s), std::max(it->second.second, e)};
    }
  }

  void immunity(const GraphRule& rule, std::size_t s, std::size_t e) {
    const auto* t = std::get_if<std::string_view>(&rule.what);
    // Without names the immunity is "*", against every error. The tokens of the span share this
    // one string.
    const engine::SharedStr names = engine::make_shared_str(t && !t->empty() ? *t : "*");
    trace::immunity_set(p_, *names, s, e);
    each_token(s, e, [&](engine::Token& tok) {
      tok.immunity = names;
      // The immunity itself only stops errors tried later, so one already reported has to be
      // withdrawn, by the same kind of position that error() reports under.
      p_.withdraw(p_.sentence_pos(tok.start));
    });
  }

  void multi_token(const GraphRule& rule, std::size_t s, std::size_t e) {
    const auto* t = std::get_if<std::string_view>(&rule.what);
    // The first and last tokens share this unit and point at each other by index; tokens between
    // them are not touched. When s equals e, one token holds both links.
    auto unit = std::make_shared<engine::MultiToken>();
    unit->morph =
        std::make_shared<const lexicon::MorphList>(t && !t->empty() ? text::split_bars(*t) : lexicon::MorphList{":HM"});
    trace::unit_made(p_, t && !t->empty() ? *t : ":HM", s, e);
    unit->start = s;
    unit->end = e;
    engine::Token& first = *p_.tokens[s];
    engine::Token& last = *p_.tokens[e];
    first.multi_end = last.index;
    first.multi_token = unit;
    last.multi_start = first.index;
    last.multi_token = unit;
  }

  Parser& p_;
  const std::int64_t offset_;
  const std::int64_t last_;
  bool ran_ = false;
};

}  // namespace

// Runs the actions of each matched rule line in order and returns whether a rewrite was among
// them. An option that is off skips its action without touching memo, so a guard that is off stops
// nothing.
bool Parser::execute_actions(const Graph& graph, std::span<const TextArc> rule_arcs, std::int64_t token_offset,
                             std::int64_t last_token) {
  ActionRun run(*this, token_offset, last_token);
  for (const TextArc& arc : rule_arcs) {
    if (arc.target >= graph.size()) continue;
    trace::rule_matched(*this, arc.text, token_offset, last_token);
    // Tells a condition whether the last action considered in this node went ahead. It starts
    // false for each arc, turns true before an action is performed and false when a condition
    // fails.
    bool memo = false;
    const GraphNode& node = graph.node(arc.target);
    const std::span<const std::string_view> ids = Graph::arcs(node.action_ids);
    const std::span<const GraphRule* const> bound = Graph::actions(node);
    // Identifiers and bound actions have the same order and count, so one index serves both.
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const std::string_view id = ids[i];
      const GraphRule* rule = bound[i];
      if (rule == nullptr) continue;
      if (!rule->option.empty() && !rule_option(rule->option)) continue;
      if (rule->cond != nullptr) {
        const bool holds = rule->cond(*this, token_offset, last_token, memo, *sentence, *sentence0);
        trace::condition(*this, rule->cond_key, id, holds);
        if (!holds) {
          // Leaves this node's actions only; the next rule arc still runs.
          if (rule->kind == GraphActionKind::Guard) break;
          memo = false;
          continue;
        }
      }
      memo = true;
      run.perform(id, *rule);
    }
  }
  return run.text_processor_ran();
}

std::string Parser::expand(std::string_view tmpl, std::int64_t token_offset, std::int64_t last_token) const {
  if (tmpl.find('\\') == std::string_view::npos) return std::string(tmpl);
  // One pass: each reference is read whole ("\12" is token 12) and the inserted values
  // are never read again.
  std::string out;
  std::size_t i = 0;
  while (i < tmpl.size()) {
    if (tmpl[i] != '\\') {
      out.push_back(tmpl[i++]);
      continue;
    }
    const bool minus = i + 1 < tmpl.size() && tmpl[i + 1] == '-';
    const std::size_t digits = i + 1 + (minus ? 1 : 0);
    // A backslash without a number after it is ordinary text and is copied.
    if (digits >= tmpl.size() || tmpl[digits] < '0' || tmpl[digits] > '9') {
      out.push_back(tmpl[i++]);
      continue;
    }
    std::size_t end = digits;
    const std::int64_t k = read_number(tmpl, digits, minus, end);
    // With token_offset 3 and last_token 7, "\1" is token 4, "\-1" token 7 and "\-2" token 6. This
    // differs from the stored positions of an action, where 0 is the last token and -1 the one
    // before it.
    const std::int64_t at = minus ? saturating_add(saturating_add(last_token, 1), k) : saturating_add(token_offset, k);
    out += *tokens[token_index(at)]->value;
    i = end;
  }
  return out;
}

}  // namespace elvarin::grammar
