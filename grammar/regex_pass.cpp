// The group loop of a pass and its regular-expression rules.
//
// Each rule is matched once over the working text; its matches are then processed in
// order against that snapshot, the positions of later matches adjusted by the length
// changes of this rule's rewrites, instead of matching again after every rewrite.
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "common/case_map.h"
#include "common/fatal.h"
#include "common/regex.h"
#include "common/utf8.h"
#include "grammar/casing.h"
#include "grammar/parser.h"
#include "grammar/graph_trace.h"
#include "grammar/pyfn.h"
#include "grammar/text.h"

namespace elvarin::grammar {
namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

// (position in the rule's snapshot, length change) of one rewrite.
struct Shift {
  std::size_t at = 0;
  std::int64_t delta = 0;
};

// `r` followed by spaces up to `chars` characters; never shortened.
std::string pad_chars(std::string r, std::size_t chars) {
  const std::size_t have = utf8::count_chars(r);
  if (have < chars) r.append(chars - have, ' ');
  return r;
}

class RegexPass {
 public:
  RegexPass(Parser& parser, std::string working, std::string_view original_text, bool is_paragraph, std::size_t offset)
      : p_(parser),
        working_(std::move(working)),
        original_text_(original_text),
        narrow_(working_),
        narrow0_(original_text_),
        is_paragraph_(is_paragraph),
        offset_(offset) {}

  void run(std::span<const RuleGroup> groups) {
    for (const RuleGroup& group : groups) {
      std::visit(Overloaded{[&](const RegexGroup& g) { regex_group(g); }, [&](const GraphGroup& g) { graph_group(g); }},
                 group);
    }
    if (is_paragraph_) {
      p_.text = std::move(working_);  // the paragraph pass was given p_.text itself
    } else if (changed_) {
      p_.sentence = engine::make_shared_str(working_);
    }
  }

 private:
  std::optional<PosMap>& pass_map() { return is_paragraph_ ? p_.text_map : p_.sentence_map; }

  // A position of the working text in the paragraph given to the check.
  std::size_t paragraph_pos(std::size_t p) const {
    return is_paragraph_ ? map_pos(p_.text_map, p + offset_) : p_.sentence_pos(p);
  }

  // A position of the rule's snapshot in the current working text.
  std::size_t adjust(std::size_t p) const {
    std::int64_t q = static_cast<std::int64_t>(p);
    for (const Shift& s : shifts_) {
      if (s.at <= p) q += s.delta;
    }
    return q < 0 ? 0 : static_cast<std::size_t>(q);
  }

  void regex_group(const RegexGroup& group) {
    if (!group.option.empty() && !p_.rule_option(group.option)) return;
    for (const RegexRule& rule : group.rules) run_rule(rule);
  }

  void graph_group(const GraphGroup& group) {
    if (is_paragraph_) return;  // graphs read sentence tokens
    if (changed_) {
      p_.sentence = engine::make_shared_str(working_);
      p_.update(Parser::tokenize(p_.lexicon(), *p_.sentence));
      changed_ = false;
    }
    for (const auto& [name, line_id] : group.graphs) {
      const auto off = p_.options.find(name);
      if (off != p_.options.end() && !off->second) continue;
      const Graph* graph = p_.rules().graph(name);
      if (graph == nullptr) {
        // The loader checks every graph name of the groups; this is a broken rule base.
        die_on_corrupt_data("base de règles embarquée", fmt::format("graphe inconnu « {} »", name));
      }
      trace::graph_start(p_, name);
      p_.parse_graph(*graph);
      // Most graphs rewrite nothing: the text and its mark then stay as they are.
      if (*p_.sentence != working_) {
        working_ = *p_.sentence;
        narrow_.reset(working_);
      }
    }
  }

  static bool has_rewrite(const RegexRule& rule) {
    for (const RegexAction& a : rule.actions) {
      if (a.kind == RegexActionKind::Rewrite) return true;
    }
    return false;
  }

  void run_rule(const RegexRule& rule) {
    std::vector<Caps> matches = rule.pattern->find_iter(working_);
    if (matches.empty()) return;
    if (engine::debug_enabled()) {
      std::fputs(
          fmt::format("REGEX {} ({}) : {} correspondance(s)\n", rule.rule_id, rule.line_id, matches.size()).c_str(),
          stderr);
    }
    // Rewrites change the working text while its matches are processed: they then read
    // a snapshot (same offsets), taken only when the rule can rewrite.
    std::string snapshot;
    if (has_rewrite(rule)) {
      snapshot = working_;
      for (Caps& m : matches) m.text = snapshot;
    }
    shifts_.clear();
    for (const Caps& m : matches) run_actions(rule, m);
  }

  void run_actions(const RegexRule& rule, const Caps& m) {
    bool memo = false;
    for (const RegexAction& action : rule.actions) {
      if (action.cond != nullptr && !action.cond(p_, working_, original_text_, m, memo)) {
        if (action.kind == RegexActionKind::Guard) return;
        memo = false;
        continue;
      }
      memo = true;
      if (action.kind == RegexActionKind::Error) {
        if (m.took_part(action.group)) record_error(rule, action, m);
      } else if (action.kind == RegexActionKind::Rewrite) {
        rewrite(rule, action, m);
      }
    }
  }

