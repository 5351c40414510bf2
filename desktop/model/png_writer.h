// The self-test's PNG writer: a valid, uncompressed PNG file of an 8-bit RGB image.
//
// The file always has the same shape: the signature, one IHDR chunk (8-bit truecolour, no
// interlace), one IDAT chunk holding the whole zlib stream, then IEND. Every row starts
// with filter byte 0 (none); the zlib stream is made of stored blocks (header 78 01, no
// compression, Adler-32 at the end). No time stamp or other chunk: the same pixels always
// give the same bytes. Pure functions; thread-safe.
#ifndef ELVARIN_DESKTOP_MODEL_PNG_WRITER_H_
#define ELVARIN_DESKTOP_MODEL_PNG_WRITER_H_

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::desktop::png {

inline constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// The whole file of a `width` × `height` image. `rgb` holds the rows from the top, three
// bytes per pixel (red, green, blue), no padding between rows; bytes after the last row are
// ignored. Errors (French): a zero width or height, `rgb` shorter than the image, an image
// too large for one chunk (over 2³¹ − 1 bytes of zlib stream).
std::expected<std::vector<std::uint8_t>, std::string> encode_png(std::uint32_t width, std::uint32_t height,
                                                                 std::span<const std::uint8_t> rgb);

// Appends one chunk to `out`: the data length (big-endian), the four-letter `type`, the
// data, and the CRC-32 of the type and the data (big-endian). `type` has four ASCII letters.
void append_chunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data);

}  // namespace elvarin::desktop::png

#endif  // ELVARIN_DESKTOP_MODEL_PNG_WRITER_H_
