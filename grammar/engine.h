// The grammar checker and the state of one check.
//
// GrammarChecker is built once per engine and only read afterwards, by several threads at
// once. Each check of a paragraph makes its own Parser, which the passes fill and which
// every generated rule function and rule helper receives first; a Parser, its tokens and
// its shared texts never leave the thread of their check.
#ifndef ELVARIN_GRAMMAR_ENGINE_H_
#define ELVARIN_GRAMMAR_ENGINE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "grammar/lexicon.h"
#include "grammar/posmap.h"
#include "grammar/rules.h"
#include "grammar/string_map.h"
#include "grammar/token.h"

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

// Built directly by the analysis engine; nothing is cached in it between checks.
struct GrammarChecker {
  Rules rules;
  std::shared_ptr<const lexicon::Lexicon> lexicon;
};

class Parser {
 public:
  // The state at the start of a check: text and text0 are copies of the paragraph.
  // The checker, options and country must outlive the parser.
  Parser(const GrammarChecker& checker, std::string_view text, const Options& options, std::string_view country);

  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  std::string text;                          // the paragraph, rewritten by the paragraph pass
  std::string text0;                         // the paragraph as given; never changed
  std::vector<engine::TokenRef> tokens;      // tokens of the current sentence, "<start>" … "<end>"
  std::optional<PosMap> norm_map;            // normalised paragraph → text
  std::optional<PosMap> text_map;            // rewritten paragraph → text0
  std::optional<PosMap> sentence_map;        // rewritten sentence → sentence as cut
  std::optional<PosMap> token_sentence_map;  // sentence_map when tokens were last made
  const GrammarChecker& checker;
  const Options& options;
  std::string_view country;                                     // "CA" or "FR"
  engine::SharedStr sentence;                                   // current sentence, as the passes rewrite it
  engine::SharedStr sentence0;                                  // current sentence as cut from the unrewritten text
  std::unordered_map<std::size_t, engine::TokenRef> token_pos;  // by start, "INFO" left out
  std::unordered_map<std::size_t, GrammarError> errors;         // by paragraph start
  std::unordered_map<std::size_t, std::int32_t> priorities;     // of the errors, same keys
  std::size_t sentence_offset = 0;                              // of the sentence in the normalised paragraph
  StringMap<std::pair<std::size_t, std::size_t>> tags;          // tag → (first, last) token position

  const Rules& rules() const { return checker.rules; }
  const lexicon::Lexicon& lexicon() const { return *checker.lexicon; }
  // Whether the option is on in this check (absent: off).
  bool option(std::string_view name) const { return option_on(options, name); }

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
  engine::SharedStr val(std::int64_t k) const { return token(k)->value; }
  std::size_t nend(std::int64_t k) const { return token(k)->end; }
  // The token's own morphologies when set (even empty), else the Lexicon's for its value.
  lexicon::Morphs token_morph(const engine::Token& token) const;
};

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_ENGINE_H_
