// The walk of a rule graph over a sentence's tokens: the steps a token makes from a node,
// the partial matches, and the buffers a parser keeps for its walks.
//
// Internal to the grammar (grammar/parser.h, grammar/graph_match.cpp). Values only; a walk's
// buffers belong to the parser of one check, on its thread.
#ifndef ELVARIN_GRAMMAR_GRAPH_WALK_H_
#define ELVARIN_GRAMMAR_GRAPH_WALK_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "grammar/lexicon.h"
#include "grammar/rules.h"

namespace elvarin::grammar::engine {

// Which kind of arc of a graph node accepted a token.
enum class ArcKind : std::uint8_t {
  Stay,          // no arc of a jump node tried in skip mode accepted the token
  Value,         // the token's text
  ValuePattern,  // a pattern on the token's text
  Lemma,
  Phonetic,      // a sound-alike of the token
  MorphText,     // a morphology text
  MorphPattern,  // a morphology pattern
  MultiToken,    // a morphology pattern of the multi-word unit the token starts
  Tag,
  TokenType,
};

// One accepting arc of a graph node for a token: its kind and its target (none for Stay).
struct NodeStep {
  ArcKind kind = ArcKind::Stay;
  std::uint32_t node = 0;
};

// A pointer of the walk of a graph: one partial match.
struct Pointer {
  std::optional<std::size_t> wait;  // behind a multi-word unit: the index of its last token
  std::size_t start = 0;            // position of the match's first token
  std::uint32_t node = 0;
};

// The buffers of Parser::parse_graph, kept by the parser from one graph to the next so
// that a walk allocates only when a sentence needs more than the walks before it.
struct WalkBuffers {
  std::vector<Pointer> pointers, next;
  std::vector<NodeStep> steps;
};

// Appends (kind, target) for every arc whose pattern matches the morphologies; true when
// one was appended. Exclusion "*": every morphology must match (and the pattern is not
// empty); another exclusion: none may match it. `tails`: the tail numbers of the
// morphologies (reading_tails.h), one each, or none.
bool re_morph_arcs(std::span<const ReArc> arcs, const lexicon::MorphList& morphs, std::span<const std::uint32_t> tails,
                   ArcKind kind, std::vector<NodeStep>& out);

}  // namespace elvarin::grammar::engine

#endif  // ELVARIN_GRAMMAR_GRAPH_WALK_H_
