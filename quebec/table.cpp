// Reading of the lexicon table: its keys, and the entry of one key from its rows.
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <unordered_map>

#include "quebec/lines.h"
#include "quebec/reading.h"
#include "quebec/table_keys.h"
#include "quebec/text.h"

namespace elvarin::quebec::reading {
namespace {

// Positions in kColumnNames and in Header::index_: a new column needs its name at the same place
// in that array, and kColumnCount must stay last to give the size.
enum Column : std::size_t {
  kWord,
  kPos,
  kSenseNumber,
  kRegions,
  kRegisters,
  kGloss,
  kEquivalents,
  kHasNonRegionalSense,
  kUrl,
  kWordHasNonRegionalSense,
  kColumnCount,
};

constexpr std::array<std::string_view, kColumnCount> kColumnNames{
    "word",
    "pos",
    "sense_number",
    "regions",
    "registers",
    "gloss",
    "international_equivalents",
    "has_non_regional_sense",
    "wiktionnaire_url",
    "word_has_non_regional_sense",
};

// Parts of speech that are not words of running text.
constexpr std::array<std::string_view, 4> kSkippedPos{"lettre", "préfixe", "suffixe", "symbole"};

// Columns are found by name: the index of the first header field of that name, or none.
class Header {
 public:
  // Each column starts as missing, so one that the header lacks reads as empty in every row rather
  // than as an error.
  explicit Header(std::string_view line) {
    index_.fill(kMissing);
    const auto names = lines::fields(line);
    for (std::size_t c = 0; c < kColumnCount; ++c) {
      const auto hit = std::ranges::find(names, kColumnNames[c]);
      if (hit != names.end()) index_[c] = static_cast<std::size_t>(hit - names.begin());
    }
  }
  std::string_view get(const std::vector<std::string_view>& row, Column c) const {
    const std::size_t i = index_[c];
    // kMissing is the largest size_t, so this one test covers both an absent column and a row cut
    // short.
    return i < row.size() ? row[i] : std::string_view();
  }
  // The same from a line not cut yet: only the fields up to the column are looked at.
  std::string_view get(std::string_view line, Column c) const {
    std::size_t i = index_[c];
    if (i == kMissing) return {};
    // Drops one field per turn: for index 2, "a\tb\tc" becomes "b\tc", then "c". A line with too
    // few tabs gives an empty view.
    for (; i > 0; --i) {
      const std::size_t tab = line.find('\t');
      if (tab == std::string_view::npos) return {};
      line.remove_prefix(tab + 1);
    }
    return line.substr(0, line.find('\t'));
  }

 private:
  static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);
  std::array<std::size_t, kColumnCount> index_{};
};

QcSense read_sense(const Header& h, const std::vector<std::string_view>& row) {
  QcSense s;
  s.pos = h.get(row, kPos);
  s.regions = csv_list(h.get(row, kRegions));
  s.registers = csv_list(h.get(row, kRegisters));
  s.gloss = h.get(row, kGloss);
  s.international_equivalents = csv_list(h.get(row, kEquivalents));
  s.wiktionnaire_url = h.get(row, kUrl);
  s.sense_number = parse_sense_number(h.get(row, kSenseNumber));
  return s;
}

// A table without a "pos" column gives an empty part of speech here, which is not in kSkippedPos,
// so its rows pass that test.
bool is_word_row(std::string_view word, std::string_view pos) {
  if (word.empty() || word.starts_with('#') || word.starts_with('-')) return false;
  if (std::ranges::find(kSkippedPos, pos) != kSkippedPos.end()) return false;
  return has_alphabetic(word);
}

}  // namespace

std::uint32_t parse_sense_number(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  // Only one sign is dropped: "+12" gives 12, while "++1" and "12a" give 0. A value past 32 bits,
  // such as 4294967296, passes this test but fails in from_chars.
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return 0;
  std::uint32_t n = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), n);
  return err == std::errc() && end == text.data() + text.size() ? n : 0;
}

TableKeys read_keys(std::string_view text) {
  TableKeys out;
  // Maps a key to its position in out.keys; a position stays valid when push_back moves the
  // elements to a larger buffer.
  std::unordered_map<std::string, std::size_t> index;
  std::optional<Header> header;
  lines::for_each(text, [&](std::string_view line) {
    if (!header) {
      // The first line is taken as the header before lines::skipped is asked, whatever it holds.
      out.header = line;
      header.emplace(line);
      return;
    }
    if (lines::skipped(line)) return;
    const std::string_view word = header->get(line, kWord);
    if (!is_word_row(word, header->get(line, kPos))) return;
    std::string key = norm_key(word);
    // The size before the push is the position the new element will get. try_emplace copies key,
    // an lvalue here, so it can still be moved from below.
    const auto [it, inserted] = index.try_emplace(key, out.keys.size());
    if (inserted) out.keys.push_back(KeyRows{std::move(key), word, {}});
    out.keys[it->second].rows.push_back(line);
  });
  return out;
}

QcEntry read_entry(std::string_view header_line, std::string_view word, std::span<const std::string_view> rows) {
  const Header header(header_line);
  QcEntry e;
  e.word = word;
  for (const std::string_view line : rows) {
    const auto row = lines::fields(line);
    // One row with exactly "true" in either column sets the flag for the whole entry, and later
    // rows cannot clear it.
    e.has_non_regional_sense = e.has_non_regional_sense || header.get(row, kWordHasNonRegionalSense) == "true" ||
                               header.get(row, kHasNonRegionalSense) == "true";
    e.senses.push_back(read_sense(header, row));
  }
  return e;
}

}  // namespace elvarin::quebec::reading
