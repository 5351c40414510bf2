#include "morph/casing.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "common/utf8.h"

namespace elvarin::morph::casing {
namespace {

bool has(char32_t cp, UProperty property) { return u_hasBinaryProperty(static_cast<UChar32>(cp), property); }

icu::UnicodeString to_icu(std::string_view s) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<std::int32_t>(s.size())));
}

std::string to_utf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

}  // namespace

bool starts_upper(std::string_view word) {
  auto first = utf8::decode(word, 0);
  return first && has(first->cp, UCHAR_UPPERCASE);
}

bool is_all_upper(std::string_view word) {
  bool upper = false;
  for (std::size_t pos = 0; pos < word.size();) {
    auto d = utf8::decode(word, pos);
    if (!d) return false;
    if (has(d->cp, UCHAR_LOWERCASE)) return false;
    upper = upper || has(d->cp, UCHAR_UPPERCASE);
    pos += d->len;
  }
  return upper;
}

std::string lower(std::string_view word) { return to_utf8(to_icu(word).toLower(icu::Locale::getRoot())); }

std::string capitalize(std::string_view word) {
  auto first = utf8::decode(word, 0);
  if (!first) return lower(word);
  return to_utf8(to_icu(word.substr(0, first->len)).toUpper(icu::Locale::getRoot())) + lower(word.substr(first->len));
}

}  // namespace elvarin::morph::casing
