/*
 * Prepares words for look-up in the graph and turns word forms into lemmas. Normalisation replaces
 * single characters first, then composes the result with ICU. Stemming codes are read as a count
 * character followed by text to add; an affix code rewrites the start of the word, then hands the
 * result to the suffix decoder.
 */
#include "spell/str_transform.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>

#include <cstdint>
#include <cstdlib>

#include "common/fatal.h"
#include "common/utf8.h"
#include "common/pystr.h"

namespace elvarin::spell::str_transform {
namespace {

const icu::Normalizer2& nfc() {
  // ICU owns this instance, so it is never deleted here.
  static const icu::Normalizer2* n = [] {
    UErrorCode err = U_ZERO_ERROR;
    const icu::Normalizer2* p = icu::Normalizer2::getNFCInstance(err);
    if (U_FAILURE(err)) die_on_corrupt_data("données de normalisation Unicode d’ICU", u_errorName(err));
    return p;
  }();
  return *n;
}

// The replacement of one character, or an empty view when it stays itself.
std::string_view mapped(char32_t c) {
  switch (c) {
    case U'\uFB00': return "ff";
    case U'\uFB01': return "fi";
    case U'\uFB02': return "fl";
    case U'\uFB03': return "ffi";
    case U'\uFB04': return "ffl";
    case U'\uFB05': return "ft";
    case U'\uFB06': return "st";
    case U'\'': return "\u2019";
    case U'\u017F': return "s";
    default: return {};
  }
}

std::string to_nfc(std::string text) {
  const icu::StringPiece piece(text.data(), static_cast<int32_t>(text.size()));
  UErrorCode err = U_ZERO_ERROR;
  if (nfc().isNormalizedUTF8(piece, err) && U_SUCCESS(err)) return text;
  std::string out;
  icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(text.size()));
  // ICU functions do nothing when handed a failed status, so a failure of the check above must be
  // cleared first.
  err = U_ZERO_ERROR;
  nfc().normalizeUTF8(0, piece, sink, nullptr, err);
  // If ICU fails, the text comes back uncomposed rather than lost.
  return U_SUCCESS(err) ? out : text;
}

// "end = 48 − code point" of a cut character, as a slice end.
std::int64_t slice_end(char32_t cut) { return 48 - static_cast<std::int64_t>(cut); }

}  // namespace

std::string spelling_normalization(std::string_view text) {
  // The apostrophe is the only ASCII character that mapped() replaces, and ASCII is already in
  // NFC.
  if (utf8::is_ascii(text) && text.find('\'') == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size() + 4);
  for (std::size_t i = 0; i < text.size();) {
    const auto [c, len] = utf8::decode_valid(text, i);
    const std::string_view m = mapped(c);
    if (m.empty()) {
      out.append(text.substr(i, len));
    } else {
      out.append(m);
    }
    i += len;
  }
  return to_nfc(std::move(out));
}

std::string change_word_with_suffix_code(std::string_view word, std::string_view code) {
  if (code.empty() || code == "0") return std::string(word);
  const auto [c, len] = utf8::decode_valid(code, 0);
  const std::string_view rest = code.substr(len);
  // "0" needs its own case: its slice end would be 0, which cuts the whole word instead of
  // nothing.
  std::string out(c == U'0' ? word : pystr::slice(word, std::nullopt, slice_end(c)));
  out.append(rest);
  return out;
}

std::string change_word_with_affix_code(std::string_view word, std::string_view code) {
  if (code == "0") return std::string(word);
  const std::size_t slash = code.find('/');
  if (slash == std::string_view::npos) return std::string(code);
  const std::string_view prefix = code.substr(0, slash);
  const std::string_view suffix = code.substr(slash + 1);

  std::string x;
  if (prefix.empty()) {
    x = word;
  } else {
    const auto [p, plen] = utf8::decode_valid(prefix, 0);
    x = prefix.substr(plen);
    // With word "abc" and code "1x/1y", the prefix drops "a" and gives "xbc"; the suffix then cuts
    // "c" from that and gives "xby".
    x.append(pystr::slice(word, static_cast<std::int64_t>(p) - 48));
  }
  if (suffix.empty()) return x;
  return change_word_with_suffix_code(x, suffix);
}

}  // namespace elvarin::spell::str_transform
