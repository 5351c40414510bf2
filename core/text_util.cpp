/*
 * Trims and splits UTF-8 text by decoding whole characters, so white space of several bytes is
 * seen as well as the ASCII kind. The views returned point into the caller's bytes and nothing is
 * copied. Except in is_blank, decoding is unchecked, so the text must already be valid UTF-8.
 */
#include "core/text_util.h"

#include "common/utf8.h"

namespace elvarin::core {

std::string_view trim_end(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0) {
    const std::size_t start = utf8::previous_start(text, end);
    if (!is_white_space(utf8::decode_valid(text, start).cp)) break;
    end = start;
  }
  return text.substr(0, end);
}

std::string_view trim(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto d = utf8::decode_valid(text, pos);
    if (!is_white_space(d.cp)) break;
    pos += d.len;
  }
  return trim_end(text.substr(pos));
}

bool is_blank(std::string_view text) {
  // Checked decoding: any byte that is not UTF-8 makes the text not blank.
  for (std::size_t pos = 0; pos < text.size();) {
    const auto d = utf8::decode(text, pos);
    if (!d || !is_white_space(d->cp)) return false;
    pos += d->len;
  }
  return true;
}

std::vector<std::string_view> split_white_space(std::string_view text) {
  std::vector<std::string_view> words;
  // npos in start means that no word is open, so a run of several spaces adds no empty word.
  std::size_t pos = 0, start = std::string_view::npos;
  while (pos < text.size()) {
    const auto d = utf8::decode_valid(text, pos);
    if (is_white_space(d.cp)) {
      if (start != std::string_view::npos) words.push_back(text.substr(start, pos - start));
      start = std::string_view::npos;
    } else if (start == std::string_view::npos) {
      start = pos;
    }
    pos += d.len;
  }
  // A word that reaches the end of the text meets no white space to close it.
  if (start != std::string_view::npos) words.push_back(text.substr(start));
  return words;
}

}  // namespace elvarin::core
