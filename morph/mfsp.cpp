/*
 * Derives feminine forms and irregular plurals by looking a word up for an index, taking the code
 * string at that index and applying each code to the word. Parsing tries the fast reader, then the
 * tree reader, and checks the indexes whichever one succeeded, which is why the look-ups index the
 * lists without a test. The feminine queries use the whole table, while the plural ones use a
 * table that may hold the plural members alone. Each is built on first use and kept.
 */
#include "morph/mfsp.h"

#include <memory>

#include <fmt/format.h>

#include "common/embed.h"
#include "common/fatal.h"
#include "common/utf8.h"
#include "morph/conj.h"
#include "morph/fast_record.h"
#include "morph/json_read.h"

ELVARIN_DECLARE_EMBEDDED(elvarin_mfsp_json);

namespace elvarin::morph::mfsp {
namespace {

using json_read::Result;

// Every "|"-separated code applied to the word, empty pieces included.
std::vector<std::string> apply_codes(std::string_view word, std::string_view codes) {
  std::vector<std::string> out;
  // Takes one code per turn, the last being whatever follows the final bar. "0s|2a" on "addendum"
  // gives "addendums" and "addenda". An empty `codes` still makes one turn, with an empty code.
  for (;;) {
    const std::size_t bar = codes.find('|');
    out.push_back(conj::modify_string_with_suffix_code(word, codes.substr(0, bar)));
    if (bar == std::string_view::npos) return out;
    codes.remove_prefix(bar + 1);
  }
}

// The message for the first index found out of range, or nothing when all fit. A list of 3 allows
// 0 to 2, and an empty list allows no entry at all.
std::optional<std::string> check_indexes(const StringMap<std::uint32_t>& map, std::size_t size,
                                         std::string_view member) {
  for (const auto& [word, index] : map)
    if (index >= size)
      return json_read::in_member(member, fmt::format("indice {} hors limites pour « {} »", index, word));
  return std::nullopt;
}

}  // namespace

namespace {

Result<MfspData> read_tree(std::string_view document) {
  auto doc = json::parse(document);
  if (!doc) return std::unexpected(doc.error().message());
  // The positions here are the ones used to index `m` below, so the two must change together.
  static constexpr json::Member kRecord[] = {{"lTagMiscPlur"}, {"lTagFemForm"}, {"dMiscPlur"}, {"dMasForm"}};
  auto m = json::record(*doc, kRecord);
  if (!m) return std::unexpected(m.error());
  auto plurals = json_read::read_strings(*(*m)[0], "lTagMiscPlur");
  if (!plurals) return std::unexpected(plurals.error());
  auto feminines = json_read::read_strings(*(*m)[1], "lTagFemForm");
  if (!feminines) return std::unexpected(feminines.error());
  auto plural_words = json_read::read_index_map(*(*m)[2], "dMiscPlur");
  if (!plural_words) return std::unexpected(plural_words.error());
  auto masculine_words = json_read::read_index_map(*(*m)[3], "dMasForm");
  if (!masculine_words) return std::unexpected(masculine_words.error());
  // The order must follow the fields of MfspData: the two lists share a type, as do the two maps,
  // so a swap would still compile.
  return MfspData{std::move(*plurals), std::move(*feminines), std::move(*plural_words), std::move(*masculine_words)};
}

std::optional<MfspData> read_fast(std::string_view document) {
  MfspData d;
  const fast_record::Field fields[] = {{"lTagMiscPlur", &d.lTagMiscPlur},
                                       {"lTagFemForm", &d.lTagFemForm},
                                       {"dMiscPlur", &d.dMiscPlur},
                                       {"dMasForm", &d.dMasForm}};
  // A refused read may have filled part of `d`, which is dropped here.
  if (!fast_record::read(document, fields)) return std::nullopt;
  return d;
}

}  // namespace

std::expected<MfspData, std::string> parse_data(std::string_view document) {
  auto fast = read_fast(document);
  // The fast reader gives no reason for refusing, so an error in the document's form comes from
  // the tree reader.
  auto d = fast ? Result<MfspData>(std::move(*fast)) : read_tree(document);
  if (!d) return d;
  if (auto e = check_indexes(d->dMiscPlur, d->lTagMiscPlur.size(), "dMiscPlur")) return std::unexpected(*e);
  if (auto e = check_indexes(d->dMasForm, d->lTagFemForm.size(), "dMasForm")) return std::unexpected(*e);
  return d;
}

const MfspData& data() {
  // The static is initialised once even when several threads arrive together; the others wait for
  // it.
  static const MfspData* const table =
      keep_or_die("mfsp.json", parse_data(as_text(ELVARIN_EMBEDDED(elvarin_mfsp_json))));
  return *table;
}

bool is_mas_form(std::string_view word) { return find(data().dMasForm, word) != nullptr; }

std::vector<std::string> get_fem_form(std::string_view word, bool plural) { return get_fem_form(data(), word, plural); }

std::vector<std::string> get_fem_form(const MfspData& d, std::string_view word, bool plural) {
  const std::uint32_t* index = find(d.dMasForm, word);
  if (!index) return {};
  std::string_view entry = d.lTagFemForm[*index];
  // With a slash, "0e|3rice/0es|3rices" yields "0e|3rice" for the singular and "0es|3rices" for
  // the plural.
  if (const std::size_t slash = entry.find('/'); slash != std::string_view::npos) {
    entry = plural ? entry.substr(slash + 1) : entry.substr(0, slash);
  } else if (!plural && !entry.empty()) {
    // Without a slash the entry holds the plural code, and the singular is obtained by dropping
    // its last character: "0es" becomes "0e". A valid UTF-8 entry loses a whole character, any
    // other a single byte.
    entry = entry.substr(0, utf8::is_valid(entry) ? utf8::previous_start(entry, entry.size()) : entry.size() - 1);
  }
  return apply_codes(word, entry);
}

namespace {

// The irregular plurals of the compiled-in table alone (a tenth of it), for the suggestions
// that ask only them: its feminine forms are not read until asked. The whole table when the
// members cannot be read so.
const MfspData& misc_plurals() {
  static const MfspData* const table = [] {
    auto d = std::make_unique<MfspData>();
    const fast_record::Field fields[] = {{"lTagMiscPlur", &d->lTagMiscPlur}, {"dMiscPlur", &d->dMiscPlur}};
    // The indexes are checked only after a successful read. If either step fails, the partial
    // table is freed and data() takes over, stopping the process if the document is invalid.
    if (!fast_record::read_members(as_text(ELVARIN_EMBEDDED(elvarin_mfsp_json)), fields) ||
        check_indexes(d->dMiscPlur, d->lTagMiscPlur.size(), "dMiscPlur"))
      return &data();
    // Released on purpose: the table must last as long as the static pointer to it.
    return static_cast<const MfspData*>(d.release());
  }();
  return *table;
}

}  // namespace

bool has_misc_plural(std::string_view word) { return find(misc_plurals().dMiscPlur, word) != nullptr; }

std::vector<std::string> get_misc_plural(std::string_view word) { return get_misc_plural(misc_plurals(), word); }

// Empty when the word has no entry, otherwise one form per code.
std::vector<std::string> get_misc_plural(const MfspData& d, std::string_view word) {
  const std::uint32_t* index = find(d.dMiscPlur, word);
  if (!index) return {};
  return apply_codes(word, d.lTagMiscPlur[*index]);
}

}  // namespace elvarin::morph::mfsp
