/*
 * Holds the slower paths of the image decoder: texts, varints longer than two bytes and one-byte
 * flags. Each read checks the bytes left before moving the position. A failure goes through
 * fail(), which keeps the first error and moves the position to the end, so later reads find
 * nothing left.
 */
#include "grammar/image_reader.h"

#include <algorithm>
#include <cstring>

#include "common/utf8.h"

namespace elvarin::grammar {

std::string_view error_name(DecodeError error) {
  switch (error) {
    case DecodeError::UnexpectedEnd: return "fin inattendue des données";
    case DecodeError::BadVarint: return "entier variable trop long";
    case DecodeError::BadBool: return "booléen invalide";
    case DecodeError::BadUtf8: return "texte UTF-8 invalide";
    case DecodeError::BadOptionalTag: return "marqueur de valeur optionnelle invalide";
    case DecodeError::UnknownVariant: return "variante inconnue";
  }
  return "erreur inconnue";
}

namespace {

// Most texts are ASCII: check that first, eight bytes at a time.
bool is_ascii(std::string_view s) {
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    // Copied with memcpy because the text may start at any address; the mask tests the top bit of
    // all eight bytes.
    std::uint64_t word;
    std::memcpy(&word, s.data() + i, 8);
    if ((word & 0x8080808080808080ULL) != 0) return false;
  }
  for (; i < s.size(); ++i) {
    if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
  }
  return true;
}

}  // namespace

std::string_view ImageReader::text() {
  const std::uint64_t len = u64();
  if (!ok()) return {};
  // Compared as 64 bits before any cast or pointer step, so a huge length cannot carry the
  // position past the end.
  if (len > remaining()) {
    fail(DecodeError::UnexpectedEnd);
    return {};
  }
  const std::string_view s(reinterpret_cast<const char*>(pos_), static_cast<std::size_t>(len));
  pos_ += len;
  if (check_texts_ && !is_ascii(s) && !utf8::is_valid(s)) {
    fail(DecodeError::BadUtf8);
    return {};
  }
  return s;
}

std::size_t ImageReader::reserve_hint(std::uint64_t count, std::size_t cap) const {
  return static_cast<std::size_t>(std::min<std::uint64_t>({count, remaining(), cap}));
}

std::uint64_t ImageReader::varint(int max_bytes, std::uint8_t last_max) {
  std::uint64_t value = 0;
  for (int i = 0; i < max_bytes; ++i) {
    if (pos_ == end_) {
      fail(DecodeError::UnexpectedEnd);
      return 0;
    }
    const std::uint8_t b = *pos_++;
    // The last byte may only fill the bits left: at shift 63 one bit (at most 1), at shift 28 four
    // (at most 15). A continuation bit there also exceeds the limit.
    if (i == max_bytes - 1 && b > last_max) {
      fail(DecodeError::BadVarint);
      return 0;
    }
    // Low groups come first: 0x80 0x80 0x01 gives 1 << 14, or 16384.
    value |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) break;
  }
  return value;
}

bool ImageReader::flag(DecodeError bad) {
  if (pos_ == end_) {
    fail(DecodeError::UnexpectedEnd);
    return false;
  }
  const std::uint8_t b = *pos_++;
  if (b > 1) fail(bad);
  return b == 1;
}

}  // namespace elvarin::grammar
