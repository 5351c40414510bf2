#include "grammar/rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "common/fatal.h"
#include "common/fnv1a.h"
#include "common/little_endian.h"
#include "common/utf8.h"
#include "grammar/generated/groups.h"
#include "grammar/graph_index.h"
#include "grammar/image_reader.h"
#include "grammar/reading_tails.h"
#include "grammar/rules_data.h"

namespace elvarin::grammar {

namespace {

// a < b as std::string_view orders them (bytes as unsigned), the first bytes compared here:
// most arcs of a node differ there, and the look-ups run per token and node.
bool text_less(std::string_view a, std::string_view b) {
  if (!a.empty() && !b.empty() && a.front() != b.front()) {
    return static_cast<unsigned char>(a.front()) < static_cast<unsigned char>(b.front());
  }
  return a < b;
}

}  // namespace

std::uint32_t Graph::text_hash(std::string_view text) { return fnv1a32(text); }

std::optional<std::uint32_t> Graph::find(const ArcMap& m, std::string_view text, std::uint32_t hash) {
  const auto list = arcs(m.arcs);
  if (m.mask != 0) {
    for (std::uint32_t i = hash & m.mask;; i = (i + 1) & m.mask) {
      const ArcSlot slot = m.slots[i];
      if (slot.arc == 0) return std::nullopt;
      if (slot.tag != (hash >> 16)) continue;
      if (!m.laid.empty()) {
        const LaidArc& arc = m.laid.data[slot.arc - 1];
        if (std::string_view(reinterpret_cast<const char*>(m.texts) + arc.text_at, arc.text_size) == text)
          return arc.target;
        continue;
      }
      const TextArc& arc = list[slot.arc - 1];
      if (arc.text == text) return arc.target;
    }
  }
  const auto it = std::lower_bound(list.begin(), list.end(), text,
                                   [](const TextArc& a, std::string_view t) { return text_less(a.text, t); });
  if (it == list.end() || it->text != text) return std::nullopt;
  return it->target;
}

namespace {

constexpr std::string_view kUnknownFn = "fonction inconnue {}";
constexpr std::string_view kUnknownDa = "fonction de désambiguïsation inconnue {}";
constexpr std::string_view kNot = "\xC2\xAC";  // "¬" between a morphology and its exclusion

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

// The exact-match maps of one node that the graph index lays out, its value, lemma and tag
// maps in that order: per map its arc count, 0 when the node's own bytes hold it; for one
// laid out, where the node goes on after it in the image, its mask, its arcs and its mask + 1
// slots, little-endian 32-bit numbers read where they lie.
class LaidMaps {
 public:
  struct Map {
    std::uint32_t resume = 0;
    std::uint32_t mask = 0;
    Slice<LaidArc> arcs;
    const ArcSlot* slots = nullptr;
  };

  LaidMaps() = default;  // a node without any
  // The maps starting `at` bytes into `area` (0: none).
  LaidMaps(std::span<const std::uint8_t> area, std::uint32_t at) : area_(area), at_(at) {}

  // The next map, or nothing when the node holds it; false when the area ends inside it.
  bool next(std::optional<Map>& map) {
    static_assert(std::endian::native == std::endian::little && sizeof(LaidArc) == 12 && sizeof(ArcSlot) == 4,
                  "the laid-out arcs and slots are read as the rule compiler wrote them");
    map.reset();
    if (at_ == 0) return true;
    const std::size_t left = area_.size() - at_;
    const std::uint8_t* p = area_.data() + at_;
    if (left < 4) return false;
    const std::uint32_t count = load_le32(p);
    if (count == 0) {
      at_ += 4;
      return true;
    }
    if (left < 12) return false;
    const std::uint32_t mask = load_le32(p + 8);
    const std::uint64_t bytes = 12 + 12 * std::uint64_t{count} + 4 * (std::uint64_t{mask} + 1);
    if (bytes > left) return false;
    map = Map{load_le32(p + 4),
              mask,
              {reinterpret_cast<const LaidArc*>(p + 12), count},
              reinterpret_cast<const ArcSlot*>(p + 12 + 12 * std::size_t{count})};
    at_ += bytes;
    return true;
  }

