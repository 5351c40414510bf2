#include "quebec/text.h"

#include <algorithm>

#include "common/case_map.h"
#include "common/utf8.h"
#include "common/white_space.h"
#include "quebec/chars.h"

namespace elvarin::quebec {
namespace {

constexpr std::string_view kTypographicApostrophe = "\u2019";

// Calls `piece(begin, end)` for every maximal run of characters that are not white space.
template <typename Fn>
void for_each_word(std::string_view text, Fn piece) {
  std::size_t pos = 0;
  std::size_t begin = std::string_view::npos;
  while (pos < text.size()) {
    const auto d = chars::at(text, pos);
    if (chars::is_space(d.cp)) {
      if (begin != std::string_view::npos) piece(text.substr(begin, pos - begin));
      begin = std::string_view::npos;
    } else if (begin == std::string_view::npos) {
      begin = pos;
    }
    pos += d.len;
  }
  if (begin != std::string_view::npos) piece(text.substr(begin));
}

// Appends the pieces of a key, cut after every "’".
void cut_after_apostrophes(std::string_view rest, std::vector<std::string>& words) {
  for (std::size_t cut; (cut = rest.find(kTypographicApostrophe)) != std::string_view::npos;) {
    const std::size_t end = cut + kTypographicApostrophe.size();
    words.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end);
  }
  if (!rest.empty()) words.emplace_back(rest);
}

// A text with nothing for the case mapping, the trimming or the apostrophe to change is its
// own key: most words and lemmas of a paragraph, and most keys of the lexicon, which then
// skip the Unicode case mapping. Lower-case ASCII (spaces inside only), the lower-case
// letters of Latin-1 (U+00DF to U+00FF, with the unchanged U+00F7), « œ » and « ’ ».
bool is_plain_key(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  if (n > 0 && (s[0] == ' ' || s[n - 1] == ' ')) return false;
  for (std::size_t i = 0; i < n;) {
    const unsigned char u = s[i];
    if (u < 0x80) {
      if (u < ' ' || u == '\'' || (u >= 'A' && u <= 'Z')) return false;
      ++i;
    } else if (u == 0xC3 && i + 1 < n && s[i + 1] >= 0x9F && s[i + 1] <= 0xBF) {
      i += 2;
    } else if (u == 0xC5 && i + 1 < n && s[i + 1] == 0x93) {
      i += 2;
    } else if (u == 0xE2 && i + 2 < n && s[i + 1] == 0x80 && s[i + 2] == 0x99) {
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

bool has_alphabetic(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const auto d = chars::at(text, pos);
    if (chars::is_alphabetic(d.cp)) return true;
    pos += d.len;
  }
  return false;
}

std::string norm_key(std::string_view text) {
  if (is_plain_key(text)) return std::string(text);
  const std::string lowered = case_map::lower(trim_white_space(text));
  std::string out;
  out.reserve(lowered.size() + 4);
  for (char c : lowered) {
    if (c == '\'')
      out.append(kTypographicApostrophe);
    else
      out.push_back(c);
  }
  return out;
}

std::vector<std::string> split_words(std::string_view text) {
  std::vector<std::string> words;
  for_each_word(text, [&](std::string_view word) { cut_after_apostrophes(norm_key(word), words); });
  return words;
}

std::vector<std::string> split_key(std::string_view key) {
  std::vector<std::string> words;
  for_each_word(key, [&](std::string_view word) { cut_after_apostrophes(word, words); });
  return words;
}

std::vector<std::string> csv_list(std::string_view text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  out.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
  for (;;) {
    const std::size_t comma = text.find(',');
    const std::string_view piece = trim_white_space(text.substr(0, comma));
    if (!piece.empty()) out.emplace_back(piece);
    if (comma == std::string_view::npos) return out;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace elvarin::quebec