  std::vector<std::string> suggestions(const RegexAction& action, const Caps& m) const {
    if (const auto* fn = std::get_if<RegexStrFn>(&action.what)) {
      const std::string s = (*fn)(p_, working_, m);
      if (s.empty()) return {};
      return text::split_bars(s);
    }
    const std::string_view tmpl = std::get<std::string_view>(action.what);
    // "_" and the empty text (a rule written without suggestion) give none.
    if (tmpl.empty() || tmpl == "_") return {};
    return text::split_bars(m.expand(tmpl));
  }

  std::string message(const RegexAction& action, const Caps& m) const {
    if (const auto* fn = std::get_if<RegexStrFn>(&action.message)) return (*fn)(p_, working_, m);
    return m.expand(std::get<std::string_view>(action.message));
  }

  void record_error(const RegexRule& rule, const RegexAction& action, const Caps& m) {
    const std::size_t g = action.group;
    const std::size_t key = paragraph_pos(adjust(m.start(g)));
    if (!p_.may_report(key, rule.priority)) return;
    std::vector<std::string> sugg = suggestions(action, m);
    const std::string_view matched = m.group(g);
    if (rule.case_insensitive && !sugg.empty() && engine::first_is_upper(matched)) {
      sugg = engine::apply_case(std::move(sugg), pyfn::py_isupper(matched));
    }
    GrammarError error{std::string(rule.line_id),
                       std::string(rule.rule_id),
                       std::string(Rules::error_type(rule.option)),
                       message(action, m),
                       std::move(sugg),
                       std::string(action.url),
                       key,
                       paragraph_pos(adjust(m.end(g))),
                       p_.rules().finding_kind(Rules::error_type(rule.option))};
    p_.report(std::move(error), rule.priority);
  }

  // The new text of group g, or nullopt when the working text stays as it is.
  std::optional<std::string> replacement(const RegexRule& rule, const RegexAction& action, const Caps& m,
                                         std::size_t n_bytes, std::size_t n_chars) const {
    if (const auto* fn = std::get_if<RegexStrFn>(&action.what)) {
      std::string r = (*fn)(p_, working_, m);
      if (rule.case_insensitive && engine::first_is_upper(m.group(action.group)))
        r = case_map::upper_first_lower_rest(r);
      return pad_chars(std::move(r), n_chars);
    }
    const std::string_view tmpl = std::get<std::string_view>(action.what);
    if (tmpl.empty()) return std::nullopt;  // a rewrite written without replacement
    if (tmpl == "*") return std::string(n_bytes, ' ');
    if (tmpl == "@") return std::string(n_bytes, '@');
    if (tmpl == "_") return std::string(n_bytes, '_');
    return pad_chars(m.expand(tmpl), n_chars);
  }

  void rewrite(const RegexRule& rule, const RegexAction& action, const Caps& m) {
    changed_ = true;
    const std::size_t g = action.group;
    if (!m.took_part(g)) return;
    // Clamped onto character boundaries of the working text, whatever earlier rewrites of
    // this match did to it.
    std::size_t e = std::min(adjust(m.end(g)), working_.size());
    std::size_t s = std::min(adjust(m.start(g)), e);
    while (!text::is_boundary(working_, s)) --s;
    while (!text::is_boundary(working_, e)) ++e;
    const std::size_t n_bytes = e - s;
    const std::size_t n_chars = utf8::count_chars(std::string_view(working_).substr(s, n_bytes));
    const auto r = replacement(rule, action, m, n_bytes, n_chars);
    if (!r) return;
    const std::size_t before = working_.size();
    working_.replace(s, n_bytes, *r);
    narrow_.replaced(working_, *r);
    if (r->size() == n_bytes) return;
    std::optional<PosMap>& map = pass_map();
    if (!map) map = PosMap::identity(before);
    map->splice(s, e, r->size());
    shifts_.push_back({m.end(g), static_cast<std::int64_t>(r->size()) - static_cast<std::int64_t>(n_bytes)});
  }

  Parser& p_;
  std::string working_;
  std::string_view original_text_;
  // The context tests of the rules search pieces of both texts.
  regex::NarrowText narrow_;
  regex::NarrowText narrow0_;
  const bool is_paragraph_;
  const std::size_t offset_;
  bool changed_ = false;
  std::vector<Shift> shifts_;
};

}  // namespace

bool engine::debug_enabled() {
  static const bool on = std::getenv("ELVA_GC_DEBUG") != nullptr;
  return on;
}

void Parser::parse_text(std::string working, std::string_view unrewritten, bool is_paragraph, std::size_t offset,
                        std::span<const RuleGroup> groups) {
  RegexPass(*this, std::move(working), unrewritten, is_paragraph, offset).run(groups);
}

}  // namespace elvarin::grammar
