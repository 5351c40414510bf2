// The walk of the sentence's tokens through one token graph.
//
// Every partial match is followed at once: a match may start at every token, every arc
// that accepts a token opens a path of its own, and no path is merged with another.
#include <algorithm>

#include "common/case_map.h"
#include "grammar/casing.h"
#include "grammar/parser.h"
#include "grammar/pyfn.h"
#include "morph/phonet.h"
#include "common/pystr.h"

namespace elvarin::grammar {
namespace {

using engine::ArcKind;
using engine::NodeStep;
using engine::Pointer;

// A jump node's own jump is followed this deep at most (the built rule base needs one).
constexpr int kMaxJumpDepth = 16;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Whether the reading holds `part`, by the part's answers for the reading's tail when it has some.
bool holds(const std::string& reading, std::uint32_t tail, std::string_view part, reading_tails::TailAnswers* answers) {
  if (answers == nullptr || tail >= reading_tails::kCapacity) return contains(reading, part);
  return answers->get(tail, [&] { return contains(reading, part); });
}

// `tails`: the tail numbers of the readings, one each, or none.
bool any_holds(const lexicon::MorphList& morphs, std::span<const std::uint32_t> tails, std::string_view part,
               reading_tails::TailAnswers* answers) {
  for (std::size_t i = 0; i < morphs.size(); ++i) {
    if (holds(morphs[i], tails.empty() ? reading_tails::kNone : tails[i], part, answers)) return true;
  }
  return false;
}

bool morph_arc_accepts(const MorphArc& arc, const lexicon::MorphList& morphs, std::span<const std::uint32_t> tails) {
  const std::string_view x = arc.text;
  if (!arc.exclusion || arc.exclusion->empty()) return x.empty() || any_holds(morphs, tails, x, arc.text_answers);
  if (*arc.exclusion == "*") {
    if (x.empty()) return false;
    for (std::size_t i = 0; i < morphs.size(); ++i) {
      if (!holds(morphs[i], tails.empty() ? reading_tails::kNone : tails[i], x, arc.text_answers)) return false;
    }
    return true;
  }
  if (any_holds(morphs, tails, *arc.exclusion, arc.exclusion_answers)) return false;
  return x.empty() || any_holds(morphs, tails, x, arc.text_answers);
}

// What the arcs test of one token, worked out once for every partial match that reaches
// it: the walk steps a token from each live node, and many nodes test the same patterns.
// Valid while the token's readings stay as they are (the actions run after the steps).
class TokenFacts {
 public:
  TokenFacts(const Parser& parser, const engine::Token& t) : p_(parser), t_(t), v_(*t.value) {}
  TokenFacts(const TokenFacts&) = delete;
  TokenFacts& operator=(const TokenFacts&) = delete;

  const engine::Token& token() const { return t_; }

  const lexicon::MorphList& morphs() {
    if (morphs_ == nullptr) morphs_ = p_.token_morph(t_).get();
    return *morphs_;
  }

  // The tail numbers of morphs(), one per reading.
  std::span<const std::uint32_t> tail_numbers() { return p_.reading_tails(t_); }

  // The case forms the value arcs also look up: the lower-case form for a word whose
  // first two characters are in title case or that is all upper case, and the
  // capitalised form for the latter.
  // Kept on the token: every graph asks again.
  const std::vector<std::string>& case_variants() {
    std::vector<std::string>& variants = t_.case_variants;
    if (t_.variants_of == t_.value) return variants;
    t_.variants_of = t_.value;
    variants.clear();
    t_.value_hashes[0] = Graph::text_hash(v_);
    // A word that starts with a lower-case ASCII letter is neither in title case nor upper case.
    if (!v_.empty() && v_[0] >= 'a' && v_[0] <= 'z') return variants;
    if (pyfn::py_istitle(pyfn::char_slice(v_, 0, 2))) {
      variants.push_back(case_map::lower(v_));
    } else if (pyfn::py_isupper(v_)) {
      variants.push_back(case_map::lower(v_));
      variants.push_back(case_map::upper_first_lower_rest(v_));
    }
    for (std::size_t i = 0; i < variants.size(); ++i) t_.value_hashes[i + 1] = Graph::text_hash(variants[i]);
    return variants;
  }

  // The hashes of the value then of each of case_variants().
  const std::array<std::uint32_t, 3>& value_hashes() {
    case_variants();
    return t_.value_hashes;
  }

  const std::vector<std::string>& lemmas() { return p_.lexicon_lemmas(t_); }
  // The hash of lemmas()[i].
  std::uint32_t lemma_hash(std::size_t i) {
    const std::vector<std::string>& all = lemmas();
    return i < t_.lemma_hashes.size() ? t_.lemma_hashes[i] : Graph::text_hash(all[i]);
  }

