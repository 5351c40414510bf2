#include "spell/word_frequency.h"

#include <algorithm>

#include "common/embed.h"

ELVARIN_DECLARE_EMBEDDED(elvarin_frequency_fr);

namespace elvarin::spell {
namespace {

constexpr std::string_view kApostrophe = "’";

// The line of `rows` that holds byte `pos`, without its line feed.
std::string_view line_at(std::string_view rows, std::size_t pos) {
  // No line feed before `pos`: rfind gives npos, and npos + 1 wraps to 0.
  const std::size_t start = pos == 0 ? 0 : rows.rfind('\n', pos - 1) + 1;
  const std::size_t end = rows.find('\n', start);
  return rows.substr(start, end == std::string_view::npos ? rows.size() - start : end - start);
}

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
}

std::uint8_t WordFrequency::frequency_class(std::string_view form) const {
  if (form.empty()) return 0;
  // Binary search on byte offsets: each probe reads the line around the middle offset.
  std::size_t lo = 0, hi = rows_.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    const std::string_view line = line_at(rows_, mid);
    const std::size_t line_start = static_cast<std::size_t>(line.data() - rows_.data());
    const std::size_t tab = line.find('\t');
    const std::string_view key = line.substr(0, tab);
    if (key == form) return tab == std::string_view::npos ? 0 : parse_class(line.substr(tab + 1));
    if (key < form) {
      lo = line_start + line.size() + 1;
    } else {
      hi = line_start;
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
