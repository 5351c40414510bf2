// Homophones: numbered sets of words that sound alike, and the morphologies of their
// members, from the compiled-in phonet.json.
#ifndef ELVARIN_MORPH_PHONET_H_
#define ELVARIN_MORPH_PHONET_H_

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/lifetimebound.h"
#include "common/regex.h"
#include "morph/string_map.h"

namespace elvarin::morph::phonet {

struct PhonetData {
  StringMap<std::uint32_t> dWord;              // word → its set number
  std::vector<std::vector<std::string>> lSet;  // the sets, each with its words
  StringMap<std::vector<std::string>> dMorph;  // word → morphology strings
};

// The homophone set of the word (itself included), falling back to its lower-case form
// when it begins with a capital; empty when none. A view into the shared table.
std::span<const std::string> get_simil(std::string_view word);
// The morphologies recorded for exactly this word (no case variant); a view.
std::span<const std::string> get_morph(std::string_view word);
// The word's set number, or -1. Tries the word, its lower-case form when it begins with a
// capital, and its capitalised form when it is all capitals ("LOIRE" → "Loire"). Two
// words sound alike when both give the same number other than -1.
std::int64_t get_set_number(std::string_view word);
// The homophones of the word that have a morphology matching `pattern` (a backtracking
// regular expression searched anywhere in each morphology), once per matching morphology;
// the whole set when the pattern is absent or empty; empty when it does not compile.
std::vector<std::string> select_simil(std::string_view word, std::optional<std::string_view> pattern);

// The same queries in a given table; the views live as long as the table, so a temporary
// table is refused.
std::span<const std::string> get_simil(const PhonetData& d ELVARIN_LIFETIMEBOUND, std::string_view word);
std::span<const std::string> get_morph(const PhonetData& d ELVARIN_LIFETIMEBOUND, std::string_view word);
std::span<const std::string> get_simil(const PhonetData&& d, std::string_view word) = delete;
std::span<const std::string> get_morph(const PhonetData&& d, std::string_view word) = delete;
std::int64_t get_set_number(const PhonetData& d, std::string_view word);
std::vector<std::string> select_simil(const PhonetData& d, std::string_view word,
                                      std::optional<std::string_view> pattern);

// Reads a phonet.json document; set numbers are checked against the sets. The error
// follows "phonet.json invalide: ".
std::expected<PhonetData, std::string> parse_data(std::string_view document);
// The process-wide table, parsed on first use (fatal "phonet.json invalide: …" on failure).
const PhonetData& data();

// The grow-only cache of select_simil's patterns: pattern text → compiled pattern, or
// null when it did not compile. Entries are never removed.
class PatternCache {
 public:
  std::shared_ptr<const regex::Regex> get(std::string_view pattern);
  std::size_t size() const;

 private:
  mutable std::shared_mutex mutex_;
  StringMap<std::shared_ptr<const regex::Regex>> patterns_;
};

PatternCache& regex();

}  // namespace elvarin::morph::phonet

#endif  // ELVARIN_MORPH_PHONET_H_
