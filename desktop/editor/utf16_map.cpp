/*
 * Converts UTF-8 to UTF-16 while noting the byte offset of each unit in one ascending table, which
 * to_utf16 searches and to_byte indexes. An empty table tells both lookups to return the offset
 * itself, clamped to the size.
 */
#include "desktop/editor/utf16_map.h"

#include "common/utf8.h"

#include <algorithm>

namespace elvarin::desktop::editor {

Utf16Map Utf16Map::build(std::string_view utf8, QString& out) {
  Utf16Map map;
  map.bytes_ = utf8.size();
  if (utf8::is_ascii(utf8)) {
    out = QString::fromLatin1(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return map;
  }
  out.clear();
  out.reserve(static_cast<qsizetype>(utf8.size()));
  // No character takes more UTF-16 units than UTF-8 bytes, so this holds all units plus the end
  // entry.
  map.byte_of_.reserve(utf8.size() + 1);
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto [cp, len] = utf8::decode_valid(utf8, pos);
    const auto at = static_cast<std::uint32_t>(pos);
    if (cp >= 0x10000) {
      out.append(QChar(QChar::highSurrogate(cp)));
      out.append(QChar(QChar::lowSurrogate(cp)));
      map.byte_of_.push_back(at);
      map.byte_of_.push_back(at);
    } else {
      out.append(QChar(static_cast<char16_t>(cp)));
      map.byte_of_.push_back(at);
    }
    pos += len;
  }
  map.byte_of_.push_back(static_cast<std::uint32_t>(utf8.size()));
  return map;
}

std::size_t Utf16Map::to_utf16(std::size_t byte) const {
  byte = std::min(byte, bytes_);
  if (byte_of_.empty()) return byte;
  // The first unit at or after the byte; a byte inside a character maps to its start.
  auto it = std::upper_bound(byte_of_.begin(), byte_of_.end(), static_cast<std::uint32_t>(byte));
  // The table starts with 0, so the search never stops at the first entry and the subtraction
  // can't wrap. For "aé" the table is 0, 1, 3: byte 2 gives index 1.
  auto index = static_cast<std::size_t>(it - byte_of_.begin()) - 1;
  while (index > 0 && byte_of_[index - 1] == byte_of_[index]) --index;  // a pair's high half
  return index;
}

std::size_t Utf16Map::to_byte(std::size_t utf16) const {
  if (byte_of_.empty()) return std::min(utf16, bytes_);
  return byte_of_[std::min(utf16, byte_of_.size() - 1)];
}

}  // namespace elvarin::desktop::editor
