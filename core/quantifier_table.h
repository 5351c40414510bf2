// The quantifier check's table (core/quantifier_table.tsv) as its reader sees it: for each noun
// lemma, how often real texts use it in the singular and in the plural after a quantity word.
// tools/quantifier reads the file with parse_table when the program is built, and
// core/quantifier.h reads the rows it lays out in place.
#ifndef ELVARIN_CORE_QUANTIFIER_TABLE_H_
#define ELVARIN_CORE_QUANTIFIER_TABLE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace elvarin::core::quantifier {

struct Counts {
  std::uint32_t singular = 0;  // uses in the singular after a quantity word
  std::uint32_t plural = 0;    // uses in the plural
  bool operator==(const Counts&) const = default;
};

// Lemma (exact bytes) → counts; only rows with at least one plural use.
using CountTable = std::unordered_map<std::string, Counts>;

// A row of the compiled-in table.
struct LemmaCounts {
  std::string_view lemma;
  Counts counts;
};

// Reads a table: "#" comment lines and the "lemme<TAB>…" header are skipped, rows have at
// least three tab-separated columns (lemma, singular, plural); a row whose plural count is
// invalid or 0 is left out, an invalid singular count is 0, a later row replaces an
// earlier one. Malformed rows are skipped silently.
CountTable parse_table(std::string_view text);

}  // namespace elvarin::core::quantifier

#endif  // ELVARIN_CORE_QUANTIFIER_TABLE_H_
