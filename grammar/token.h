// Sentence tokens of the grammar passes.
//
// A token is shared, within the one thread that checks a paragraph, by the parser's token
// list, its tokens-by-position map, multi-word links and the rule functions; graph actions
// and disambiguation change it in place.
#ifndef ELVARIN_GRAMMAR_TOKEN_H_
#define ELVARIN_GRAMMAR_TOKEN_H_

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/lexicon.h"
#include "grammar/reading_tails.h"

namespace elvarin::grammar::engine {

// An immutable shared text (token values, sentence texts).
using SharedStr = std::shared_ptr<const std::string>;

inline SharedStr make_shared_str(std::string_view s) { return std::make_shared<const std::string>(s); }

// A multi-word unit made by an "&" action; its first and last tokens link to it.
struct MultiToken {
  lexicon::Morphs morph;
  std::size_t start = 0;  // positions of its first and last token in the token list
  std::size_t end = 0;
};

struct Token {
  std::vector<std::string> tags;           // first-insertion order, no duplicates
  std::optional<std::string> merge_text;   // replaces the whole span of a merge starting here
  std::optional<std::string> new_value;    // replacement text set by a text processor
  std::string_view kind;                   // static type name ("WORD", "DATE", …)
  std::optional<std::size_t> multi_end;    // first token of a unit: index of its last token
  std::optional<std::size_t> multi_start;  // last token of a unit: index of its first token
  std::shared_ptr<MultiToken> multi_token;
  std::optional<std::size_t> merge_until;  // merge with the following tokens up to this position
  std::size_t index = 0;                   // the tokenizer's running number, never renumbered
  SharedStr value;                         // current text
  std::size_t start = 0;                   // byte offsets in the parser's sentence
  std::size_t end = 0;
  lexicon::Morphs morph;  // own morphologies; null: ask the Lexicon
  // What the Lexicon answered for `looked_up` (Parser::token_morph): the graphs of a
  // sentence ask for the same token again and again. Valid while `value` is `looked_up`.
  mutable lexicon::Morphs lexicon_morph;
  mutable SharedStr looked_up;
  // The same for its lemmas (Parser::lexicon_lemmas): valid while `value` is `lemmas_looked_up`.
  // With them, the hashes of the first kHashedLemmas in the graphs' maps (Graph::text_hash),
  // in the same order: kept in place, as an allocation per token would cost more than hashing.
  static constexpr std::size_t kHashedLemmas = 4;
  mutable std::vector<std::string> lexicon_lemmas;
  mutable std::array<std::uint32_t, kHashedLemmas> lemma_hashes{};
  mutable SharedStr lemmas_looked_up;
  // The other case forms of `value` that the value arcs of the graphs look up
  // (graph_match.cpp), worked out once per value: valid while `value` is `variants_of`. With
  // them, the hashes of `value` then of each form (at most two) in the graphs' maps.
  mutable std::vector<std::string> case_variants;
  mutable std::array<std::uint32_t, 3> value_hashes{};
  mutable SharedStr variants_of;
  // The tail numbers of the token's readings (Parser::reading_tails), worked out once per list.
  mutable reading_tails::ListTails tails;
  SharedStr immunity;  // "*" or option names joined by "|"; null: none
  bool to_remove = false;

  // Appends each "|"-separated piece of `text` (the empty piece too) not held yet.
  void add_tags(std::string_view text);
  bool has_tag(std::string_view tag) const;
};

using TokenRef = std::shared_ptr<Token>;

// A text of exactly n bytes: s cut at the last character boundary at or before n, then
// padded with spaces. Keeps rewritten spans at their byte length.
std::string fit_bytes(std::string_view s, std::size_t n);

}  // namespace elvarin::grammar::engine

#endif  // ELVARIN_GRAMMAR_TOKEN_H_
