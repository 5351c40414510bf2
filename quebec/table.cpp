// Reading of the lexicon table and building of the expression index.
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "quebec/lines.h"
#include "quebec/reading.h"
#include "quebec/text.h"

namespace elvarin::quebec::reading {
namespace {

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
    return i < row.size() ? row[i] : std::string_view();
  }
  // The same from a line not cut yet: only the fields up to the column are looked at.
  std::string_view get(std::string_view line, Column c) const {
    std::size_t i = index_[c];
    if (i == kMissing) return {};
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

bool is_word_row(std::string_view word, std::string_view pos) {
  if (word.empty() || word.starts_with('#') || word.starts_with('-')) return false;
  if (std::ranges::find(kSkippedPos, pos) != kSkippedPos.end()) return false;
  return has_alphabetic(word);
}

}  // namespace

std::uint32_t parse_sense_number(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return 0;
  std::uint32_t n = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), n);
  return err == std::errc() && end == text.data() + text.size() ? n : 0;
}

QuebecLexicon::EntryMap read_table(std::string_view text, std::vector<std::string>& key_order,
                                   std::string_view& header_line, bool utf8_known) {
  QuebecLexicon::EntryMap entries;
  std::optional<Header> header;
  lines::for_each(text, [&](std::string_view line) {
    if (!header) {
      header_line = line;
      header.emplace(line);
      return;
    }
    if (utf8_known ? lines::skipped_valid(line) : lines::skipped(line)) return;
    const std::string_view word = header->get(line, kWord);
    if (!is_word_row(word, header->get(line, kPos))) return;
    std::string key = norm_key(word);
    auto [it, inserted] = entries.try_emplace(key, std::string(word));
    if (inserted) key_order.push_back(std::move(key));
    it->second.add_row(line);
  });
  return entries;
}

QuebecLexicon::ExpressionIndex index_expressions(const QuebecLexicon::EntryMap& entries,
                                                 const std::vector<std::string>& key_order) {
  QuebecLexicon::ExpressionIndex index;
  for (const std::string& key : key_order) {
    if (entries.at(key).word().find(' ') == std::string::npos) continue;
    std::vector<std::string> words = split_key(key);
    if (words.size() < 2) continue;
    const std::string first = words.front();
    index[first].push_back(MultiWordExpression{std::move(words), key});
  }
  for (auto& [first, list] : index) {
    std::ranges::stable_sort(list, std::ranges::greater(), [](const MultiWordExpression& e) { return e.words.size(); });
  }
  return index;
}

}  // namespace elvarin::quebec::reading

namespace elvarin::quebec {

const QcEntry& EntryRows::entry(std::string_view header_line) const {
  std::call_once(read_, [&] {
    const reading::Header header(header_line);
    QcEntry e;
    e.word = word_;
    for (const std::string_view line : rows_) {
      const auto row = lines::fields(line);
      e.has_non_regional_sense = e.has_non_regional_sense ||
                                 header.get(row, reading::kWordHasNonRegionalSense) == "true" ||
                                 header.get(row, reading::kHasNonRegionalSense) == "true";
      e.senses.push_back(reading::read_sense(header, row));
    }
    entry_.emplace(std::move(e));
  });
  return *entry_;
}

}  // namespace elvarin::quebec
