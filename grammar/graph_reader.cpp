#include "grammar/graph_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "common/fatal.h"
#include "common/fnv1a.h"
#include "common/little_endian.h"
#include "grammar/rules.h"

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
  GraphPlace place;
  // Set by GraphReader::start: where the nodes find their actions.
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
class GraphReader::NodeReader {
 public:
  NodeReader(ImageReader& r, std::optional<std::string>& invalid, PatternPool& patterns)
      : r_(r), invalid_(invalid), patterns_(patterns) {}
  // A node of a deferred load, its large maps laid out in the graph index: read where they
  // lie from an image this build compiled in, else decoded and checked against them.
  NodeReader(ImageReader& r, std::optional<std::string>& invalid, PatternPool& patterns,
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

void GraphReader::read(ImageReader& r, std::optional<std::string>& invalid, PatternPool& patterns, Graph& g,
                       std::string_view name) {
  NodeReader(r, invalid, patterns).read(g, name);
}

void GraphReader::bind_actions(Graph& g, const std::unordered_map<std::string_view, GraphRule>& actions) {
  for (std::size_t n = 0; n < g.size_; ++n) {
    // A graph decoded whole is its load's own until the load returns.
    auto& s = const_cast<Graph::Node&>(static_cast<const Graph::Node&>(*g.nodes_[n].load()));
    s.rule_store.reserve(s.id_store.size());
    for (const std::string_view id : s.id_store) {
      const auto it = actions.find(id);
      s.rule_store.push_back(it == actions.end() ? nullptr : &it->second);
    }
    s.action_rules = {s.rule_store.data(), static_cast<std::uint32_t>(s.rule_store.size())};
  }
}

Graph GraphReader::deferred(const GraphPlace& place) {
  Graph g;  // its node table made by start
  g.size_ = place.nodes;
  g.undecoded_ = std::make_unique<Graph::Undecoded>();
  g.undecoded_->place = place;
  return g;
}

void GraphReader::start(Graph& g, Rules::DeferredActions* actions) {
  if (!g.undecoded_) return;  // decoded whole
  g.undecoded_->actions = actions;
  g.nodes_ = std::make_unique<std::atomic<const GraphNode*>[]>(g.size_);
}

const GraphNode& Graph::decode(std::size_t n) const { return GraphReader::decode(*this, n); }

const GraphNode& GraphReader::decode(const Graph& g, std::size_t n) {
  Graph::Undecoded& u = *g.undecoded_;  // a graph decoded whole has every node
  const GraphPlace& at = u.place;
  const std::lock_guard lock(u.lock);
  if (const GraphNode* decoded = g.nodes_[n].load(std::memory_order_relaxed)) return *decoded;
  const std::uint32_t begin = load_le32(at.starts + 4 * n);
  const std::uint32_t end = n + 1 < g.size_ ? load_le32(at.starts + 4 * (n + 1)) : at.end;
  ImageReader r(at.image.subspan(begin, end - begin), at.texts);
  std::optional<std::string> invalid;
  const LaidMaps laid(at.laid_area, load_le32(at.laid_starts + 4 * n));
  std::unique_ptr<Graph::Node> node = NodeReader(r, invalid, *at.patterns, at.image, laid).node(g.size_, at.name);
  if (const auto e = r.error()) {
    invalid = fmt::format("règles binaires invalides: {}", error_name(*e));
  } else if (!invalid && r.remaining() != 0) {
    invalid = fmt::format("index des graphes invalide : nœud {} du graphe {} décalé", n, at.name);
  }
  if (invalid) die_on_corrupt_data("base de règles", *invalid);
  node->rule_store.reserve(node->id_store.size());
  for (const std::string_view id : node->id_store) node->rule_store.push_back(u.actions->find(id));
  node->action_rules = {node->rule_store.data(), static_cast<std::uint32_t>(node->rule_store.size())};
  // Written once, under the lock; the readers see it whole through the release store.
  const GraphNode* done = node.release();
  g.nodes_[n].store(done, std::memory_order_release);
  return *done;
}

}  // namespace elvarin::grammar