 private:
  std::span<const std::uint8_t> area_;
  std::size_t at_ = 0;
};

// A node (the GraphNode base that nodes_ points at) and its arcs.
struct Graph::Node : GraphNode {
  std::vector<TextArc> text_store;
  std::vector<ArcSlot> slot_store;  // of the ArcMap indexes
  std::vector<ReArc> re_store;
  std::vector<MorphArc> morph_store;
  std::vector<std::string_view> id_store;
  std::vector<const GraphRule*> rule_store;
};

struct Graph::Undecoded {
  std::span<const std::uint8_t> image;
  const std::uint8_t* starts = nullptr;       // in the index: where each node starts, the last ending at `end`
  const std::uint8_t* laid_starts = nullptr;  // in the index: where each node's laid-out maps start
  std::span<const std::uint8_t> laid_area;
  std::uint32_t end = 0;
  ImageReader::Texts texts = ImageReader::Texts::Checked;
  PatternPool* patterns = nullptr;
  std::string_view name;
  // Set by the graph's first get: where the nodes find their actions.
  Rules::DeferredActions* actions = nullptr;
  std::mutex lock;  // held while a node decodes
};

Graph::Graph() = default;

Graph::~Graph() {
  if (!nodes_) return;
  for (std::size_t n = 0; n < size_; ++n) delete static_cast<const Node*>(nodes_[n].load(std::memory_order_relaxed));
}

Graph::Graph(Graph&& other) noexcept
    : size_(std::exchange(other.size_, 0)), nodes_(std::move(other.nodes_)), undecoded_(std::move(other.undecoded_)) {}

Graph& Graph::operator=(Graph&& other) noexcept {
  std::swap(size_, other.size_);  // the other graph frees this one's nodes
  nodes_.swap(other.nodes_);
  undecoded_.swap(other.undecoded_);
  return *this;
}

// Decodes the nodes of one graph (what follows its name in the image), or one node of it.
class GraphReader {
 public:
  GraphReader(ImageReader& r, std::optional<std::string>& invalid, PatternPool& patterns)
      : r_(r), invalid_(invalid), patterns_(patterns) {}
  // A node of a deferred load, its large maps laid out in the graph index: read where they
  // lie from an image this build compiled in, else decoded and checked against them.
  GraphReader(ImageReader& r, std::optional<std::string>& invalid, PatternPool& patterns,
              std::span<const std::uint8_t> image, LaidMaps laid)
      : r_(r), invalid_(invalid), patterns_(patterns), image_(image), laid_(laid) {}

  void read(Graph& g, std::string_view name) {
    const std::uint64_t count = r_.u64();
    std::vector<std::unique_ptr<Graph::Node>> nodes;
    nodes.reserve(r_.reserve_hint(count, 1 << 16));
    for (std::uint64_t i = 0; i < count && r_.ok(); ++i) nodes.push_back(node(count, name));
    g.size_ = nodes.size();
    g.nodes_ = std::make_unique<std::atomic<const GraphNode*>[]>(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) g.nodes_[i].store(nodes[i].release(), std::memory_order_relaxed);
  }

  // One node of a graph of `nodes` nodes.
  std::unique_ptr<Graph::Node> node(std::uint64_t nodes, std::string_view name) {
    auto out = std::make_unique<Graph::Node>();
    Graph::Node& s = *out;
    GraphNode& n = s;
    const Maps values = exact_map(s, nodes, name);
    const Range regex_values = re_arcs(s, nodes, name);
    const Maps lemmas = exact_map(s, nodes, name);
    const Range phonetic = text_arcs(s, nodes, name);
    const Range morphs = morph_arcs(s, nodes, name);
    const Range regex_morphs = re_arcs(s, nodes, name);
    const Range multi_token_morphs = re_arcs(s, nodes, name);
    const Maps tags = exact_map(s, nodes, name);
    const Range token_types = text_arcs(s, nodes, name);
    if (r_.present()) n.jump = target(nodes, name);
    const Range rule_arcs = text_arcs(s, nodes, name);
    repeat([&] { s.id_store.push_back(r_.text()); });
    // The storage is complete: the node's views into it stay valid from here on.
    n.values = map_of(s, values);
    n.regex_values = slice(s.re_store, regex_values);
    n.lemmas = map_of(s, lemmas);
    n.phonetic = slice(s.text_store, phonetic);
    n.morphs = slice(s.morph_store, morphs);
    n.regex_morphs = slice(s.re_store, regex_morphs);
    n.multi_token_morphs = slice(s.re_store, multi_token_morphs);
    n.tags = map_of(s, tags);
    n.token_types = slice(s.text_store, token_types);
    n.rule_arcs = slice(s.text_store, rule_arcs);
    n.action_ids = slice(s.id_store, Range{0, static_cast<std::uint32_t>(s.id_store.size())});
    return out;
  }

