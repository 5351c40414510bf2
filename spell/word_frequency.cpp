/*
 * Writes, checks and reads an index of line starts over a sorted text table, then finds a form's
 * class by binary search. The constructor uses what write_index has just laid out, while open
 * first proves that a given index fits the table, since line_start and line read it without bounds
 * checks. Both end in view, which sets the row text, line count and offsets that the look-ups
 * share. frequency_class compares whole rows with the form, and phrase_class applies it word by
 * word.
 */
#include "spell/word_frequency.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/little_endian.h"

namespace elvarin::spell {
namespace {

// U+2019, three bytes in UTF-8. The straight ASCII apostrophe does not split a phrase.
constexpr std::string_view kApostrophe = "’";
constexpr std::string_view kSignature = "ELFREQIX";
// Signature, version, table size, start of the lines, line count.
constexpr std::size_t kIndexHeader = 24;

// The table after its comment lines.
std::string_view after_comments(std::string_view table) {
  while (table.starts_with('#')) {
    // Only leading "#" lines go. A last comment without a line end leaves an empty table.
    const std::size_t end = table.find('\n');
    table = end == std::string_view::npos ? std::string_view() : table.substr(end + 1);
  }
  return table;
}

// Two digits at most, so the value cannot overflow: "7" gives 7, "45" is capped to 31, and "123"
// or "1x" gives 0.
std::uint8_t parse_class(std::string_view digits) {
  unsigned value = 0;
  if (digits.empty() || digits.size() > 2) return 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return static_cast<std::uint8_t>(std::min<unsigned>(value, WordFrequency::kMaxClass));
}

// The order of a row's form (its bytes before the first tab) and `form`, byte by byte as
// std::string_view orders them: below 0, 0 or above 0. Read in one pass over the row, without
// finding its tab first: a look-up compares about seventeen rows.
int compare_form(std::string_view row, std::string_view form) {
  const std::size_t common = std::min(row.size(), form.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (row[i] == '\t') return -1;  // the row's form is a part of `form` before its end
    // Compared as unsigned, because a signed char would put the bytes of accented letters before
    // ASCII.
    if (row[i] != form[i]) return static_cast<unsigned char>(row[i]) < static_cast<unsigned char>(form[i]) ? -1 : 1;
  }
  // For the form "chat", the row "chat TAB 12" gives 0 and "chats TAB 9" gives 1.
  if (row.size() > common) return row[common] == '\t' ? 0 : 1;
  return row.size() == form.size() ? 0 : -1;
}

}  // namespace

WordFrequency::WordFrequency(std::string_view table) : own_index_(write_index(table)) { view(table, own_index_); }

std::vector<unsigned char> WordFrequency::write_index(std::string_view table) {
  const std::size_t rows_at = table.size() - after_comments(table).size();
  const std::string_view rows = table.substr(rows_at);
  std::vector<std::uint32_t> starts;
  // A final line end adds no empty line: two rows of four bytes give the starts 0 and 4, and the
  // loop stops at 8.
  for (std::size_t start = 0; start < rows.size();) {
    starts.push_back(static_cast<std::uint32_t>(start));
    const std::size_t end = rows.find('\n', start);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  std::vector<unsigned char> out(kSignature.begin(), kSignature.end());
  // These four words land at bytes 8, 12, 16 and 20, where view and open read them.
  for (const std::size_t v : {std::size_t{kIndexVersion}, table.size(), rows_at, starts.size()})
    append_le32(out, static_cast<std::uint32_t>(v));
  for (const std::uint32_t start : starts) append_le32(out, start);
  return out;
}

void WordFrequency::view(std::string_view table, std::span<const unsigned char> index) {
  rows_ = table.substr(load_le32(index.data() + 16));
  lines_ = load_le32(index.data() + 20);
  line_starts_ = index.data() + kIndexHeader;
}

std::expected<WordFrequency, std::string> WordFrequency::open(std::string_view table,
                                                              std::span<const unsigned char> index) {
  using Error = std::unexpected<std::string>;
  if (index.size() < kIndexHeader) return Error(fmt::format("tronqué ({} octets)", index.size()));
  if (!std::equal(kSignature.begin(), kSignature.end(), index.begin())) return Error("signature absente");
  if (const std::uint32_t v = load_le32(index.data() + 8); v != kIndexVersion)
    return Error(fmt::format("version {} au lieu de {}", v, kIndexVersion));
  if (load_le32(index.data() + 12) != table.size()) return Error("il ne vient pas de cette table");
  // Computed in 64 bits: in 32 bits, a count of 2^30 lines would wrap to 0 and match a bare
  // header.
  if (kIndexHeader + 4 * std::uint64_t{load_le32(index.data() + 20)} != index.size())
    return Error(fmt::format("{} octets pour {} lignes", index.size(), load_le32(index.data() + 20)));
  // This also keeps the substr in view within the table.
  if (load_le32(index.data() + 16) != table.size() - after_comments(table).size())
    return Error("les lignes ne commencent pas après les commentaires");
  WordFrequency f;
  f.view(table, index);
  if ((f.lines_ == 0) != f.rows_.empty()) return Error("nombre de lignes incohérent");
  // Strictly rising starts guarantee that line never gets an end before its start.
  for (std::size_t i = 0; i < f.lines_; ++i) {
    const std::uint32_t start = f.line_start(i);
    // The bound first: a start past the table must not be read at start - 1.
    const bool valid =
        start < f.rows_.size() && (i == 0 ? start == 0 : start > f.line_start(i - 1) && f.rows_[start - 1] == '\n');
    if (!valid) return Error(fmt::format("début de la ligne {} invalide", i));
  }
  return f;
}

std::uint32_t WordFrequency::line_start(std::size_t i) const { return load_le32(line_starts_ + 4 * i); }

std::string_view WordFrequency::line(std::size_t index) const {
  const std::size_t start = line_start(index);
  const std::size_t end = index + 1 < lines_ ? line_start(index + 1) : rows_.size();
  std::string_view row = rows_.substr(start, end - start);
  if (row.ends_with('\n')) row.remove_suffix(1);
  return row;
}

std::uint8_t WordFrequency::frequency_class(std::string_view form) const {
  if (form.empty()) return 0;
  // The form, if present, lies in [lo, hi).
  std::size_t lo = 0, hi = lines_;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    const std::string_view row = line(mid);
    const int order = compare_form(row, form);
    // Equal: the row is the form alone, or the form, a tab and the class.
    if (order == 0) return row.size() > form.size() ? parse_class(row.substr(form.size() + 1)) : 0;
    if (order < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return 0;
}

std::uint8_t WordFrequency::phrase_class(std::string_view text) const {
  std::uint8_t rarest = kMaxClass;
  bool any = false;
  while (!text.empty()) {
    // npos is the largest size, so min picks the nearer separator, or npos when neither is left.
    std::size_t cut = std::min(text.find(' '), text.find(kApostrophe));
    const std::string_view word = text.substr(0, cut);
    if (!word.empty()) {
      rarest = std::min(rarest, frequency_class(word));
      any = true;
    }
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + (text.substr(cut).starts_with(' ') ? 1 : kApostrophe.size()));
  }
  // Empty text or separators alone give 0, not the starting maximum. One absent word also brings
  // the phrase to 0.
  return any ? rarest : 0;
}

}  // namespace elvarin::spell
