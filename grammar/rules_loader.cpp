#include "grammar/rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "common/fatal.h"
#include "common/little_endian.h"
#include "common/utf8.h"
#include "grammar/generated/groups.h"
#include "grammar/graph_index.h"
#include "grammar/graph_reader.h"
#include "grammar/image_reader.h"
#include "grammar/rules_data.h"

namespace elvarin::grammar {

namespace {

constexpr std::string_view kUnknownFn = "fonction inconnue {}";
constexpr std::string_view kUnknownDa = "fonction de désambiguïsation inconnue {}";

// First character of a kind or boundary text, a space for the empty text.
char32_t first_char(std::string_view text) { return text.empty() ? U' ' : utf8::decode_valid(text, 0).cp; }

RegexActionKind regex_action_kind(std::string_view letter) {
  switch (first_char(letter)) {
    case U'-': return RegexActionKind::Error;
    case U'~': return RegexActionKind::Rewrite;
    case U'>': return RegexActionKind::Guard;
    default: return RegexActionKind::None;
  }
}

GraphActionKind graph_action_kind(std::string_view letter) {
  switch (first_char(letter)) {
    case U'-': return GraphActionKind::Error;
    case U'~': return GraphActionKind::Rewrite;
    case U'=': return GraphActionKind::Disambiguate;
    case U'/': return GraphActionKind::Tag;
    case U'!': return GraphActionKind::Immunity;
    case U'&': return GraphActionKind::MultiToken;
    case U'>': return GraphActionKind::Guard;
    default: return GraphActionKind::None;
  }
}

// A graph action argument: variant 0 None, 1 Bool, 2 Int, 3 Str.
using Arg = std::variant<std::monostate, bool, std::int64_t, std::string_view>;

// The arguments of one graph action: the decoder reads at most the first eight (an error
// has eight), without an allocation per action.
using Args = std::span<const Arg>;
constexpr std::size_t kReadArgs = 8;

// Read as a number: an Int, a Bool as 0 or 1, anything else 0.
std::int64_t number(Args args, std::size_t i) {
  if (i >= args.size()) return 0;
  if (const auto* n = std::get_if<std::int64_t>(&args[i])) return *n;
  if (const auto* b = std::get_if<bool>(&args[i])) return *b ? 1 : 0;
  return 0;
}

bool boolean(Args args, std::size_t i) {
  const bool* b = i < args.size() ? std::get_if<bool>(&args[i]) : nullptr;
  return b != nullptr && *b;
}

// Binds the names that a graph action still holds as texts (RulesLoader::unbound_action
// leaves them so): its condition's in cond_key, a disambiguation's in what, a string
// function's as "=name" in what or in an error's message. A bound action is read, not
// written, so binding it again is harmless. `unknown` gets the message of a name the tables
// lack.
template <class Unknown>
void bind_graph_names(GraphRule& rule, const generated::NameTables& tables, Unknown&& unknown) {
  const auto find = [&](auto table, std::string_view name, std::string_view message) -> decltype(table[0].fn) {
    if (auto fn = generated::find_name(table, name)) return *fn;
    unknown(fmt::format(fmt::runtime(message), name));
    return nullptr;
  };
  const auto text = [&](auto& slot) {
    const auto* t = std::get_if<std::string_view>(&slot);
    if (t != nullptr && t->starts_with('=')) slot = find(tables.graphstr, t->substr(1), kUnknownFn);
  };
  if (!rule.cond_key.empty() && rule.cond == nullptr) rule.cond = find(tables.graphcond, rule.cond_key, kUnknownFn);
  if (rule.kind == GraphActionKind::Disambiguate) {
    if (const auto* name = std::get_if<std::string_view>(&rule.what))
      rule.what = find(tables.graphda, *name, kUnknownDa);
  } else {
    text(rule.what);
  }
  if (rule.kind == GraphActionKind::Error) text(rule.message);
}

// The same for a deferred load's action at its first use: an unknown name stops the program.
void bind_deferred_names(GraphRule& rule, const generated::NameTables& tables) {
  bind_graph_names(rule, tables, [](const std::string& message) { die_on_corrupt_data("base de règles", message); });
}

// A graph action as decoded, its names not bound yet.
struct PendingAction {
  std::string_view id;
  GraphRule rule;
  std::string_view cond;
  std::string_view what;
  std::string_view message;
  std::int64_t link = 0;