  // The actions of a node's action ids.
  static void bind_actions(Graph::Node& s, const std::unordered_map<std::string_view, GraphRule>& actions) {
    s.rule_store.reserve(s.id_store.size());
    for (const std::string_view id : s.id_store) {
      const auto it = actions.find(id);
      s.rule_store.push_back(it == actions.end() ? nullptr : &it->second);
    }
    s.action_rules = {s.rule_store.data(), static_cast<std::uint32_t>(s.rule_store.size())};
  }

  // The same for every node of a graph decoded whole.
  static void bind_actions(Graph& g, const std::unordered_map<std::string_view, GraphRule>& actions) {
    for (std::size_t n = 0; n < g.size_; ++n) {
      // A graph decoded whole is its load's own until the load returns.
      bind_actions(const_cast<Graph::Node&>(static_cast<const Graph::Node&>(*g.nodes_[n].load())), actions);
    }
  }

 private:
  // Consecutive elements of one of the node's storage vectors, while it grows.
  struct Range {
    std::uint32_t begin = 0;
    std::uint32_t count = 0;
  };
  struct Maps {
    Range arcs;
    std::uint32_t first_slot = 0;
    std::uint32_t mask = 0;
    ArcMap laid;  // a map read where the graph index lays it out
  };

  template <class T>
  static Slice<T> slice(const std::vector<T>& storage, Range r) {
    return {storage.data() + r.begin, r.count};
  }
  static ArcMap map_of(const Graph::Node& s, const Maps& m) {
    if (!m.laid.laid.empty()) return m.laid;
    return {
        slice(s.text_store, m.arcs), m.mask == 0 ? nullptr : s.slot_store.data() + m.first_slot, m.mask, {}, nullptr};
  }

  template <class F>
  void repeat(F&& read_one) {
    const std::uint64_t n = r_.u64();
    for (std::uint64_t i = 0; i < n && r_.ok(); ++i) read_one();
  }

  std::uint32_t target(std::uint64_t nodes, std::string_view graph) {
    const std::uint32_t t = r_.u32();
    if (t >= nodes && r_.ok() && !invalid_) {
      invalid_ = fmt::format("règles binaires invalides: nœud cible {} hors du graphe {} ({} nœuds)", t, graph, nodes);
    }
    return t;
  }

  // Appends what read_one reads, once per element of a sequence, to `storage`.
  template <class T, class F>
  Range append(std::vector<T>& storage, F&& read_one) {
    const auto begin = static_cast<std::uint32_t>(storage.size());
    repeat([&] { read_one(storage); });
    return {begin, static_cast<std::uint32_t>(storage.size() - begin)};
  }

  // A sequence of (text, target).
  Range text_arcs(Graph::Node& s, std::uint64_t nodes, std::string_view name) {
    return append(s.text_store, [&](std::vector<TextArc>& out) {
      const std::string_view text = r_.text();
      out.push_back({text, target(nodes, name)});
    });
  }

