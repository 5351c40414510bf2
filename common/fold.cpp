/*
 * Folds text one character at a time, by three routes: ASCII is lowered directly, characters below
 * kTabled come from a table, and the others go through ICU on each call. The table is filled by
 * the same ICU route, so both give the same result. That route decomposes the character, then
 * drops, spells out or lowers each piece.
 */
#include "common/fold.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <array>
#include <cstdint>

#include "common/ascii.h"
#include "common/utf8.h"

namespace elvarin::fold {
namespace {

// Characters below this one are folded once, into a table: the suggestion search folds
// every letter of every candidate.
constexpr char32_t kTabled = 0x250;

// ICU owns this shared instance, so it is never deleted here.
const icu::Normalizer2& nfd() {
  static const icu::Normalizer2* instance = [] {
    UErrorCode status = U_ZERO_ERROR;
    return icu::Normalizer2::getNFDInstance(status);
  }();
  return *instance;
}

bool is_mark(UChar32 c) { return (U_GET_GC_MASK(c) & (U_GC_MN_MASK | U_GC_MC_MASK | U_GC_ME_MASK)) != 0; }

// The full lower-case mapping of one character taken alone.
void append_lower(UChar32 c, std::u32string& out) {
  if (c < 0x80) {
    out.push_back(ascii::to_lower(static_cast<char32_t>(c)));
    return;
  }
  // ICU works on UTF-16, where a character above U+FFFF takes two units.
  UChar src[2];
  std::int32_t len = 0;
  U16_APPEND_UNSAFE(src, len, c);
  UChar dst[8];
  UErrorCode status = U_ZERO_ERROR;
  const std::int32_t n = u_strToLower(dst, 8, src, len, "", &status);
  if (U_FAILURE(status)) {
    out.push_back(static_cast<char32_t>(c));
    return;
  }
  for (std::int32_t i = 0; i < n;) {
    UChar32 d;
    U16_NEXT(dst, i, n, d);
    out.push_back(static_cast<char32_t>(d));
  }
}

// One character of a canonical decomposition.
void append_piece(UChar32 c, std::u32string& out) {
  if (is_mark(c)) return;
  // œ and æ have no canonical decomposition, so they must be spelled out here. An accented ǽ
  // arrives as æ and a mark, and also gives "ae".
  switch (c) {
    case 0x2018:
    case 0x2019:
    case 0x2032:
    case 0x02BC: out.push_back(U'\''); return;
    case 0x0152:
    case 0x0153: out += U"oe"; return;
    case 0x00C6:
    case 0x00E6: out += U"ae"; return;
    default: append_lower(c, out);
  }
}

void append_from_icu(char32_t c, std::u32string& out) {
  icu::UnicodeString decomposition;
  const auto cp = static_cast<UChar32>(c);
  // getDecomposition() returns false for a character that does not decompose, which is then its
  // own single piece. « é » gives e and U+0301, and only the e is kept.
  if (c < 0x80 || !nfd().getDecomposition(cp, decomposition)) {
    append_piece(cp, out);
    return;
  }
  const UChar* s = decomposition.getBuffer();
  const std::int32_t n = decomposition.length();
  for (std::int32_t i = 0; i < n;) {
    UChar32 d;
    U16_NEXT(s, i, n, d);
    append_piece(d, out);
  }
}

const std::array<std::u32string, kTabled>& table() {
  static const auto* folded_chars = [] {
    // Never freed, so it stays readable while the process exits. It must be filled through
    // append_from_icu(): append_folded() would come back to this table while it is being built.
    auto* t = new std::array<std::u32string, kTabled>;
    for (char32_t c = 0; c < kTabled; ++c) append_from_icu(c, (*t)[c]);
    return t;
  }();
  return *folded_chars;
}

}  // namespace

void append_folded(char32_t c, std::u32string& out) {
  if (c < 0x80) {
    out.push_back(ascii::to_lower(c));
  } else if (c < kTabled) {
    out += table()[c];
  } else {
    append_from_icu(c, out);
  }
}

std::string folded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::u32string pieces;
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto n = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < n;) {
    if (s[i] < 0x80) {
      out.push_back(ascii::to_lower(static_cast<char>(s[i++])));
      continue;
    }
    UChar32 c;
    // Moves i past the character or the ill-formed bytes; for the latter c is negative.
    U8_NEXT(s, i, n, c);
    // append_folded() adds to its output, so the buffer is emptied for each character and its
    // memory reused.
    pieces.clear();
    append_folded(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c), pieces);
    for (char32_t p : pieces) utf8::append(out, p);
  }
  return out;
}

}  // namespace elvarin::fold
