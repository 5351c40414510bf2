// Byte offsets of a UTF-8 span and UTF-16 indices of the same text, both ways.
//
// Qt's text stack counts in UTF-16 code units; the editor counts in UTF-8 bytes. One map is
// built per laid-out piece of a paragraph. An ASCII span needs no table (both counts agree).
// Offsets that fall inside a character map to its start. A value type; no thread affinity.
#ifndef ELVARIN_DESKTOP_EDITOR_UTF16_MAP_H_
#define ELVARIN_DESKTOP_EDITOR_UTF16_MAP_H_

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace elvarin::desktop::editor {

class Utf16Map {
 public:
  Utf16Map() = default;
  // Builds the map of valid UTF-8 text and fills `out` with the same text in UTF-16.
  static Utf16Map build(std::string_view utf8, QString& out);

  std::size_t to_utf16(std::size_t byte) const;
  std::size_t to_byte(std::size_t utf16) const;
  std::size_t byte_size() const { return bytes_; }

 private:
  std::size_t bytes_ = 0;
  // byte_of_[i]: byte offset of UTF-16 unit i (the low half of a pair shares its high
  // half's offset), then one entry for the end. Empty for ASCII text.
  std::vector<std::uint32_t> byte_of_;
};

}  // namespace elvarin::desktop::editor

#endif  // ELVARIN_DESKTOP_EDITOR_UTF16_MAP_H_