  // The same, sorted for look-up, with an index when there are many.
  Maps arc_map(Graph::Node& s, std::uint64_t nodes, std::string_view name) {
    Maps m{sorted_arcs(s, nodes, name), 0, 0, {}};
    if (m.arcs.count < Graph::kIndexedArcs || m.arcs.count >= 0xFFFF) return m;
    std::uint32_t size = 1;
    while (size < 2 * m.arcs.count) size *= 2;  // at most half full
    m.first_slot = static_cast<std::uint32_t>(s.slot_store.size());
    m.mask = size - 1;
    s.slot_store.resize(s.slot_store.size() + size);
    ArcSlot* table = s.slot_store.data() + m.first_slot;
    const TextArc* list = s.text_store.data() + m.arcs.begin;
    for (std::uint32_t k = 0; k < m.arcs.count; ++k) {
      const std::uint32_t hash = Graph::text_hash(list[k].text);
      std::uint32_t i = hash & m.mask;
      while (table[i].arc != 0) i = (i + 1) & m.mask;
      table[i] = {static_cast<std::uint16_t>(k + 1), static_cast<std::uint16_t>(hash >> 16)};
    }
    return m;
  }

  // An exact-match map: where the graph index lays it out, read there from an image this
  // build compiled in (the node's own bytes stepped over), else decoded from the node and
  // checked against the index's (a difference breaks the load); otherwise decoded.
  Maps exact_map(Graph::Node& s, std::uint64_t nodes, std::string_view name) {
    std::optional<LaidMaps::Map> laid;
    if (!laid_.next(laid)) {
      laid_broken(name);
      return arc_map(s, nodes, name);
    }
    if (!laid) return arc_map(s, nodes, name);
    if (r_.trusted()) {
      r_.skip(image_.data() + laid->resume - r_.position());
      return Maps{{}, 0, 0, {{}, laid->slots, laid->mask, laid->arcs, image_.data()}};
    }
    const Maps m = arc_map(s, nodes, name);
    const TextArc* arcs = s.text_store.data() + m.arcs.begin;
    bool same = m.arcs.count == laid->arcs.count && m.mask == laid->mask && m.mask != 0 &&
                r_.position() == image_.data() + laid->resume;
    for (std::uint32_t k = 0; same && k < m.arcs.count; ++k) {
      const LaidArc& a = laid->arcs.data[k];
      same = reinterpret_cast<const std::uint8_t*>(arcs[k].text.data()) == image_.data() + a.text_at &&
             arcs[k].text.size() == a.text_size && arcs[k].target == a.target;
    }
    for (std::uint32_t i = 0; same && i <= m.mask; ++i) {
      const ArcSlot mine = s.slot_store[m.first_slot + i];
      same = mine.arc == laid->slots[i].arc && mine.tag == laid->slots[i].tag;
    }
    if (!same) laid_broken(name);
    return m;
  }

  void laid_broken(std::string_view name) {
    if (!invalid_)
      invalid_ = fmt::format("index des graphes invalide : cartes d’arcs d’un nœud du graphe {} décalées", name);
  }

  // The arcs of text_arcs() sorted by text; of a text given twice the later arc stays. The
  // rule compiler writes them so: only an image from elsewhere has its order checked.
  Range sorted_arcs(Graph::Node& s, std::uint64_t nodes, std::string_view name) {
    Range r = text_arcs(s, nodes, name);
    if (r_.trusted()) return r;
    const auto first = s.text_store.begin() + r.begin;
    const auto last = first + r.count;
    if (std::adjacent_find(first, last, [](const TextArc& a, const TextArc& b) { return !(a.text < b.text); }) ==
        last) {
      return r;  // the usual case: already sorted, no text twice
    }
    std::vector<std::pair<TextArc, std::uint32_t>> order;  // with the image position
    order.reserve(r.count);
    for (auto it = first; it != last; ++it) order.emplace_back(*it, static_cast<std::uint32_t>(it - first));
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
      return a.first.text != b.first.text ? a.first.text < b.first.text : a.second < b.second;
    });
    auto out = first;
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (i + 1 < order.size() && order[i + 1].first.text == order[i].first.text) continue;
      *out++ = order[i].first;
    }
    r.count = static_cast<std::uint32_t>(out - first);
    s.text_store.resize(r.begin + r.count);  // the arcs a later text replaced go
    return r;
  }

  Range re_arcs(Graph::Node& s, std::uint64_t nodes, std::string_view name) {
    return append(s.re_store, [&](std::vector<ReArc>& out) {
      const Pat* pattern = &patterns_.intern(r_.text());
      const Pat* exclusion = r_.present() ? &patterns_.intern(r_.text()) : nullptr;
      out.push_back({pattern, exclusion, target(nodes, name)});
    });
  }

  Range morph_arcs(Graph::Node& s, std::uint64_t nodes, std::string_view name) {
    return append(s.morph_store, [&](std::vector<MorphArc>& out) {
      std::string_view text = r_.text();
      std::optional<std::string_view> exclusion;
      if (const std::size_t at = text.find(kNot); at != std::string_view::npos) {
        exclusion = text.substr(at + kNot.size());
        text = text.substr(0, at);
      }
      out.push_back({text, exclusion, target(nodes, name), reading_tails::answers_of_part(text),
                     exclusion ? reading_tails::answers_of_part(*exclusion) : nullptr});
    });
  }

  ImageReader& r_;
  std::optional<std::string>& invalid_;
  PatternPool& patterns_;
  std::span<const std::uint8_t> image_;  // the whole image, for a deferred node's laid-out maps
  LaidMaps laid_;
};

