// The grammar checker, its findings, and the reads of graph arcs that its passes share.
//
// GrammarChecker is built once per engine and only read afterwards, by several threads at
// once. Each check of a paragraph makes its own Parser (grammar/parser.h).
#ifndef ELVARIN_GRAMMAR_ENGINE_H_
#define ELVARIN_GRAMMAR_ENGINE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/lexicon.h"
#include "grammar/rules.h"
#include "grammar/string_map.h"

namespace elvarin::grammar {

// One grammar finding, in byte offsets of the paragraph given to the check.
struct GrammarError {
  std::string line_id;     // "#357p", or a graph action's line
  std::string rule_id;     // regular-expression rule id, or graph action id
  std::string error_type;  // the gating option, "notype" for none
  std::string message;
  std::vector<std::string> suggestions;
  std::string url;
  std::size_t start = 0;
  std::size_t end = 0;
  bool operator==(const GrammarError&) const = default;
};

// The option named by the notice given for a sentence too long for the sentence pass: one per
// such sentence, on its first word, so that its grammar is never left unchecked in silence.
inline constexpr std::string_view kUnreadSentenceOption = "phrase_longue";
inline constexpr std::string_view kUnreadSentenceRule = "phrase_trop_longue";
// The longest sentence, in characters, that the sentence pass reads.
inline constexpr std::size_t kMaxSentenceChars = 2'999;

// Built directly by the analysis engine; nothing is cached in it between checks.
struct GrammarChecker {
  Rules rules;
  std::shared_ptr<const lexicon::Lexicon> lexicon;

  // Checks one paragraph (one line, without its line end): the paragraph pass, then the
  // sentence pass on each sentence of 3 to kMaxSentenceChars characters of the normalised
  // text, and a notice (kUnreadSentenceOption) for each longer one that reads as running
  // text (text::reads_as_running_text; a table on one line is no sentence). The errors, at most one
  // per start besides the notices, sorted by (start, end), in byte offsets of `text` as
  // given. Options absent from the map are off for regular-expression groups and graph
  // actions; country is "CA" or "FR". Text that is not valid UTF-8 gives no error.
  std::vector<GrammarError> parse(std::string_view text, const Options& options, std::string_view country) const;
};

namespace engine {

// Whether ELVA_GC_DEBUG is present (any value), read once per process: then every
// regular-expression rule that matches writes one line on the standard error stream.
bool debug_enabled();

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

}  // namespace engine

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_ENGINE_H_
