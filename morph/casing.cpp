/*
 * Tests letter case through Unicode properties on words decoded from UTF-8, so accented capitals
 * count like plain ones; both functions answer false for an empty word.
 */
#include "morph/casing.h"

#include <unicode/uchar.h>

#include "common/utf8.h"

namespace elvarin::morph::casing {
namespace {

bool has(char32_t cp, UProperty property) { return u_hasBinaryProperty(static_cast<UChar32>(cp), property); }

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
  // Digits and hyphens have neither property, so "A-4" passes and "42" does not.
  return upper;
}

}  // namespace elvarin::morph::casing
