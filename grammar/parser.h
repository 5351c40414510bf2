// The state of one grammar check of a paragraph.
//
// Each check makes its own Parser, which the passes fill and which every generated rule
// function and rule helper receives first; a Parser, its tokens and its shared texts never
// leave the thread of their check.
#ifndef ELVARIN_GRAMMAR_PARSER_H_
#define ELVARIN_GRAMMAR_PARSER_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "grammar/engine.h"
#include "grammar/graph_walk.h"
#include "grammar/lexicon.h"
#include "grammar/posmap.h"
#include "grammar/rules.h"
#include "grammar/string_map.h"
#include "grammar/token.h"

namespace elvarin::grammar {

class Parser {
 public:
  // The state at the start of a check: text and original_text are copies of the paragraph.
  // The checker, options and country must outlive the parser.
  Parser(const GrammarChecker& checker, std::string_view text, const Options& options, std::string_view country);

  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  std::string text;                          // the paragraph, rewritten by the paragraph pass
  std::vector<engine::TokenRef> tokens;      // tokens of the current sentence, "<start>" … "<end>"
  std::optional<PosMap> norm_map;            // normalised paragraph → text
  std::optional<PosMap> text_map;            // rewritten paragraph → original_text
  std::optional<PosMap> sentence_map;        // rewritten sentence → sentence as cut
  std::optional<PosMap> token_sentence_map;  // sentence_map when tokens were last made
  const GrammarChecker& checker;
  const Options& options;
  std::string_view country;                                     // "CA" or "FR"
  engine::SharedStr sentence;                                   // current sentence, as the passes rewrite it
  engine::SharedStr sentence0;                                  // current sentence as cut from the unrewritten text
  std::unordered_map<std::size_t, engine::TokenRef> token_pos;  // by start, "INFO" left out
  std::size_t sentence_offset = 0;                              // of the sentence in the normalised paragraph
  StringMap<std::pair<std::size_t, std::size_t>> tags;          // tag → (first, last) token position
  std::string trace;                                            // graph lines of ELVA_GC_DEBUG, see graph_trace.h
  std::string trace_tokens;                                     // the token lines last written there

  // The paragraph as given; never changed.
  const std::string& original_text() const { return original_text_; }

  // The errors found so far, by their start in the paragraph.
  const std::unordered_map<std::size_t, GrammarError>& errors() const { return errors_; }
  // Whether an error of this priority may be reported at `start`: none is there (never
  // reported, or withdrawn), or the one there was reported at a lower priority.
  bool may_report(std::size_t start, std::int32_t priority) const;
  // Records the error at its start, replacing the one there; call may_report first.
  void report(GrammarError error, std::int32_t priority);
  // Takes back the error at `start` (an immunity put on its token), if any.
  void withdraw(std::size_t start);
  // The errors in start order, moved out of the parser.
  std::vector<GrammarError> take_errors();

  const Rules& rules() const { return *checker.rules_; }
  const lexicon::Lexicon& lexicon() const { return *checker.lexicon_; }
  // Whether the option is on in this check (absent: off).
  bool option(std::string_view name) const { return option_on(options, name); }
  // option() for a name that the rule base holds, remembered by the name's address: the rule
  // base's texts stay where they are, and the options do not change, for the whole check.
  bool rule_option(std::string_view name) const;

  // Position translation back to the paragraph given to the check.
  // A position of the paragraph pass's working text: text_map(p).
  std::size_t paragraph_pos(std::size_t p) const { return map_pos(text_map, p); }
  // A position of a sentence pass's working text:
  // text_map(norm_map(sentence_map(p) + sentence_offset)).
  std::size_t sentence_pos(std::size_t p) const {
    return map_pos(text_map, map_pos(norm_map, map_pos(sentence_map, p) + sentence_offset));
  }