  // The action with its names as texts, where bind_graph_names finds them, and its link's address.
  GraphRule unbound(const std::unordered_map<std::int64_t, std::string_view>& links) && {
    rule.cond_key = cond;
    rule.what = what;
    if (rule.kind == GraphActionKind::Disambiguate) rule.da_key = what;
    if (rule.kind == GraphActionKind::Error) {
      rule.message = message;
      if (const auto address = links.find(link); address != links.end()) rule.url = address->second;
    }
    return std::move(rule);
  }
};

// Reads one graph action; the texts that the image holds as numbers go to `made`.
class ActionReader {
 public:
  ActionReader(ImageReader& r, std::deque<std::string>& made) : r_(r), made_(made) {}

  PendingAction read() {
    PendingAction p;
    p.id = r_.text();
    GraphRule& rule = p.rule;
    rule.line_id = r_.text();
    rule.option = r_.text();
    p.cond = r_.text();
    rule.kind = graph_action_kind(r_.text());
    p.what = r_.text();
    std::array<Arg, kReadArgs> first{};
    std::size_t count = 0;
    const std::uint64_t n = r_.u64();
    for (std::uint64_t i = 0; i < n && r_.ok(); ++i) {
      const Arg a = arg();
      if (count < first.size()) first[count++] = a;
    }
    const Args args(first.data(), count);
    switch (rule.kind) {
      case GraphActionKind::Error:
        rule.start = number(args, 0);
        rule.end = number(args, 1);
        rule.start_boundary = first_char(text_arg(args, 2));
        rule.end_boundary = first_char(text_arg(args, 3));
        rule.flag = boolean(args, 4);
        rule.priority = static_cast<std::int32_t>(number(args, 5));
        p.message = text_arg(args, 6);
        p.link = number(args, 7);
        break;
      case GraphActionKind::Rewrite:
        rule.start = number(args, 0);
        rule.end = number(args, 1);
        rule.flag = boolean(args, 2);
        break;
      case GraphActionKind::Immunity:
      case GraphActionKind::MultiToken:
      case GraphActionKind::Tag:
        rule.start = number(args, 0);
        rule.end = number(args, 1);
        break;
      default: break;
    }
    return p;
  }

 private:
  Arg arg() {
    switch (r_.u32()) {
      case 0: return std::monostate{};
      case 1: return r_.boolean();
      case 2: return r_.i64();
      case 3: return r_.text();
      default: r_.fail(DecodeError::UnknownVariant); return std::monostate{};
    }
  }

  // Read as a text: a Str, the decimal writing of an Int, anything else empty.
  std::string_view text_arg(Args args, std::size_t i) {
    if (i >= args.size()) return {};
    if (const auto* s = std::get_if<std::string_view>(&args[i])) return *s;
    if (const auto* n = std::get_if<std::int64_t>(&args[i])) return made_.emplace_back(std::to_string(*n));
    return {};
  }

