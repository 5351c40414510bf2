// A countable noun left in the singular after a quantity word and « de » (« beaucoup de
// jour » for « beaucoup de jours »). Whether a noun is countable comes from a table compiled
// into the program: for each lemma, how often real texts use it in the singular and in the
// plural after a quantity word (tools/quantifier/ builds it, and lays it out at build time).
#ifndef ELVARIN_CORE_QUANTIFIER_H_
#define ELVARIN_CORE_QUANTIFIER_H_

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/morph_lookup.h"
#include "core/quantifier_table.h"
#include "core/types.h"
#include "spell/tokenizer.h"

namespace elvarin::core::quantifier {

struct QuantifierNote {
  std::string word;         // the quantity word as written
  std::string replacement;  // plurals of the adjectives and the noun, with the text between them
  std::size_t start = 0;    // first adjective, or the noun
  std::size_t end = 0;      // end of the noun
  bool operator==(const QuantifierNote&) const = default;
};

// The compiled-in table: the rows parse_table reads from core/quantifier_table.tsv, sorted by
// the bytes of their lemma, laid out when the program is built (tools/quantifier) and read in
// place. Constants of the program: safe on any thread.
std::span<const LemmaCounts> compiled_counts();

// The plural of `word` (as written) whose morphology has lemma `lemma`, for part of speech
// `tag` (":N" or ":A"): the first candidate the lexicon confirms, else none.
std::optional<std::string> pluralize(const MorphLookup& morphs, std::string_view word, std::string_view lemma,
                                     std::string_view tag);

// The notes of a paragraph in paragraph order; `tokens` are its tokens without markers. The
// nouns' counts come from `table` when one is given, else from the compiled-in table.
std::vector<QuantifierNote> check(std::string_view paragraph, std::span<const spell::tokenizer::Token> tokens,
                                  const MorphLookup& morphs);
std::vector<QuantifierNote> check(std::string_view paragraph, std::span<const spell::tokenizer::Token> tokens,
                                  const MorphLookup& morphs, const CountTable& table);

// The quantifier phase of the pipeline: each note that overlaps no Grammar finding already
// in `out` becomes a Grammar warning "elva_quantificateur_pluriel" appended to `out`.
void add_quantifier_findings(std::string_view paragraph, std::span<const spell::tokenizer::Token> tokens,
                             const MorphLookup& morphs, std::vector<Diagnostic>& out);
void add_quantifier_findings(std::string_view paragraph, std::span<const spell::tokenizer::Token> tokens,
                             const MorphLookup& morphs, std::vector<Diagnostic>& out, const CountTable& table);

}  // namespace elvarin::core::quantifier

#endif  // ELVARIN_CORE_QUANTIFIER_H_