const GraphNode& Graph::decode(std::size_t n) const {
  Undecoded& u = *undecoded_;  // a graph decoded whole has every node
  const std::lock_guard lock(u.lock);
  if (const GraphNode* decoded = nodes_[n].load(std::memory_order_relaxed)) return *decoded;
  const std::uint32_t begin = load_le32(u.starts + 4 * n);
  const std::uint32_t end = n + 1 < size_ ? load_le32(u.starts + 4 * (n + 1)) : u.end;
  ImageReader r(u.image.subspan(begin, end - begin), u.texts);
  std::optional<std::string> invalid;
  const LaidMaps laid(u.laid_area, load_le32(u.laid_starts + 4 * n));
  std::unique_ptr<Node> node = GraphReader(r, invalid, *u.patterns, u.image, laid).node(size_, u.name);
  if (const auto e = r.error()) {
    invalid = fmt::format("règles binaires invalides: {}", error_name(*e));
  } else if (!invalid && r.remaining() != 0) {
    invalid = fmt::format("index des graphes invalide : nœud {} du graphe {} décalé", n, u.name);
  }
  if (invalid) die_on_corrupt_data("base de règles", *invalid);
  node->rule_store.reserve(node->id_store.size());
  for (const std::string_view id : node->id_store) node->rule_store.push_back(u.actions->find(id));
  node->action_rules = {node->rule_store.data(), static_cast<std::uint32_t>(node->rule_store.size())};
  // Written once, under the lock; the readers see it whole through the release store.
  const GraphNode* done = node.release();
  nodes_[n].store(done, std::memory_order_release);
  return *done;
}

// The groups of both passes as the rule compiler laid them out (generated/groups.h).
struct LaidGroups {
  std::span<const RuleGroup> paragraph;
  std::span<const RuleGroup> sentence;
};

// Decodes the eight fields of an image into Rules, then binds the names. Errors come in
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
    GraphReader(r_, invalid_, *rules_.patterns_).read(g, name);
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
      Graph g;  // its node table made by its first get
      g.size_ = nodes;
      g.undecoded_ = std::make_unique<Graph::Undecoded>();
      Graph::Undecoded& u = *g.undecoded_;
      u.image = image_;
      u.starts = graph_index_->node_start_bytes(i);
      u.laid_starts = graph_index_->laid_start_bytes(i);
      u.laid_area = graph_index_->laid_area();
      u.end = e.end;
      u.texts = texts_;
      u.patterns = rules_.patterns_.get();
      u.name = name;
      rules_.graphs_[name].set(std::move(g));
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
  std::call_once(bound_, [&] {
    if (!graph_.undecoded_) return;  // decoded with the rest
    // The nodes decode the actions they run as they are decoded.
    graph_.undecoded_->actions = rules.deferred_actions_.get();
    graph_.nodes_ = std::make_unique<std::atomic<const GraphNode*>[]>(graph_.size_);
  });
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

}  // namespace elvarin::grammar
