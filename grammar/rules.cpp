#include "grammar/rules.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "common/embed.h"
#include "common/utf8.h"
#include "grammar/rules_data.h"

ELVARIN_DECLARE_EMBEDDED(elvarin_rules_image);

namespace elvarin::grammar {
namespace {

using namespace rules_data;

constexpr std::string_view kUnknownFn = "fonction inconnue {}";
constexpr std::string_view kUnknownDa = "fonction de désambiguïsation inconnue {}";
constexpr std::string_view kNot = "\xC2\xAC";  // "¬" between a morphology and its exclusion

// First character of a kind or boundary text, a space for the empty text.
char32_t first_char(std::string_view text) { return text.empty() ? U' ' : utf8::decode_valid(text, 0).cp; }

// Converts decoded records into Rules, binding names on the way. The first error sticks;
// later steps still run but cannot replace it.
class Loader {
 public:
  explicit Loader(const generated::NameTables& tables) : tables_(tables) {}

  const std::optional<std::string>& error() const { return error_; }

  void fail(std::string message) {
    if (!error_) error_ = std::move(message);
  }

  void load_links(std::vector<LinkData>& links) {
    for (auto& l : links) links_.insert_or_assign(std::move(l.number), std::move(l.link));
  }

  void load_graph(GraphData& data, Rules& rules) {
    Graph graph;
    graph.reserve(data.nodes.size());
    for (NodeData& n : data.nodes) graph.push_back(node(n, data.name, data.nodes.size()));
    rules.graphs.insert_or_assign(std::move(data.name), std::move(graph));
  }

  void load_action(GraphActionData& data, Rules& rules) {
    rules.graph_actions.insert_or_assign(std::move(data.id), graph_rule(data.rule));
  }

  RuleGroup group(GroupData& data, const Rules& rules) {
    if (auto* graphs = std::get_if<GraphGroupData>(&data)) {
      for (const auto& [name, line] : graphs->graphs) {
        if (!rules.graphs.contains(name)) fail(fmt::format("règles binaires invalides: graphe inconnu {}", name));
      }
      return GraphGroup{std::move(graphs->graphs)};
    }
    auto& regex = std::get<RegexGroupData>(data);
    RegexGroup out;
    out.rules.reserve(regex.rules.size());
    for (RegexRuleData& r : regex.rules) out.rules.push_back(regex_rule(r, regex.option));
    out.option = std::move(regex.option);
    return out;
  }

 private:
  template <class Fn>
  Fn bind(std::span<const generated::NameRow<Fn>> table, std::string_view name, std::string_view message) {
    if (auto fn = generated::find_name(table, name)) return *fn;
    fail(fmt::format(fmt::runtime(message), name));
    return nullptr;
  }

  std::uint32_t target(std::uint32_t t, std::string_view graph, std::size_t count) {
    if (t >= count) fail(fmt::format("règles binaires invalides: nœud cible {} hors du graphe {} ({} nœuds)", t, graph, count));
    return t;
  }

  StringMap<std::uint32_t> arc_map(std::vector<TextArc>& arcs, std::string_view graph, std::size_t count) {
    StringMap<std::uint32_t> map;
    map.reserve(arcs.size());
    for (TextArc& a : arcs) map.insert_or_assign(std::move(a.text), target(a.target, graph, count));
    return map;
  }

  std::vector<NamedArc> arc_list(std::vector<TextArc>& arcs, std::string_view graph, std::size_t count) {
    std::vector<NamedArc> list;
    list.reserve(arcs.size());
    for (TextArc& a : arcs) list.emplace_back(std::move(a.text), target(a.target, graph, count));
    return list;
  }

