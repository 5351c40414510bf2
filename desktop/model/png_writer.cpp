#include "desktop/model/png_writer.h"

#include <zlib.h>

#include <cassert>

namespace elvarin::desktop::png {

namespace {

constexpr std::uint64_t kMaxChunkData = 0x7FFFFFFF;  // a chunk length is at most 2³¹ − 1

void append_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void put_u32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// The raw image data: each row after its filter byte 0.
std::vector<std::uint8_t> filtered_rows(std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> rgb) {
  const std::size_t row = std::size_t{width} * 3;
  std::vector<std::uint8_t> raw;
  raw.reserve((row + 1) * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    raw.push_back(0);
    const auto line = rgb.subspan(std::size_t{y} * row, row);
    raw.insert(raw.end(), line.begin(), line.end());
  }
  return raw;
}

// Appends the room for the length and the type of a chunk whose data follow; where it starts.
std::size_t open_chunk(std::vector<std::uint8_t>& out, std::string_view type) {
  assert(type.size() == 4);
  const std::size_t start = out.size();
  out.resize(start + 4);
  out.insert(out.end(), type.begin(), type.end());
  return start;
}

// Writes the length of the chunk begun at `start` (everything after its type is its data)
// and appends its CRC. zlib's crc32 is the CRC of PNG (reflected polynomial 0xEDB88320,
// register started at all ones, result complemented).
void close_chunk(std::vector<std::uint8_t>& out, std::size_t start) {
  put_u32(out.data() + start, static_cast<std::uint32_t>(out.size() - start - 8));
  const uLong crc = crc32_z(crc32(0L, Z_NULL, 0), out.data() + start + 4, out.size() - start - 4);
  append_u32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

void append_chunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data) {
  const std::size_t start = open_chunk(out, type);
  out.insert(out.end(), data.begin(), data.end());
  close_chunk(out, start);
}

std::expected<std::vector<std::uint8_t>, std::string> encode_png(std::uint32_t width, std::uint32_t height,
                                                                 std::span<const std::uint8_t> rgb) {
  if (width == 0 || height == 0) return std::unexpected(std::string("image vide (largeur ou hauteur nulle)"));
  const std::uint64_t row = std::uint64_t{width} * 3;
  const std::string too_large = "image trop grande pour un seul bloc IDAT";
  if (row + 1 > kMaxChunkData / height) return std::unexpected(too_large);
  const std::uint64_t raw_size = (row + 1) * height;
  // Each stored block adds 5 bytes to at most 65,535; the zlib header and Adler-32 add 6.
  if (raw_size + 5 * ((raw_size + 65534) / 65535) + 6 > kMaxChunkData) return std::unexpected(too_large);
  if (rgb.size() / row < height) return std::unexpected(std::string("pixels manquants pour la taille de l'image"));

  const std::vector<std::uint8_t> raw = filtered_rows(width, height, rgb);
  std::vector<std::uint8_t> out(std::begin(kSignature), std::end(kSignature));
  std::vector<std::uint8_t> header(13);
  put_u32(header.data(), width);
  put_u32(header.data() + 4, height);
  header[8] = 8;  // bits per sample
  header[9] = 2;  // truecolour RGB; compression, filter and interlace methods stay 0
  append_chunk(out, "IHDR", header);

  // Level 0 makes zlib write exactly the stored blocks: header 78 01, blocks of at most
  // 65,535 bytes (BFINAL on the last), then Adler-32 of the raw data. It writes them
  // straight into the IDAT chunk.
  const std::size_t idat = open_chunk(out, "IDAT");
  uLongf written = compressBound(static_cast<uLong>(raw.size()));
  out.resize(idat + 8 + written);
  if (compress2(out.data() + idat + 8, &written, raw.data(), static_cast<uLong>(raw.size()), 0) != Z_OK)
    return std::unexpected(std::string("échec du codage zlib"));
  out.resize(idat + 8 + written);
  close_chunk(out, idat);
  append_chunk(out, "IEND", {});
  return out;
}

}  // namespace elvarin::desktop::png
