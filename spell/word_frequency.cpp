#include "spell/word_frequency.h"

#include <algorithm>

#include "common/embed.h"

ELVARIN_DECLARE_EMBEDDED(elvarin_frequency_fr);

namespace elvarin::spell {
namespace {

constexpr std::string_view kApostrophe = "’";

std::uint8_t parse_class(std::string_view digits) {
  unsigned value = 0;
  if (digits.empty() || digits.size() > 2) return 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return static_cast<std::uint8_t>(std::min<unsigned>(value, WordFrequency::kMaxClass));
}

}  // namespace

WordFrequency::WordFrequency(std::string_view table) : rows_(table) {
  while (rows_.starts_with('#')) {
    const std::size_t end = rows_.find('\n');
    rows_ = end == std::string_view::npos ? std::string_view() : rows_.substr(end + 1);
  }
  for (std::size_t start = 0; start < rows_.size();) {
    line_starts_.push_back(static_cast<std::uint32_t>(start));
    const std::size_t end = rows_.find('\n', start);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

std::string_view WordFrequency::line(std::size_t index) const {
  const std::size_t start = line_starts_[index];
  const std::size_t end = index + 1 < line_starts_.size() ? line_starts_[index + 1] : rows_.size();
  std::string_view row = rows_.substr(start, end - start);
  if (row.ends_with('\n')) row.remove_suffix(1);
  return row;
}

std::uint8_t WordFrequency::frequency_class(std::string_view form) const {
  if (form.empty()) return 0;
  std::size_t lo = 0, hi = line_starts_.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    const std::string_view row = line(mid);
    const std::size_t tab = row.find('\t');
    const std::string_view key = row.substr(0, tab);
    if (key == form) return tab == std::string_view::npos ? 0 : parse_class(row.substr(tab + 1));
    if (key < form) {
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
    std::size_t cut = std::min(text.find(' '), text.find(kApostrophe));
    const std::string_view word = text.substr(0, cut);
    if (!word.empty()) {
      rarest = std::min(rarest, frequency_class(word));
      any = true;
    }
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + (text.substr(cut).starts_with(' ') ? 1 : kApostrophe.size()));
  }
  return any ? rarest : 0;
}

const WordFrequency& WordFrequency::french() {
  static const WordFrequency table(as_text(ELVARIN_EMBEDDED(elvarin_frequency_fr)));
  return table;
}

}  // namespace elvarin::spell
