/*
 * Finds the words that sound like a given one and can filter them by morphology. A word leads to a
 * set number and the number to a list of words, while a separate map holds each word's
 * morphologies. Parsing bounds every set number, so later look-ups index the sets directly. The
 * views returned point into the table, which for the process-wide queries is never freed.
 * Filtering goes through a shared cache of compiled patterns, guarded by a lock of its own.
 */
#include "morph/phonet.h"

#include <mutex>

#include <fmt/format.h>

#include "common/case_map.h"
#include "common/embed.h"
#include "common/fatal.h"
#include "morph/casing.h"
#include "morph/fast_record.h"
#include "morph/json_read.h"

ELVARIN_DECLARE_EMBEDDED(elvarin_phonet_json);

namespace elvarin::morph::phonet {
namespace {

// Null when the word is unknown, otherwise a pointer into `d`. The index is not tested here, so
// `d` must satisfy the bound that parse_data checks.
const std::vector<std::string>* set_of(const PhonetData& d, std::string_view word) {
  const std::uint32_t* n = find(d.dWord, word);
  return n ? &d.lSet[*n] : nullptr;
}

}  // namespace

namespace {

using json_read::Result;

Result<PhonetData> read_tree(std::string_view document) {
  auto doc = json::parse(document);
  if (!doc) return std::unexpected(doc.error().message());
  static constexpr json::Member kRecord[] = {{"dWord"}, {"lSet"}, {"dMorph"}};
  auto m = json::record(*doc, kRecord);
  if (!m) return std::unexpected(m.error());
  auto words = json_read::read_index_map(*(*m)[0], "dWord");
  if (!words) return std::unexpected(words.error());
  auto sets = json::get_array(*(*m)[1]);
  if (!sets) return std::unexpected(json_read::in_member("lSet", sets.error()));
  std::vector<std::vector<std::string>> lset;
  lset.reserve(sets->get().size());
  for (const auto& set : sets->get()) {
    auto members = json_read::read_strings(set, "lSet");
    if (!members) return std::unexpected(members.error());
    lset.push_back(std::move(*members));
  }
  auto morphs = json_read::read_string_lists(*(*m)[2], "dMorph");
  if (!morphs) return std::unexpected(morphs.error());
  // The order must follow the fields of PhonetData.
  return PhonetData{std::move(*words), std::move(lset), std::move(*morphs)};
}

std::optional<PhonetData> read_fast(std::string_view document) {
  PhonetData d;
  const fast_record::Field fields[] = {{"dWord", &d.dWord}, {"lSet", &d.lSet}, {"dMorph", &d.dMorph}};
  // On a refusal the partly filled `d` is dropped and parse_data starts again with the tree
  // reader.
  if (!fast_record::read(document, fields)) return std::nullopt;
  return d;
}

}  // namespace

std::expected<PhonetData, std::string> parse_data(std::string_view document) {
  auto fast = read_fast(document);
  auto d = fast ? Result<PhonetData>(std::move(*fast)) : read_tree(document);
  if (!d) return d;
  // Runs after either reader, since neither compares the numbers with the sets. With two sets, 0
  // and 1 are valid and 2 is an error.
  for (const auto& [word, n] : d->dWord)
    if (n >= d->lSet.size())
      return std::unexpected(
          json_read::in_member("dWord", fmt::format("ensemble {} hors limites pour « {} »", n, word)));
  return d;
}

const PhonetData& data() {
  static const PhonetData* const table =
      keep_or_die("phonet.json", parse_data(as_text(ELVARIN_EMBEDDED(elvarin_phonet_json))));
  return *table;
}

std::span<const std::string> get_simil(std::string_view word) { return get_simil(data(), word); }
std::span<const std::string> get_morph(std::string_view word) { return get_morph(data(), word); }
std::int64_t get_set_number(std::string_view word) { return get_set_number(data(), word); }
std::vector<std::string> select_simil(std::string_view word, std::optional<std::string_view> pattern) {
  return select_simil(data(), word, pattern);
}

// The exact spelling wins over the lower-case one. The lowered copy serves only as a key, so the
// view never refers to it. Unlike get_set_number, this does not try the capitalised form.
std::span<const std::string> get_simil(const PhonetData& d, std::string_view word) {
  if (word.empty()) return {};
  if (const auto* set = set_of(d, word)) return *set;
  if (!casing::starts_upper(word)) return {};
  if (const auto* set = set_of(d, case_map::lower(word))) return *set;
  return {};
}

std::span<const std::string> get_morph(const PhonetData& d, std::string_view word) {
  const auto* morphs = find(d.dMorph, word);
  return morphs ? std::span<const std::string>(*morphs) : std::span<const std::string>();
}

// For "LOIRE" it tries "LOIRE", "loire" and "Loire" in turn, and the first one found decides. The
// signed 64-bit result holds every 32-bit set number beside -1.
std::int64_t get_set_number(const PhonetData& d, std::string_view word) {
  if (const std::uint32_t* n = find(d.dWord, word)) return *n;
  if (!casing::starts_upper(word)) return -1;
  if (const std::uint32_t* n = find(d.dWord, case_map::lower(word))) return *n;
  if (!casing::is_all_upper(word)) return -1;
  if (const std::uint32_t* n = find(d.dWord, case_map::upper_first_lower_rest(word))) return *n;
  return -1;
}

std::vector<std::string> select_simil(const PhonetData& d, std::string_view word,
                                      std::optional<std::string_view> pattern) {
  const auto set = get_simil(d, word);
  if (!pattern || pattern->empty()) return {set.begin(), set.end()};
  const auto re = regex().get(*pattern);
  // A null pattern is one that did not compile, and it selects nothing.
  if (!re) return {};
  std::vector<std::string> out;
  // Results keep the order of the set. A word with two matching morphologies appears twice, and
  // one with no recorded morphology does not appear.
  for (const std::string& h : set)
    for (const std::string& m : get_morph(d, h))
      if (re->search(m)) out.push_back(h);
  return out;
}

// Looks up under a shared lock, so known patterns can be fetched by several threads at once, and
// takes the exclusive lock only to store a new one.
std::shared_ptr<const regex::Regex> PatternCache::get(std::string_view pattern) {
  {
    // The enclosing block releases this lock before the exclusive one is taken below; holding both
    // in one thread would deadlock.
    std::shared_lock lock(mutex_);
    if (auto it = patterns_.find(pattern); it != patterns_.end()) return it->second;
  }
  // Compiled outside the lock: two threads may both compile a new pattern; the later
  // store wins and both values are equivalent.
  std::shared_ptr<const regex::Regex> compiled;
  // On failure `compiled` stays null and is stored all the same, so a bad pattern is not compiled
  // again on later calls.
  if (auto re = regex::Regex::backtracking(pattern)) compiled = std::make_shared<const regex::Regex>(std::move(*re));
  std::unique_lock lock(mutex_);
  // Replacing an entry leaves earlier callers unharmed, as their shared pointers keep the old
  // pattern alive.
  patterns_.insert_or_assign(std::string(pattern), compiled);
  return compiled;
}

// Patterns that did not compile are counted too.
std::size_t PatternCache::size() const {
  std::shared_lock lock(mutex_);
  return patterns_.size();
}

PatternCache& regex() {
  // Left alive so that threads still running at exit can go on using the cache and its mutex.
  static PatternCache* const cache = std::make_unique<PatternCache>().release();  // never freed
  return *cache;
}

}  // namespace elvarin::morph::phonet