  std::vector<ReArc> re_arcs(std::vector<PatternArc>& arcs, std::string_view graph, std::size_t count) {
    std::vector<ReArc> list;
    list.reserve(arcs.size());
    for (PatternArc& a : arcs) {
      std::optional<Pat> exclusion;
      if (a.exclusion) exclusion.emplace(std::move(*a.exclusion));
      list.push_back({Pat(std::move(a.pattern)), std::move(exclusion), target(a.target, graph, count)});
    }
    return list;
  }

  std::vector<MorphArc> morph_arcs(std::vector<TextArc>& arcs, std::string_view graph, std::size_t count) {
    std::vector<MorphArc> list;
    list.reserve(arcs.size());
    for (TextArc& a : arcs) {
      MorphArc m;
      m.target = target(a.target, graph, count);
      const std::size_t at = a.text.find(kNot);
      if (at != std::string::npos) {
        m.exclusion = a.text.substr(at + kNot.size());
        a.text.resize(at);
      }
      m.text = std::move(a.text);
      list.push_back(std::move(m));
    }
    return list;
  }

  GraphNode node(NodeData& n, std::string_view graph, std::size_t count) {
    GraphNode g;
    g.values = arc_map(n.values, graph, count);
    g.regex_values = re_arcs(n.regex_values, graph, count);
    g.lemmas = arc_map(n.lemmas, graph, count);
    g.phonetic = arc_list(n.phonetic, graph, count);
    g.morphs = morph_arcs(n.morphs, graph, count);
    g.regex_morphs = re_arcs(n.regex_morphs, graph, count);
    g.multi_token_morphs = re_arcs(n.multi_token_morphs, graph, count);
    g.tags = arc_map(n.tags, graph, count);
    g.token_types = arc_list(n.token_types, graph, count);
    if (n.jump) g.jump = target(*n.jump, graph, count);
    g.rule_arcs = arc_list(n.rule_arcs, graph, count);
    g.action_ids = std::move(n.action_ids);
    return g;
  }

  // Graph action arguments: as a number (Int, Bool as 0/1, else 0) or as a text (Str, the
  // decimal writing of an Int, else empty).
  static std::int64_t number(const std::vector<ArgData>& args, std::size_t i) {
    if (i >= args.size()) return 0;
    if (const auto* n = std::get_if<std::int64_t>(&args[i])) return *n;
    if (const auto* b = std::get_if<bool>(&args[i])) return *b ? 1 : 0;
    return 0;
  }
  static std::string text(const std::vector<ArgData>& args, std::size_t i) {
    if (i >= args.size()) return {};
    if (const auto* s = std::get_if<std::string>(&args[i])) return *s;
    if (const auto* n = std::get_if<std::int64_t>(&args[i])) return std::to_string(*n);
    return {};
  }
  static bool boolean(const std::vector<ArgData>& args, std::size_t i) {
    const bool* b = i < args.size() ? std::get_if<bool>(&args[i]) : nullptr;
    return b != nullptr && *b;
  }

  GraphRule graph_rule(GraphRuleData& d) {
    GraphRule r;
    r.kind = first_char(d.kind);
    if (!d.cond.empty()) r.cond = bind(tables_.graphcond, d.cond, kUnknownFn);
    if (r.kind == U'=') {
      r.what = bind(tables_.graphda, d.what, kUnknownDa);
    } else if (d.what.starts_with('=')) {
      r.what = bind(tables_.graphstr, std::string_view(d.what).substr(1), kUnknownFn);
    } else {
      r.what = std::move(d.what);
    }
    const auto& a = d.args;
    switch (r.kind) {
      case U'-': {
        r.start = number(a, 0);
        r.end = number(a, 1);
        r.start_boundary = first_char(text(a, 2));
        r.end_boundary = first_char(text(a, 3));
        r.flag = boolean(a, 4);
        r.priority = static_cast<std::int32_t>(number(a, 5));
        std::string message = text(a, 6);
        if (message.starts_with('=')) {
          r.message = bind(tables_.graphstr, std::string_view(message).substr(1), kUnknownFn);
        } else {
          r.message = std::move(message);
        }
        const auto link = links_.find(std::to_string(number(a, 7)));
        if (link != links_.end()) r.url = link->second;
        break;
      }
      case U'~':
        r.start = number(a, 0);
        r.end = number(a, 1);
        r.flag = boolean(a, 2);
        break;
      case U'!':
      case U'&':
      case U'/':
        r.start = number(a, 0);
        r.end = number(a, 1);
        break;
      default: break;
    }
    r.line_id = std::move(d.line_id);
    r.option = std::move(d.option);
    return r;
  }