  ImageReader& r_;
  std::deque<std::string>& made_;
};

}  // namespace

// The groups of both passes as the rule compiler laid them out (generated/groups.h).
struct LaidGroups {
  std::span<const RuleGroup> paragraph;
  std::span<const RuleGroup> sentence;
};

// Decodes the nine fields of an image into Rules, then binds the names. Errors come in
// this order: decoding, graph structure, then names as the binding meets them.
class RulesLoader {
 public:
  // With `graph_index`, the graphs' nodes are stepped over and decoded by their first
  // look-up (the image must then outlive the Rules).
  // With `laid_groups` as well (the compiled-in rule base), the groups are taken from there
  // and the image's are stepped over up to the graphs, where the index says they begin.
  RulesLoader(std::span<const std::uint8_t> image, ImageReader::Texts texts, const generated::NameTables& tables,
              Rules& rules, const GraphIndex* graph_index = nullptr, const LaidGroups* laid_groups = nullptr)
      : image_(image),
        r_(image, texts),
        texts_(texts),
        tables_(tables),
        rules_(rules),
        graph_index_(graph_index),
        laid_groups_(graph_index != nullptr ? laid_groups : nullptr) {}

  std::optional<std::string> run() {
    rules_.deferred_texts_ = texts_;
    if (laid_groups_ != nullptr) {
      const auto at = static_cast<std::size_t>(r_.position() - image_.data());
      if (graph_index_->begin() < at || graph_index_->begin() > image_.size())
        return "index des graphes invalide : il ne décrit pas cette base de règles";
      r_.skip(graph_index_->begin() - at);
      rules_.paragraph_groups = laid_groups_->paragraph;
      rules_.sentence_groups = laid_groups_->sentence;
    } else {
      rules_.paragraph_groups = groups(rules_.decoded_groups_.paragraph);
      rules_.sentence_groups = groups(rules_.decoded_groups_.sentence);
    }
    if (graph_index_ != nullptr) {
      deferred_graphs();
      if (invalid_) return invalid_;
    } else {
      repeat([&] { graph(); });
    }
    if (graph_index_ != nullptr) {
      defer_actions();
    } else {
      actions();
    }
    repeat([&] {
      const std::string_view number = r_.text();
      const std::string_view address = r_.text();
      // An action names its link by a number: a text that is not a number's decimal writing
      // names none.
      std::int64_t n = 0;
      const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), n);
      if (ec != std::errc{} || end != number.data() + number.size()) return;
      if (const fmt::format_int writing(n); std::string_view(writing.data(), writing.size()) == number)
        links_.insert_or_assign(n, address);
    });
    repeat([&] {
      std::string option(r_.text());
      rules_.option_defaults.insert_or_assign(std::move(option), r_.boolean());
    });
    repeat([&] {
      const std::string_view key = r_.text();
      const std::string_view label = r_.text();
      rules_.option_labels.insert_or_assign(key, OptionLabel{label, r_.text()});
    });
    repeat([&] { option_category(); });
    repeat([&] { option_finding(); });
    if (const auto e = r_.error()) return fmt::format("règles binaires invalides: {}", error_name(*e));
    if (invalid_) return invalid_;
    bind();
    if (rules_.deferred_actions_) rules_.deferred_actions_->links = std::move(links_);
    return error_;
  }

 private:
  void actions() {
    // Reserved whole: grown by doubling, the actions were copied and their pages touched
    // again at every step (a quarter of the start-up's page faults).
    const std::uint64_t actions = r_.u64();
    pending_.reserve(r_.reserve_hint(actions, std::size_t{1} << 16));
    for (std::uint64_t i = 0; i < actions && r_.ok(); ++i) graph_action();
  }

  // The actions' bytes, kept for their first use (they end where the index says).
  void defer_actions() {
    const auto at = static_cast<std::size_t>(r_.position() - image_.data());
    if (graph_index_->actions_end() < at || graph_index_->actions_end() > image_.size()) {
      invalid_ = "index des graphes invalide : fin des actions hors de l’image";
      return;
    }
    auto d = std::make_unique<Rules::DeferredActions>();
    d->bytes = image_.subspan(at, graph_index_->actions_end() - at);
    d->image = image_;
    d->starts = graph_index_->action_start_bytes();
    d->count = graph_index_->action_count();
    d->texts = texts_;
    d->tables = tables_;
    d->actions = rules_.graph_actions_.get();
    r_.skip(d->bytes.size());
    rules_.deferred_actions_ = std::move(d);
  }

  template <class F>
  void repeat(F&& read_one) {
    const std::uint64_t n = r_.u64();
    for (std::uint64_t i = 0; i < n && r_.ok(); ++i) read_one();
  }

  template <class T, class F>
  std::vector<T> sequence(F&& read_one) {
    std::vector<T> out;
    const std::uint64_t n = r_.u64();
    out.reserve(r_.reserve_hint(n));
    for (std::uint64_t i = 0; i < n && r_.ok(); ++i) out.push_back(read_one());
    return out;
  }

  // ---- Decoding -------------------------------------------------------------------

  // The groups of one pass into `out`, their rules, actions and graph lists into the Rules'
  // decoded groups.
  std::span<const RuleGroup> groups(std::vector<RuleGroup>& out) {
    Rules::DecodedGroups& d = rules_.decoded_groups_;
    out = sequence<RuleGroup>([&]() -> RuleGroup {
      switch (r_.u32()) {
        case 0: {
          const std::string_view option = r_.text();
          d.rules.push_back(sequence<RegexRule>([&] { return regex_rule(option); }));
          return RegexGroup{option, d.rules.back()};
        }
        case 1:
          d.graphs.push_back(sequence<std::pair<std::string_view, std::string_view>>([&] {
            const std::string_view name = r_.text();
            return std::pair(name, r_.text());
          }));
          return GraphGroup{d.graphs.back()};
        default: r_.fail(DecodeError::UnknownVariant); return GraphGroup{};
      }
    });
    return out;
  }

  RegexRule regex_rule(std::string_view option) {
    RegexRule rule{&rules_.patterns_->intern(r_.text()), {}, {}, option, {}, 0, false};
    rule.case_insensitive = r_.boolean();
    rule.line_id = r_.text();
    rule.rule_id = r_.text();
    rule.priority = r_.i32();
    std::vector<std::vector<RegexAction>>& actions = rules_.decoded_groups_.actions;
    actions.push_back(sequence<RegexAction>([&] {
      RegexAction a;
      regex_conds_.push_back(r_.text());
      a.kind = regex_action_kind(r_.text());
      a.what = r_.text();
      const std::int64_t group = r_.i64();
      a.group = group < 0 ? 0 : static_cast<std::size_t>(group);
      a.message = r_.text();
      a.url = r_.text();
      return a;
    }));
    rule.actions = actions.back();
    return rule;
  }

  // A name given twice keeps its later graph.
  void graph() {
    const std::string_view name = r_.text();
    Graph g;
    GraphReader::read(r_, invalid_, *rules_.patterns_, g, name);
    rules_.graphs_[name].set(std::move(g));
  }

  // The graphs' names, their nodes stepped over as the index tells.
  void deferred_graphs() {
    const auto at = [&] { return static_cast<std::size_t>(r_.position() - image_.data()); };
    const auto broken = [&](std::string_view what) { invalid_ = fmt::format("index des graphes invalide : {}", what); };
    if (at() != graph_index_->begin() || r_.u64() != graph_index_->size())
      return broken("il ne décrit pas cette base de règles");
    for (std::uint32_t i = 0; i < graph_index_->size(); ++i) {
      const GraphIndex::Extent e = graph_index_->extent(i);
      if (at() != e.name) return broken(fmt::format("graphe {} décalé", i));
      const std::string_view name = r_.text();
      if (!r_.ok() || at() != e.nodes) return broken(fmt::format("nom du graphe {} décalé", i));
      // The node count, then the nodes from where the index says.
      const std::uint64_t count = r_.u64();
      const std::uint32_t nodes = graph_index_->node_count(i);
      if (!r_.ok() || count != nodes || at() != (nodes == 0 ? e.end : graph_index_->node_start(i, 0)))
        return broken(fmt::format("nœuds du graphe {} décalés", i));
      rules_.graphs_[name].set(
          GraphReader::deferred({image_, graph_index_->node_start_bytes(i), graph_index_->laid_start_bytes(i),
                                 graph_index_->laid_area(), nodes, e.end, texts_, rules_.patterns_.get(), name}));
      r_.skip(e.end - at());
    }
    if (at() != graph_index_->end()) broken("fin des graphes décalée");
  }

  void graph_action() { pending_.push_back(ActionReader(r_, rules_.made_texts_).read()); }

  void option_category() {
    OptionCategory c{r_.text(), {}};
    c.rows =
        sequence<std::vector<std::string_view>>([&] { return sequence<std::string_view>([&] { return r_.text(); }); });
    rules_.option_layout.push_back(std::move(c));
  }

  // An option's findings: its name ("" for the rules without one), category and severity,
  // written as the rule language writes them.
  void option_finding() {
    static constexpr std::array<std::pair<std::string_view, FindingCategory>, 3> kCategories = {
        {{"grammaire", FindingCategory::Grammar},
         {"typographie", FindingCategory::Typography},
         {"style", FindingCategory::Style}}};
    static constexpr std::array<std::pair<std::string_view, FindingSeverity>, 3> kSeverities = {
        {{"erreur", FindingSeverity::Error},
         {"avertissement", FindingSeverity::Warning},
         {"suggestion", FindingSeverity::Suggestion}}};
    const std::string_view option = r_.text();
    const std::string_view category = r_.text();
    const std::string_view severity = r_.text();
    if (!r_.ok()) return;
    const auto c = std::ranges::find(kCategories, category, &decltype(kCategories)::value_type::first);
    const auto s = std::ranges::find(kSeverities, severity, &decltype(kSeverities)::value_type::first);
    if (c == kCategories.end() || s == kSeverities.end()) {
      if (!invalid_)
        invalid_ =
            fmt::format("règles binaires invalides: constat « {} {} » de l’option « {} »", category, severity, option);
      return;
    }
    rules_.option_findings.insert_or_assign(Rules::error_type(option), FindingKind{c->second, s->second});
  }

  // ---- Binding ----------------------------------------------------------------------

  void fail(std::string message) {
    if (!error_) error_ = std::move(message);
  }

  template <class Fn>
  Fn bind(std::span<const generated::NameRow<Fn>> table, std::string_view name, std::string_view message) {
    if (auto fn = generated::find_name(table, name)) return *fn;
    fail(fmt::format(fmt::runtime(message), name));
    return nullptr;
  }

  // A text starting with "=" names a string function; any other text stays a text.
  template <class Fn, class Variant>
  void bind_text(Variant& slot, std::span<const generated::NameRow<Fn>> table, std::string_view text) {
    if (text.starts_with('=')) {
      slot = bind(table, text.substr(1), kUnknownFn);
    } else {
      slot = text;
    }
  }

  void bind_groups(std::span<const RuleGroup> groups) {
    for (const RuleGroup& group : groups) {
      if (const auto* g = std::get_if<GraphGroup>(&group)) {
        for (const auto& [name, line] : g->graphs) {
          if (!rules_.graphs_.contains(name)) fail(fmt::format("règles binaires invalides: graphe inconnu {}", name));
        }
        continue;
      }
      for (std::size_t rules = std::get<RegexGroup>(group).rules.size(); rules > 0; --rules) {
        // The rule's actions, where the decoding put them: the rules come in the same order.
        for (RegexAction& a : rules_.decoded_groups_.actions[next_rule_++]) {
          const std::string_view cond = regex_conds_[next_cond_++];
          if (!cond.empty()) a.cond = bind(tables_.regexcond, cond, kUnknownFn);
          if (a.kind == RegexActionKind::Rewrite || a.kind == RegexActionKind::Error)
            bind_text(a.what, tables_.regexstr, std::get<std::string_view>(a.what));
          bind_text(a.message, tables_.regexstr, std::get<std::string_view>(a.message));
        }
      }
    }
  }

  // The decoded actions into the Rules, their names bound.
  void store_actions() {
    auto& actions = *rules_.graph_actions_;
    actions.reserve(pending_.size());
    for (PendingAction& p : pending_) {
      const std::string_view id = p.id;
      GraphRule rule = std::move(p).unbound(links_);
      bind_graph_names(rule, tables_, [&](std::string message) { fail(std::move(message)); });
      actions.insert_or_assign(id, std::move(rule));
    }
  }

  void bind() {
    if (graph_index_ == nullptr) {
      store_actions();
      for (auto& [name, graph] : rules_.graphs_) GraphReader::bind_actions(graph.graph_, *rules_.graph_actions_);
    }
    if (laid_groups_ == nullptr) {
      bind_groups(rules_.paragraph_groups);
      bind_groups(rules_.sentence_groups);
    }
  }

  std::span<const std::uint8_t> image_;
  ImageReader r_;
  ImageReader::Texts texts_;
  const generated::NameTables& tables_;
  Rules& rules_;
  Rules::Links links_;
  std::vector<PendingAction> pending_;
  std::vector<std::string_view> regex_conds_;  // condition names of the regex actions, in order
  std::size_t next_cond_ = 0;
  std::size_t next_rule_ = 0;           // in the decoded groups' actions
  std::optional<std::string> invalid_;  // a broken graph
  std::optional<std::string> error_;    // an unknown name
  const GraphIndex* graph_index_;
  const LaidGroups* laid_groups_;
};

