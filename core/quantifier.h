// A countable noun left in the singular after a quantity word and « de » (« beaucoup de
// jour » for « beaucoup de jours »). Whether a noun is countable comes from a table compiled
// into the program: for each lemma, how often real texts use it in the singular and in the
// plural after a quantity word (tools/quantifier/ builds it).
#ifndef ELVARIN_CORE_QUANTIFIER_H_
#define ELVARIN_CORE_QUANTIFIER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/morph_lookup.h"
#include "core/types.h"
#include "spell/tokenizer.h"

namespace elvarin::core::quantifier {

struct Counts {
  std::uint32_t singular = 0;  // uses in the singular after a quantity word
  std::uint32_t plural = 0;    // uses in the plural
  bool operator==(const Counts&) const = default;
};

// Lemma (exact bytes) → counts; only rows with at least one plural use.
using CountTable = std::unordered_map<std::string, Counts>;

struct QuantifierNote {
  std::string word;         // the quantity word as written
  std::string replacement;  // plurals of the adjectives and the noun, with the text between them
  std::size_t start = 0;    // first adjective, or the noun
  std::size_t end = 0;      // end of the noun
  bool operator==(const QuantifierNote&) const = default;
};

// Reads a table: "#" comment lines and the "lemme<TAB>…" header are skipped, rows have at
// least three tab-separated columns (lemma, singular, plural); a row whose plural count is
// invalid or 0 is left out, an invalid singular count is 0, a later row replaces an
// earlier one. Malformed rows are skipped silently.
CountTable parse_table(std::string_view text);

// The compiled-in table, read on the first call and kept for the process.
const CountTable& countable();

// The plural of `word` (as written) whose morphology has lemma `lemma`, for part of speech
// `tag` (":N" or ":A"): the first candidate the lexicon confirms, else none.
std::optional<std::string> pluralize(const MorphLookup& morphs, std::string_view word, std::string_view lemma,
                                     std::string_view tag);

// The notes of a paragraph in paragraph order; `tokens` are its tokens without markers.
std::vector<QuantifierNote> check(std::string_view paragraph, std::span<const spell::tokenizer::Token> tokens,
                                  const MorphLookup& morphs, const CountTable& table = countable());

// The quantifier phase of the pipeline: each note that overlaps no Grammar finding already
// in `out` becomes a Grammar warning "elva_quantificateur_pluriel" appended to `out`.
void add_quantifier_findings(std::string_view paragraph, std::span<const spell::tokenizer::Token> tokens,
                             const MorphLookup& morphs, std::vector<Diagnostic>& out,
                             const CountTable& table = countable());

}  // namespace elvarin::core::quantifier

#endif  // ELVARIN_CORE_QUANTIFIER_H_
