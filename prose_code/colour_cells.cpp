/*
 * Reads a paragraph of digits alone as one integer and marks it whole when its three bytes all
 * pass the same test.
 */
#include "prose_code/colour_cells.h"

#include <algorithm>
#include <cstdint>

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

// 16777215, white, has eight digits.
constexpr std::size_t kMaxDigits = 8;

bool basic_byte(std::uint32_t b) { return b == 0 || b == 0x80 || b == 0xC0 || b == 0xFF; }

}  // namespace

std::vector<CodeSpan> colour_cell(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  // At most 99999999, so the sum below cannot overflow 32 bits.
  if (p.empty() || p.size() > kMaxDigits || !std::all_of(p.begin(), p.end(), ascii::digit)) return {};
  std::uint32_t value = 0;
  for (const char c : p) value = value * 10 + static_cast<std::uint32_t>(c - '0');
  // 16711935 is 0xFF00FF and passes; 1024 is 0x000400 and fails on its middle byte, 4.
  if (value > 0xFFFFFF || !basic_byte(value >> 16) || !basic_byte((value >> 8) & 0xFF) || !basic_byte(value & 0xFF))
    return {};
  return {{0, p.size(), CodeKind::Pattern}};
}

}  // namespace elvarin::prose_code