namespace {

std::expected<Rules, std::string> decode_viewing(std::span<const std::uint8_t> image, ImageReader::Texts texts,
                                                 const generated::NameTables& tables,
                                                 std::optional<std::span<const std::uint8_t>> graph_index = {},
                                                 const LaidGroups* laid_groups = nullptr) {
  std::optional<GraphIndex> index;
  if (graph_index) {
    auto opened =
        GraphIndex::open(*graph_index, image.size(),
                         texts == ImageReader::Texts::Trusted ? GraphIndex::Check::Frame : GraphIndex::Check::Whole);
    if (!opened) return std::unexpected(std::move(opened.error()));
    index = *opened;
  }
  Rules rules;
  if (auto error = RulesLoader(image, texts, tables, rules, index ? &*index : nullptr, laid_groups).run())
    return std::unexpected(std::move(*error));
  return rules;
}

}  // namespace

std::expected<Rules, std::string> Rules::decode_in_place(std::span<const std::uint8_t> image,
                                                         const generated::NameTables& tables) {
  return decode_viewing(image, ImageReader::Texts::Checked, tables);
}

std::expected<Rules, std::string> Rules::decode(std::span<const std::uint8_t> image,
                                                const generated::NameTables& tables) {
  std::vector<std::uint8_t> copy(image.begin(), image.end());
  auto rules = decode_in_place(copy, tables);
  if (rules) rules->image_copy_ = std::move(copy);  // the buffer moves, the views stay valid
  return rules;
}