  // Token reads of the rule functions. k counts from the end when negative (k + length),
  // then is clamped into the token list, so any k is accepted.
  std::size_t token_index(std::int64_t k) const;
  const engine::TokenRef& token(std::int64_t k) const { return tokens[token_index(k)]; }
  engine::SharedStr value_at(std::int64_t k) const { return token(k)->value; }
  std::size_t end_at(std::int64_t k) const { return token(k)->end; }
  // The token's own morphologies when set (even empty), else the Lexicon's for its value.
  // The reference is the token's own member: valid until its morphologies or value change
  // (copy it to keep the list past that). Not copying spares the shared count of the list,
  // which every worker reading the same word would write.
  const lexicon::Morphs& token_morph(const engine::Token& token) const;
  // The Lexicon's morphologies for the token's value, asked once per value of the token;
  // the same reference rules.
  const lexicon::Morphs& lexicon_morph(const engine::Token& token) const;
  // The tail numbers of token_morph(token) (reading_tails.h), one per reading, worked out once
  // per list of readings of the token; the same reference rules.
  std::span<const std::uint32_t> reading_tails(const engine::Token& token) const;
  // The same for any other list (the Lexicon's for a word or a slice, a unit's, a word's of
  // the text): kept for the last lists asked, by their addresses; valid until the next call.
  std::span<const std::uint32_t> reading_tails(const lexicon::Morphs& list) const;
  // The Lexicon's lemmas for the token's value, asked once per value of the token; valid
  // until its value changes.
  const std::vector<std::string>& lexicon_lemmas(const engine::Token& token) const;

  // --- The passes (one check runs them in this order) ---

  // One pass of `groups` over a working text: the paragraph pass (offset 0, unrewritten:
  // the paragraph as given) or a sentence pass (offset: the sentence's start in the
  // normalised paragraph, unrewritten: sentence0). Records errors, rewrites the
  // working text with position maps, runs graph groups on the sentence's tokens. The
  // paragraph pass leaves its working text in `text`; a sentence pass, in `sentence`.
  void parse_text(std::string working, std::string_view unrewritten, bool is_paragraph, std::size_t offset,
                  std::span<const RuleGroup> groups);

  // The sentence's tokens as the lexicon cuts them, framed by "<start>" and "<end>".
  static std::vector<engine::TokenRef> tokenize(const lexicon::Lexicon& lexicon, std::string_view sentence);
  // token_pos from the token list: every non-"INFO" token by its start, a later one
  // replacing an earlier one.
  void rebuild_token_pos();
  // Takes `fresh` tokens of a rewritten sentence as the token list, carrying over the
  // morphologies and tags of the old tokens found at the same place of the sentence as
  // cut; rebuilds token_pos; token_sentence_map := sentence_map.
  void update(std::vector<engine::TokenRef> fresh);
  // Applies the text-processor marks of the tokens (removals, new values, merges) to the
  // token list and the sentence text, whose byte length never changes.
  void rebuild_tokens();

  // Runs one graph over the tokens; true when a text processor ran (then the tokens and
  // the sentence have been rebuilt).
  bool parse_graph(const Graph& graph);
  // Appends to `out` the steps that token `t` can make from `node`.
  void next_nodes(const Graph& graph, const engine::Token& t, std::uint32_t node, bool skip_mode,
                  std::vector<engine::NodeStep>& out) const;
  // Runs the actions behind the rule arcs of an accepting node for the match after
  // token_offset up to last_token; true when a text-processor action ran.
  bool execute_actions(const Graph& graph, std::span<const TextArc> rule_arcs, std::int64_t token_offset,
                       std::int64_t last_token);
  // A message, suggestion or rewrite template with "\k" (token token_offset + k) and
  // "\-k" (token last_token + 1 − k) replaced by the current token values, in one pass.
  std::string expand(std::string_view tmpl, std::int64_t token_offset, std::int64_t last_token) const;

 private:
  std::string original_text_;
  std::unordered_map<std::size_t, GrammarError> errors_;      // by paragraph start
  std::unordered_map<std::size_t, std::int32_t> priorities_;  // of the errors, same keys
  engine::WalkBuffers walk_;                                  // of parse_graph
  struct OptionSlot {
    const char* name = nullptr;
    std::size_t size = 0;
    bool on = false;
  };
  mutable std::array<OptionSlot, 64> rule_options_{};            // by the name's address, see rule_option
  mutable std::array<reading_tails::ListTails, 16> list_tails_;  // by the list's address
};

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_PARSER_H_