  std::variant<std::string, RegexStrFn> regex_text(std::string& text) {
    if (text.starts_with('=')) return bind(tables_.regexstr, std::string_view(text).substr(1), kUnknownFn);
    return std::move(text);
  }

  RegexRule regex_rule(RegexRuleData& d, const std::string& option) {
    RegexRule r{Pat(std::move(d.pattern)), std::move(d.line_id), std::move(d.rule_id), option, {}, d.priority,
                d.case_insensitive};
    r.actions.reserve(d.actions.size());
    for (RegexActionData& a : d.actions) {
      RegexAction out;
      out.kind = first_char(a.kind);
      if (!a.cond.empty()) out.cond = bind(tables_.regexcond, a.cond, kUnknownFn);
      if (out.kind == U'~' || out.kind == U'-') {
        out.what = regex_text(a.what);
      } else {
        out.what = std::move(a.what);
      }
      out.message = regex_text(a.message);
      out.group = a.group < 0 ? 0 : static_cast<std::size_t>(a.group);
      out.url = std::move(a.url);
      r.actions.push_back(std::move(out));
    }
    return r;
  }

  const generated::NameTables& tables_;
  StringMap<std::string> links_;
  std::optional<std::string> error_;
};

std::vector<RuleGroup> groups(Loader& loader, std::vector<GroupData>& data, const Rules& rules) {
  std::vector<RuleGroup> out;
  out.reserve(data.size());
  for (GroupData& g : data) out.push_back(loader.group(g, rules));
  return out;
}

}  // namespace

std::span<const std::uint8_t> builtin_image() { return ELVARIN_EMBEDDED(elvarin_rules_image); }

std::expected<Rules, std::string> Rules::decode(std::span<const std::uint8_t> image,
                                                const generated::NameTables& tables) {
  auto data = rules_data::decode(image);
  if (!data) return std::unexpected(fmt::format("règles binaires invalides: {}", error_name(data.error())));
  Loader loader(tables);
  Rules rules;
  loader.load_links(data->links);
  rules.graphs.reserve(data->graphs.size());
  for (GraphData& g : data->graphs) loader.load_graph(g, rules);
  rules.graph_actions.reserve(data->graph_actions.size());
  for (GraphActionData& a : data->graph_actions) loader.load_action(a, rules);
  rules.paragraph_groups = groups(loader, data->paragraph_groups, rules);
  rules.sentence_groups = groups(loader, data->sentence_groups, rules);
  for (auto& d : data->option_defaults) rules.option_defaults.insert_or_assign(std::move(d.option), d.on);
  for (auto& l : data->option_labels) {
    rules.option_labels.insert_or_assign(std::move(l.key), OptionLabel{std::move(l.label), std::move(l.description)});
  }
  for (auto& c : data->option_layout) rules.option_layout.push_back({std::move(c.category), std::move(c.rows)});
  if (loader.error()) return std::unexpected(*loader.error());
  return rules;
}

Rules Rules::load() {
  auto rules = decode(builtin_image());
  if (!rules) {
    std::fputs((rules.error() + "\n").c_str(), stderr);
    std::abort();
  }
  return std::move(*rules);
}

const Graph* Rules::graph(std::string_view name) const {
  const auto it = graphs.find(name);
  return it == graphs.end() ? nullptr : &it->second;
}

}  // namespace elvarin::grammar