std::expected<Rules, std::string> Rules::decode_deferred(std::span<const std::uint8_t> image,
                                                         std::span<const std::uint8_t> graph_index,
                                                         const generated::NameTables& tables) {
  std::vector<std::uint8_t> copy(graph_index.begin(), graph_index.end());
  auto rules = decode_viewing(image, ImageReader::Texts::Checked, tables, copy);
  if (rules) rules->index_copy_ = std::move(copy);  // the buffer moves, the graphs' views stay valid
  return rules;
}

Rules Rules::load() {
  const LaidGroups groups{generated::PARAGRAPH_GROUPS, generated::SENTENCE_GROUPS};
  auto rules = decode_viewing(rules_data::image(), ImageReader::Texts::Trusted, generated::tables(),
                              rules_data::graph_index(), &groups);
  if (!rules) {
    die_on_corrupt_data("base de règles embarquée", rules.error());
  }
  return std::move(*rules);
}

const Graph& Rules::LazyGraph::get(const Rules& rules) const {
  // The nodes decode the actions they run as they are decoded.
  std::call_once(bound_, [&] { GraphReader::start(graph_, rules.deferred_actions_.get()); });
  return graph_;
}

const Graph* Rules::graph(std::string_view name) const {
  const auto it = graphs_.find(name);
  return it == graphs_.end() ? nullptr : &it->second.get(*this);
}

