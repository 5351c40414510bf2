/*
 * Finds white space one character at a time and builds trimming, blankness and splitting on that.
 * white_space_at is the single test: it gives the length to step over, or 0 for anything else,
 * ill-formed bytes and the end of the text included.
 */
#include "common/white_space.h"

#include <unicode/uchar.h>

#include "common/utf8.h"

namespace elvarin {
namespace {

// The length of the white-space character at `pos`, or 0 when there is none (an ill-formed
// byte included).
std::size_t white_space_at(std::string_view text, std::size_t pos) {
  if (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) return is_white_space(text[pos]) ? 1 : 0;
  const auto d = utf8::decode(text, pos);
  return d && is_white_space(d->cp) ? d->len : 0;
}

}  // namespace

bool is_white_space_slow(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)) != 0; }

std::string_view trim_white_space_end(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0) {
    const std::size_t start = utf8::previous_start(text, end);
    // The length must match as well: a no-break space followed by a stray continuation byte spans
    // three bytes but measures two, so trimming stops there.
    if (white_space_at(text, start) != end - start) break;
    end = start;
  }
  return text.substr(0, end);
}

std::string_view trim_white_space(std::string_view text) {
  std::size_t pos = 0;
  for (std::size_t len; pos < text.size() && (len = white_space_at(text, pos)) != 0;) pos += len;
  return trim_white_space_end(text.substr(pos));
}

bool is_blank(std::string_view text) { return trim_white_space(text).empty(); }

std::vector<std::string_view> split_white_space(std::string_view text) {
  std::vector<std::string_view> words;
  // npos in start means that no word is open.
  std::size_t pos = 0, start = std::string_view::npos;
  while (pos < text.size()) {
    const std::size_t space = white_space_at(text, pos);
    if (space != 0) {
      if (start != std::string_view::npos) words.push_back(text.substr(start, pos - start));
      start = std::string_view::npos;
      pos += space;
      continue;
    }
    if (start == std::string_view::npos) start = pos;
    if (static_cast<unsigned char>(text[pos]) < 0x80) {  // most bytes: no decoding
      ++pos;
      continue;
    }
    const auto d = utf8::decode(text, pos);
    // An ill-formed byte is passed alone and stays part of the word.
    pos += d ? d->len : 1;
  }
  // A word that runs to the end has no white space after it to close it.
  if (start != std::string_view::npos) words.push_back(text.substr(start));
  return words;
}

}  // namespace elvarin