  // The hashes of the token's tags, worked out at the first node with tag arcs.
  std::span<const std::uint32_t> tag_hashes() {
    if (tag_hashes_.size() != t_.tags.size()) {
      tag_hashes_.clear();
      for (const std::string& tag : t_.tags) tag_hashes_.push_back(Graph::text_hash(tag));
    }
    return tag_hashes_;
  }

  std::int64_t phonetic_set() {
    if (!set_number_) set_number_ = morph::phonet::get_set_number(v_);
    return *set_number_;
  }

 private:
  const Parser& p_;
  const engine::Token& t_;
  const std::string_view v_;
  const lexicon::MorphList* morphs_ = nullptr;  // the token's, held by it
  std::optional<std::int64_t> set_number_;
  std::vector<std::uint32_t> tag_hashes_;
};

// The state of one call of next_nodes and its jumps.
class NodeStepper {
 public:
  NodeStepper(const Graph& graph, TokenFacts& facts, std::vector<NodeStep>& out)
      : g_(graph), facts_(facts), t_(facts.token()), v_(*t_.value), k_(t_.kind), out_(out) {}

  void step(std::uint32_t n, bool skip_mode, int depth) {
    const GraphNode& node = g_.node(n);
    found_ = false;
    value_arcs(node);
    if (k_ != "INFO" && k_ != "PUNC" && k_ != "SIGN") value_pattern_arcs(node);
    if (k_.starts_with("WORD")) word_arcs(node);
    if (!node.tags.empty() && !t_.tags.empty()) {
      const std::span<const std::uint32_t> hashes = facts_.tag_hashes();
      for (std::size_t i = 0; i < hashes.size(); ++i) add(ArcKind::Tag, g_.find(node.tags, t_.tags[i], hashes[i]));
    }
    for (const TextArc& arc : g_.arcs(node.token_types)) {
      const std::string_view x = arc.text;
      if (x == "*" || x == k_ || (contains(x, kNot) && !contains(x, k_))) add(ArcKind::TokenType, arc.target);
    }
    if (skip_mode && !found_) out_.push_back({ArcKind::Stay, 0});
    if (node.jump && *node.jump < g_.size() && depth < kMaxJumpDepth) step(*node.jump, true, depth + 1);
  }

 private:
  void add(ArcKind kind, std::optional<std::uint32_t> target) {
    if (!target) return;
    out_.push_back({kind, *target});
    found_ = true;
  }

  void value_arcs(const GraphNode& node) {
    if (node.values.empty()) return;
    const std::array<std::uint32_t, 3>& hashes = facts_.value_hashes();
    add(ArcKind::Value, g_.find(node.values, v_, hashes[0]));
    const std::vector<std::string>& variants = facts_.case_variants();
    for (std::size_t i = 0; i < variants.size(); ++i)
      add(ArcKind::Value, g_.find(node.values, variants[i], hashes[i + 1]));
  }

  void value_pattern_arcs(const GraphNode& node) {
    for (const ReArc& arc : g_.arcs(node.regex_values)) {
      if (arc.exclusion && !arc.exclusion->source().empty() && arc.exclusion->search(v_)) continue;
      if (arc.pattern->source().empty() || arc.pattern->search(v_)) add(ArcKind::ValuePattern, arc.target);
    }
  }

  const lexicon::MorphList& morphs() { return facts_.morphs(); }

  void word_arcs(const GraphNode& node) {
    if (!node.lemmas.empty()) {
      const std::vector<std::string>& lemmas = facts_.lemmas();
      for (std::size_t i = 0; i < lemmas.size(); ++i)
        add(ArcKind::Lemma, g_.find(node.lemmas, lemmas[i], facts_.lemma_hash(i)));
    }
    for (const TextArc& arc : g_.arcs(node.phonetic)) {
      if (sounds_like(arc.text)) add(ArcKind::Phonetic, arc.target);
    }
    if (!node.morphs.empty() && !morphs().empty()) {
      for (const MorphArc& arc : g_.arcs(node.morphs)) {
        if (morph_arc_accepts(arc, morphs(), facts_.tail_numbers())) add(ArcKind::MorphText, arc.target);
      }
    }
    if (!node.regex_morphs.empty() && !morphs().empty()) {
      found_ = engine::re_morph_arcs(g_.arcs(node.regex_morphs), morphs(), facts_.tail_numbers(), ArcKind::MorphPattern,
                                     out_) ||
               found_;
    }
    if (!node.multi_token_morphs.empty() && t_.multi_end && t_.multi_token && t_.multi_token->morph) {
      found_ = engine::re_morph_arcs(g_.arcs(node.multi_token_morphs), *t_.multi_token->morph, {}, ArcKind::MultiToken,
                                     out_) ||
               found_;
    }
  }

