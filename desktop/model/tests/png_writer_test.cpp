#include "desktop/model/png_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace elvarin::desktop::png {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reference checksums written bit by bit, independent of the writer's zlib tables.
std::uint32_t crc_reference(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
  }
  return ~crc;
}

std::uint32_t adler_reference(const Bytes& data) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

std::uint32_t be32(const Bytes& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
         bytes[at + 3];
}

struct Chunk {
  std::string type;
  Bytes data;
  bool crc_ok = false;
};

// The chunks after the signature; fails the test on a truncated file.
std::vector<Chunk> read_chunks(const Bytes& file) {
  std::vector<Chunk> chunks;
  std::size_t at = 8;
  while (at < file.size()) {
    if (file.size() - at < 12) {
      ADD_FAILURE() << "chunk tronqué à l'octet " << at;
      break;
    }
    const std::uint32_t length = be32(file, at);
    if (file.size() - at - 12 < length) {
      ADD_FAILURE() << "données de chunk tronquées à l'octet " << at;
      break;
    }
    Chunk chunk;
    chunk.type.assign(file.begin() + at + 4, file.begin() + at + 8);
    chunk.data.assign(file.begin() + at + 8, file.begin() + at + 8 + length);
    chunk.crc_ok = be32(file, at + 8 + length) == crc_reference(file.data() + at + 4, length + 4);
    chunks.push_back(std::move(chunk));
    at += 12 + length;
  }
  return chunks;
}

struct StoredStream {
  Bytes raw;                         // the blocks' bytes put together
  std::vector<std::size_t> lengths;  // of each block
  bool finals_ok = true;             // BFINAL on the last block only, BTYPE 00, padding 0
  bool nlen_ok = true;
  std::uint32_t adler = 0;
};

// Reads a zlib stream of stored blocks; fails the test on anything else.
StoredStream read_stored(const Bytes& stream) {
  StoredStream out;
  if (stream.size() < 6 || stream[0] != 0x78 || stream[1] != 0x01) {
    ADD_FAILURE() << "en-tête zlib autre que 78 01";
    return out;
  }
  std::size_t at = 2;
  for (bool last = false; !last;) {
    if (stream.size() - at < 5) {
      ADD_FAILURE() << "bloc tronqué";
      return out;
    }
    const std::uint8_t head = stream[at];
    last = head == 0x01;
    if (head != 0x00 && head != 0x01) out.finals_ok = false;
    const std::size_t len = stream[at + 1] | stream[at + 2] << 8;
    const std::size_t nlen = stream[at + 3] | stream[at + 4] << 8;
    if ((len ^ 0xFFFF) != nlen) out.nlen_ok = false;
    at += 5;
    if (stream.size() - at < len + (last ? 4 : 0)) {
      ADD_FAILURE() << "données de bloc tronquées";
      return out;
    }
    out.raw.insert(out.raw.end(), stream.begin() + at, stream.begin() + at + len);
    out.lengths.push_back(len);
    at += len;
  }
  if (stream.size() - at != 4) ADD_FAILURE() << "octets après le bloc final : " << stream.size() - at - 4;
  out.adler = be32(stream, at);
  return out;
}

// Pixels that differ from row to row and column to column.
Bytes pattern(std::uint32_t width, std::uint32_t height) {
  Bytes rgb(std::size_t{width} * height * 3);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 7 + i / 3);
  return rgb;
}

TEST(PngWriter, OneBlackPixelByteForByte) {
  const Bytes black(3, 0);
  const auto file = encode_png(1, 1, black);
  ASSERT_TRUE(file.has_value()) << file.error();
  const Bytes expected = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A,  // signature
                          0x00, 0x00, 0x00, 0x0D, 'I',  'H',  'D',  'R',  0x00, 0x00, 0x00, 0x01,
                          0x00, 0x00,                                                        // IHDR: 1 × 1,
                          0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE,  // 8-bit RGB
                          0x00, 0x00, 0x00, 0x0F, 'I',  'D',  'A',  'T',  0x78, 0x01,        // zlib header
                          0x01, 0x04, 0x00, 0xFB, 0xFF, 0x00, 0x00, 0x00, 0x00,              // final stored block
                          0x00, 0x04, 0x00, 0x01,                                            // Adler-32
                          0x00, 0x00, 0x00, 0x00,                                            // CRC, below
                          0x00, 0x00, 0x00, 0x00, 'I',  'E',  'N',  'D',  0xAE, 0x42, 0x60, 0x82};
  const Bytes& got = *file;
  ASSERT_EQ(got.size(), expected.size());
  EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + 56, got.begin()));
  EXPECT_EQ(be32(got, 56), crc_reference(got.data() + 37, 4 + 15));  // the IDAT's, from the reference
  EXPECT_TRUE(std::equal(expected.begin() + 60, expected.end(), got.begin() + 60));
}

