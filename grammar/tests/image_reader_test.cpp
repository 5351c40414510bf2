/*
 * Checks the decoding of rule base images from hand-written bytes: variable-length integers,
 * booleans, optional tags and length-prefixed UTF-8 text. A typical test lays a reader over a byte
 * vector, reads in the order of the bytes, then compares the values, the error and the bytes left.
 * One test takes its bytes from ImageWriter, which holds both sides of the format together. The
 * vector has to outlive the reader and the texts it returns, as they point into it.
 */
#include "grammar/image_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "grammar/tests/image_writer.h"

namespace elvarin::grammar {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Seven bits per byte, lowest first: F1 10 is 0x71 + 16 * 128 = 2161. The signed reading keeps the
// sign in the low bit, an even n giving n / 2 and an odd n giving -(n + 1) / 2, so the same bytes
// are -1081.
TEST(ImageReaderTest, ReadsIntegers) {
  struct Case {
    Bytes bytes;
    std::uint64_t unsigned_value;
    std::int64_t signed_value;
  };
  const Case cases[] = {
      {{0x00}, 0, 0},
      {{0x08}, 8, 4},
      {{0x01}, 1, -1},
      {{0x02}, 2, 1},
      {{0x03}, 3, -2},
      {{0xF1, 0x10}, 2161, -1081},
      {{0xD3, 0x29}, 5331, -2666},
      {{0x80, 0x01}, 128, 64},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
       std::numeric_limits<std::uint64_t>::max(),
       std::numeric_limits<std::int64_t>::min()},
  };
  for (const auto& c : cases) {
    ImageReader u(c.bytes), s(c.bytes);
    EXPECT_EQ(u.u64(), c.unsigned_value) << c.unsigned_value;
    EXPECT_EQ(s.i64(), c.signed_value) << c.unsigned_value;
    EXPECT_TRUE(u.ok() && s.ok() && u.remaining() == 0);
  }
  const Bytes max32{0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
  EXPECT_EQ(ImageReader(max32).u32(), std::numeric_limits<std::uint32_t>::max());
  EXPECT_EQ(ImageReader(max32).i32(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ImageReader(Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x0F}).i32(), std::numeric_limits<std::int32_t>::max());
}

TEST(ImageReaderTest, WriterAndReaderAgree) {
  const std::int64_t values[] = {
      0, 4, -1, 2161, -5331, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
  for (std::int64_t v : values) {
    testing::ImageWriter w;
    w.i64(v);
    // The cast keeps the low 32 bits, so the 64-bit minimum is written as 0 and the maximum as -1.
    w.i32(static_cast<std::int32_t>(v));
    ImageReader r(w.bytes);
    EXPECT_EQ(r.i64(), v);
    EXPECT_EQ(r.i32(), static_cast<std::int32_t>(v));
    EXPECT_TRUE(r.ok() && r.remaining() == 0);
  }
  // A round trip would not notice both sides changing in the same way, so known bytes are compared
  // too: 4 is doubled to 08.
  testing::ImageWriter w;
  w.i64(4);
  w.u64(2161);
  w.u64(5331);
  EXPECT_EQ(w.bytes, (Bytes{0x08, 0xF1, 0x10, 0xD3, 0x29}));
}

TEST(ImageReaderTest, RefusesWhatTheFormatForbids) {
  enum class Read { U64, U32, Bool, Optional, Text };
  struct Case {
    const char* what;
    Bytes bytes;
    Read read;
    DecodeError error;
  };
  // A fifth byte of 0x10 would set bit 32, the text of length 3 has only two bytes after it, and
  // ED A0 80 would be U+D800.
  const Case cases[] = {
      {"10th byte above 1",
       {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x02},
       Read::U64,
       DecodeError::BadVarint},
      {"11 bytes",
       {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00},
       Read::U64,
       DecodeError::BadVarint},
      {"5th byte above 15", {0x80, 0x80, 0x80, 0x80, 0x10}, Read::U32, DecodeError::BadVarint},
      {"cut varint", {0x80}, Read::U64, DecodeError::UnexpectedEnd},
      {"no byte", {}, Read::Bool, DecodeError::UnexpectedEnd},
      {"02 boolean", {0x02}, Read::Bool, DecodeError::BadBool},
      {"02 optional tag", {0x02}, Read::Optional, DecodeError::BadOptionalTag},
      {"text longer than the bytes", {0x03, 'a', 'b'}, Read::Text, DecodeError::UnexpectedEnd},
      {"cut UTF-8 sequence", {0x02, 'a', 0xC3}, Read::Text, DecodeError::BadUtf8},
      {"surrogate", {0x03, 0xED, 0xA0, 0x80}, Read::Text, DecodeError::BadUtf8},
  };
  for (const auto& c : cases) {
    ImageReader r(c.bytes);
    switch (c.read) {
      case Read::U64: r.u64(); break;
      case Read::U32: r.u32(); break;
      case Read::Bool: r.boolean(); break;
      case Read::Optional: r.present(); break;
      case Read::Text: r.text(); break;
    }
    EXPECT_EQ(r.error(), c.error) << c.what;
  }
}

TEST(ImageReaderTest, TheFirstErrorSticks) {
  // After the bad 02, the bytes 01 02 would read as a text of one byte, so an empty answer comes
  // from the error and not from a lack of data.
  const Bytes bytes{0x02, 0x01, 0x02, 'o', 'k'};
  ImageReader r(bytes);
  EXPECT_FALSE(r.boolean());
  EXPECT_EQ(r.text(), "");  // nothing more is read
  EXPECT_EQ(r.u64(), 0u);
  EXPECT_EQ(r.error(), DecodeError::BadBool);
  EXPECT_EQ(r.remaining(), 0u);
}

TEST(ImageReaderTest, TextsViewTheImage) {
  const Bytes bytes{0x03, 0xC3, 0xA9, 't', 0x00, 0x01, 0x00};
  ImageReader r(bytes);
  const std::string_view t = r.text();
  EXPECT_EQ(t, "ét");
  // gtest would print a char pointer as a string, so plain addresses are compared. The text starts
  // after its length byte.
  EXPECT_EQ(static_cast<const void*>(t.data()), static_cast<const void*>(bytes.data() + 1));
  EXPECT_EQ(r.text(), "");  // the empty text is a single byte
  EXPECT_TRUE(r.present());
  EXPECT_FALSE(r.boolean());
  EXPECT_TRUE(r.ok());
}

TEST(ImageReaderTest, CountsAreNotTrustedForPreallocation) {
  const Bytes bytes(10, 0x00);
  const ImageReader r(bytes);
  // A count may claim far more items than the image has bytes, so the hint stops at the ten left;
  // a second argument lowers it further.
  EXPECT_EQ(r.reserve_hint(1'000'000'000), 10u);
  EXPECT_EQ(r.reserve_hint(3), 3u);
  EXPECT_EQ(r.reserve_hint(8, 5), 5u);
}

TEST(ImageReaderTest, ErrorsHaveFrenchNames) {
  EXPECT_EQ(error_name(DecodeError::UnexpectedEnd), "fin inattendue des données");
  EXPECT_EQ(error_name(DecodeError::BadBool), "booléen invalide");
  EXPECT_EQ(error_name(DecodeError::UnknownVariant), "variante inconnue");
}

}  // namespace
}  // namespace elvarin::grammar