  // "w!" is a homophone of w other than w itself (in any case of the token).
  bool sounds_like(std::string_view w) {
    if (w.ends_with('!')) {
      const std::string_view self = w.substr(0, w.size() - 1);
      if (v_ == self) return false;
      if (engine::first_is_upper(v_)) {
        if (case_map::lower(v_) == self) return false;
        if (pyfn::py_isupper(v_) && case_map::upper_first_lower_rest(v_) == self) return false;
      }
    }
    while (w.ends_with('!')) w.remove_suffix(1);
    if (v_.empty()) return false;
    const std::int64_t set = facts_.phonetic_set();
    return set != -1 && set == morph::phonet::get_set_number(w);
  }

  const Graph& g_;
  TokenFacts& facts_;
  const engine::Token& t_;
  const std::string_view v_;
  const std::string_view k_;
  std::vector<NodeStep>& out_;
  bool found_ = false;
};

void step_nodes(const Graph& graph, TokenFacts& facts, std::uint32_t node, bool skip_mode, std::vector<NodeStep>& out) {
  if (node >= graph.size()) return;
  NodeStepper(graph, facts, out).step(node, skip_mode, 0);
}

}  // namespace

bool engine::re_morph_arcs(std::span<const ReArc> arcs, const lexicon::MorphList& morphs,
                           std::span<const std::uint32_t> tails, ArcKind kind, std::vector<NodeStep>& out) {
  bool found = false;
  for (const ReArc& arc : arcs) {
    const std::string_view exclusion = arc.exclusion ? arc.exclusion->source() : std::string_view();
    bool accepts = false;
    if (exclusion == "*") {
      accepts = !arc.pattern->source().empty() && arc.pattern->matches_all(morphs, tails);
    } else if (!exclusion.empty()) {
      accepts = !arc.exclusion->matches_any(morphs, tails) &&
                (arc.pattern->source().empty() || arc.pattern->matches_any(morphs, tails));
    } else {
      accepts = arc.pattern->matches_any(morphs, tails);
    }
    if (accepts) {
      out.push_back({kind, arc.target});
      found = true;
    }
  }
  return found;
}

void Parser::next_nodes(const Graph& graph, const engine::Token& t, std::uint32_t node, bool skip_mode,
                        std::vector<engine::NodeStep>& out) const {
  TokenFacts facts(*this, t);
  step_nodes(graph, facts, node, skip_mode, out);
}

bool Parser::parse_graph(const Graph& graph) {
  if (graph.size() == 0) return false;
  std::vector<Pointer>& pointers = walk_.pointers;
  std::vector<Pointer>& next = walk_.next;
  std::vector<NodeStep>& steps = walk_.steps;
  pointers.clear();
  bool changed = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const engine::TokenRef t = tokens[i];
    TokenFacts facts(*this, *t);
    // Advance the partial matches.
    next.clear();
    for (const Pointer& p : pointers) {
      if (p.wait) {
        if (t->index > *p.wait) continue;
        next.push_back(p);
        if (t->index != *p.wait) continue;
      }
      steps.clear();
      step_nodes(graph, facts, p.node, false, steps);
      for (const NodeStep& s : steps) {
        if (s.kind == ArcKind::Stay) {
          next.push_back(p);
        } else {
          next.push_back({s.kind == ArcKind::MultiToken ? t->multi_end : std::nullopt, p.start, s.node});
        }
      }
    }
    std::swap(pointers, next);
    // Start new ones at this token.
    steps.clear();
    step_nodes(graph, facts, 0, false, steps);
    for (const NodeStep& s : steps) {
      if (s.kind != ArcKind::Stay)
        pointers.push_back({s.kind == ArcKind::MultiToken ? t->multi_end : std::nullopt, i, s.node});
    }
    // Run the actions of the accepting nodes.
    for (Pointer& p : pointers) {
      if (p.wait) {
        if (t->index < *p.wait) continue;
        p.wait.reset();
      }
      const auto arcs = graph.arcs(graph.node(p.node).rule_arcs);
      if (arcs.empty()) continue;
      changed =
          execute_actions(graph, arcs, static_cast<std::int64_t>(p.start) - 1, static_cast<std::int64_t>(i)) || changed;
    }
  }
  if (changed) rebuild_tokens();
  return changed;
}

}  // namespace elvarin::grammar