TEST(PngWriter, ChunkFraming) {
  Bytes out;
  append_chunk(out, "IEND", {});
  EXPECT_EQ(out, (Bytes{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}));
  const Bytes data = {1, 2, 3};
  append_chunk(out, "abcd", data);
  ASSERT_EQ(out.size(), 12u + 15u);
  EXPECT_EQ(be32(out, 12), 3u);
  EXPECT_EQ(std::string(out.begin() + 16, out.begin() + 20), "abcd");
  EXPECT_EQ(be32(out, 23), crc_reference(out.data() + 16, 7));
}

// Every size: the chunk order, IHDR, the CRCs, the stored blocks, filter 0 on every row,
// the pixels unchanged and the Adler-32, and the file size that follows from them.
TEST(PngWriter, LayoutOfEverySize) {
  struct Case {
    std::uint32_t width, height;
    std::size_t blocks;      // stored blocks expected
    std::size_t last_block;  // bytes of the final block
  };
  const Case cases[] = {
      {1, 1, 1, 4},                 // the smallest image
      {100, 100, 1, 30'100},        // one block below the limit
      {1, 16'383, 1, 65'532},       // many rows, still one block
      {28, 771, 1, 65'535},         // exactly one full block
      {1, 16'384, 2, 1},            // one byte more: a second block
      {1'180, 760, 42, 4'225},      // the main window
      {2'360, 1'520, 165, 15'380},  // the main window at scale 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " × " << c.height);
    const Bytes rgb = pattern(c.width, c.height);
    const auto file = encode_png(c.width, c.height, rgb);
    ASSERT_TRUE(file.has_value()) << file.error();
    ASSERT_TRUE(std::equal(std::begin(kSignature), std::end(kSignature), file->begin()));
    const auto chunks = read_chunks(*file);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    for (const Chunk& chunk : chunks) EXPECT_TRUE(chunk.crc_ok) << chunk.type;
    ASSERT_EQ(chunks[0].data.size(), 13u);
    EXPECT_EQ(be32(chunks[0].data, 0), c.width);
    EXPECT_EQ(be32(chunks[0].data, 4), c.height);
    EXPECT_EQ(Bytes(chunks[0].data.begin() + 8, chunks[0].data.end()), (Bytes{8, 2, 0, 0, 0}));
    EXPECT_TRUE(chunks[2].data.empty());

    const StoredStream stream = read_stored(chunks[1].data);
    EXPECT_TRUE(stream.finals_ok);
    EXPECT_TRUE(stream.nlen_ok);
    ASSERT_EQ(stream.lengths.size(), c.blocks);
    for (std::size_t i = 0; i + 1 < stream.lengths.size(); ++i) EXPECT_EQ(stream.lengths[i], 65'535u) << i;
    EXPECT_EQ(stream.lengths.back(), c.last_block);
    EXPECT_EQ(stream.adler, adler_reference(stream.raw));

    const std::size_t row = std::size_t{c.width} * 3;
    ASSERT_EQ(stream.raw.size(), (row + 1) * c.height);
    for (std::uint32_t y = 0; y < c.height; ++y) {
      const auto line = stream.raw.begin() + y * (row + 1);
      ASSERT_EQ(*line, 0) << "filtre de la ligne " << y;
      ASSERT_TRUE(std::equal(line + 1, line + 1 + row, rgb.begin() + y * row)) << "ligne " << y;
    }
    EXPECT_EQ(file->size(), 8 + 25 + 12 + 2 + stream.raw.size() + 5 * c.blocks + 4 + 12);
  }
}

TEST(PngWriter, RefusesWhatItCannotEncode) {
  const Bytes pixels(12, 0x80);
  struct Case {
    std::uint32_t width, height;
    std::size_t bytes;
  };
  const Case refused[] = {
      {0, 1, 12},                    // no column
      {1, 0, 12},                    // no row
      {0, 0, 0},                     // nothing at all
      {2, 2, 11},                    // one byte short
      {3, 2, 12},                    // a row short
      {100'000, 10'000, 12},         // over 2³¹ − 1 bytes in one IDAT
      {0xFFFFFFFF, 0xFFFFFFFF, 12},  // the size itself overflows
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(::testing::Message() << c.width << " × " << c.height << ", " << c.bytes << " octets");
    const auto file = encode_png(c.width, c.height, std::span(pixels).first(c.bytes));
    ASSERT_FALSE(file.has_value());
    EXPECT_FALSE(file.error().empty());
  }
}

TEST(PngWriter, BytesAfterTheLastRowAreIgnored) {
  Bytes rgb = pattern(3, 2);
  const auto exact = encode_png(3, 2, rgb);
  rgb.insert(rgb.end(), {1, 2, 3, 4, 5});
  const auto longer = encode_png(3, 2, rgb);
  ASSERT_TRUE(exact.has_value());
  ASSERT_TRUE(longer.has_value());
  EXPECT_EQ(*exact, *longer);
}

}  // namespace
}  // namespace elvarin::desktop::png