std::vector<std::string_view> Rules::graph_names() const {
  std::vector<std::string_view> names;
  names.reserve(graphs_.size());
  for (const auto& [name, graph] : graphs_) names.push_back(name);
  std::ranges::sort(names);
  return names;
}

const std::unordered_map<std::string_view, GraphRule>& Rules::graph_actions() const {
  if (DeferredActions* d = deferred_actions_.get()) std::call_once(d->all, [d] { d->decode_all(); });
  return *graph_actions_;
}

namespace {

// Stops the program on a deferred action that does not decode.
[[noreturn]] void broken_actions(const ImageReader& r) {
  die_on_corrupt_data("base de règles", fmt::format("règles binaires invalides: {}", error_name(*r.error())));
}

}  // namespace

const GraphRule* Rules::DeferredActions::find(std::string_view id) {
  const std::lock_guard held(lock);
  if (const auto it = actions->find(id); it != actions->end()) return &it->second;
  // The starts are sorted by identifier: the first whose identifier is not below `id`.
  const auto start = [&](std::uint32_t k) { return load_le32(starts + 4 * std::size_t{k}); };
  const auto id_at = [&](std::uint32_t k) {
    ImageReader r(image.subspan(start(k)), texts);
    const std::string_view at = r.text();
    if (!r.ok()) broken_actions(r);
    return at;
  };
  std::uint32_t lo = 0, hi = count;
  while (lo < hi) {
    const std::uint32_t mid = lo + (hi - lo) / 2;
    if (id_at(mid) < id) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  if (lo == count || id_at(lo) != id) return nullptr;
  ImageReader r(image.subspan(start(lo)), texts);
  GraphRule rule = ActionReader(r, made_texts).read().unbound(links);
  if (!r.ok()) broken_actions(r);
  bind_deferred_names(rule, tables);
  return &actions->try_emplace(id, std::move(rule)).first->second;
}

void Rules::DeferredActions::decode_all() {
  const std::lock_guard held(lock);
  ImageReader r(bytes, texts);
  const std::uint64_t n = r.u64();
  std::vector<PendingAction> pending;
  pending.reserve(r.reserve_hint(n, std::size_t{1} << 16));
  for (std::uint64_t i = 0; i < n && r.ok(); ++i) pending.push_back(ActionReader(r, made_texts).read());
  if (!r.ok()) broken_actions(r);
  if (r.remaining() != 0)
    die_on_corrupt_data("base de règles", "index des graphes invalide : les actions ne finissent pas où il le dit");
  actions->reserve(pending.size());
  // A later action of an identifier replaces an earlier one; those decoded already stay.
  for (auto p = pending.rbegin(); p != pending.rend(); ++p) {
    const std::string_view id = p->id;
    if (actions->contains(id)) continue;
    GraphRule rule = std::move(*p).unbound(links);
    bind_deferred_names(rule, tables);
    actions->try_emplace(id, std::move(rule));
  }
}

const GraphRule* Rules::graph_action(std::string_view id) const {
  const auto& all = graph_actions();
  const auto it = all.find(id);
  return it == all.end() ? nullptr : &it->second;
}

std::vector<std::string_view> Rules::pattern_texts() const { return patterns_->texts(); }

FindingKind Rules::finding_kind(std::string_view error_type) const {
  const auto it = option_findings.find(error_type);
  return it == option_findings.end() ? FindingKind{} : it->second;
}

}  // namespace elvarin::grammar
