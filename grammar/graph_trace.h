// The graph lines of the ELVA_GC_DEBUG trace.
//
// When the trace is on (engine::debug_enabled), the graph passes describe what they do in
// the parser's trace buffer, one line per event, each starting with "GRAPH"; the checker
// writes the buffer on the standard error stream after the sentence's "REGEX" lines. Every
// function here does nothing when the trace is off. Not thread-safe beyond the parser's
// own thread, like the parser.
#ifndef ELVARIN_GRAMMAR_GRAPH_TRACE_H_
#define ELVARIN_GRAMMAR_GRAPH_TRACE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/lexicon.h"

namespace elvarin::grammar {

class Parser;

namespace engine {

// Whether ELVA_GC_DEBUG is present (any value), read once per process: then every
// regular-expression rule that matches writes one line on the standard error stream, and the
// graphs write theirs below.
bool debug_enabled();

}  // namespace engine

namespace trace {

// Whether the trace is on.
bool on();

// The graph about to run and every token with its readings, tags and immunity (only its
// name when the tokens are those written last).
void graph_start(Parser& p, std::string_view graph);
// A match of the rule of `line_id` over the tokens after token_offset up to last_token.
void rule_matched(Parser& p, std::string_view line_id, std::int64_t token_offset, std::int64_t last_token);
// A condition key and its result, for the action `action_id`.
void condition(Parser& p, std::string_view key, std::string_view action_id, bool result);

// The readings of the tokens around a match, taken before a disambiguation; `report`
// writes those that changed, before and after.
class Readings {
 public:
  Readings(const Parser& p, std::int64_t token_offset, std::int64_t last_token);
  void report(Parser& p, std::string_view key) const;

 private:
  std::size_t first_ = 0;
  std::vector<lexicon::MorphList> before_;
};

// Tags or an immunity put on the tokens s..e of the token list.
void tags_set(Parser& p, std::string_view tags, std::size_t s, std::size_t e);
void immunity_set(Parser& p, std::string_view options, std::size_t s, std::size_t e);
// An error of the action `id` recorded at [start, end) of the paragraph.
void error_reported(Parser& p, std::string_view id, std::size_t start, std::size_t end);
// A multi-word unit made on the tokens s..e.
void unit_made(Parser& p, std::string_view morphs, std::size_t s, std::size_t e);

}  // namespace trace
}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_GRAPH_TRACE_H_
