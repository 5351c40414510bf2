// The key image of the lexicon table: what write() lays out, open() reads back, and an image
// that is truncated, of another version, of another table or with a record out of bounds is
// refused with its reason rather than read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/little_endian.h"
#include "quebec/key_image.h"
#include "quebec/key_image_layout.h"

namespace elvarin::quebec {
namespace {

using layout::Fields;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Five data rows for four keys: « Tuque » and « tuque » fall under one key though they are not
// adjacent. The comment line must yield no key, and the two « fin de » expressions share their
// first word and their length.
const std::string kTable =
    "word\tpos\tgloss\n"
    "Tuque\tnom commun\tBonnet.\n"
    "char\tnom commun\tVoiture.\n"
    "# commentaire\n"
    "tuque\tnom commun\tBonnet d’hiver.\n"
    "fin de semaine\tlocution nominale\tWeek-end.\n"
    "fin de mois\tlocution nominale\tFin du mois.\n";

// A view of the string's bytes that owns nothing, so the string must outlive it and whatever keeps
// it.
std::span<const unsigned char> bytes(const std::string& s) {
  return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

// Header field f: the header is the signature followed by 32-bit little-endian numbers, so field 2
// lies 8 bytes after the signature.
std::uint32_t field(const std::string& image, std::size_t f) {
  return load_le32(bytes(image).data() + layout::kSignature.size() + 4 * f);
}

// Overwrites four bytes in place, low byte first: 0x01020304 is stored as 04 03 02 01. Here at is
// a byte offset in the image, not a field number as in field().
void set_u32(std::string& image, std::size_t at, std::uint32_t v) {
  for (int b = 0; b < 4; ++b) image[at + b] = static_cast<char>(v >> (8 * b));
}

// Where the sections start (the layout's order: keys, rows, first words, expressions).
std::size_t keys_at() { return layout::kHeaderBytes; }
// Key records take 24 bytes each, so the four keys of kTable put the rows 96 bytes after the
// header. The record sizes here and below must follow the layout.
std::size_t rows_at(const std::string& image) { return keys_at() + 24 * field(image, Fields::kKeys); }
// Passes over the rows, 8 bytes each, and the first words, 16 each. The counts are read from the
// image itself, so a test that alters a count also moves these offsets.
std::size_t expressions_at(const std::string& image) {
  return rows_at(image) + 8 * field(image, Fields::kRows) + 16 * field(image, Fields::kFirstWords);
}
// The key slots come after the expressions, 12 bytes each, and the expression words, 8 each.
std::size_t key_slots_at(const std::string& image) {
  return expressions_at(image) + 12 * field(image, Fields::kExpressions) + 8 * field(image, Fields::kWords);
}

TEST(KeyImage, ReadsBackTheKeysRowsAndExpressionsOfTheTable) {
  const std::string image = KeyImage::write(kTable);
  const auto keys = KeyImage::open(bytes(image), kTable);
  ASSERT_TRUE(keys) << keys.error();
  EXPECT_EQ(keys->header(), "word\tpos\tgloss");
  ASSERT_EQ(keys->key_count(), 4u);
  EXPECT_EQ(keys->key(0), "char");  // byte order
  EXPECT_EQ(keys->key(3), "tuque");
  const auto tuque = keys->find("tuque");
  ASSERT_TRUE(tuque);
  // word() gives the spelling of the first row filed under the key, while the key itself is in
  // lower case.
  EXPECT_EQ(keys->word(*tuque), "Tuque");
  ASSERT_EQ(keys->row_count(*tuque), 2u);
  EXPECT_EQ(keys->row(*tuque, 0), "Tuque\tnom commun\tBonnet.");
  EXPECT_EQ(keys->row(*tuque, 1), "tuque\tnom commun\tBonnet d’hiver.");
  // find() takes a key already normalised and matches it whole: neither the capitalised spelling
  // nor a prefix finds anything.
  EXPECT_FALSE(keys->find("Tuque"));
  EXPECT_FALSE(keys->find("tuqu"));
  EXPECT_FALSE(keys->find("# commentaire"));

  // Expressions are reached by their first word and lie side by side, so a range describes them. «
  // de » occurs only inside expressions and therefore gives an empty range.
  const KeyImage::Range fin = keys->expressions("fin");
  ASSERT_EQ(fin.count, 2u);
  const KeyImage::Expression first = keys->expression(fin.first);
  // By key order « fin de mois » would come first, which shows that this list does not follow the
  // numbering of the keys.
  EXPECT_EQ(keys->key(first.key), "fin de semaine");  // equal lengths: table order
  ASSERT_EQ(first.word_count, 3u);
  EXPECT_EQ(keys->expression_word(first, 2), "semaine");
  EXPECT_EQ(keys->key(keys->expression(fin.first + 1).key), "fin de mois");
  EXPECT_EQ(keys->expressions("de").count, 0u);
}

TEST(KeyImage, TheSameTableGivesTheSameBytes) { EXPECT_EQ(KeyImage::write(kTable), KeyImage::write(kTable)); }

// Whatever the host's byte order: the image's size, low byte first.
TEST(KeyImage, NumbersAreWrittenLittleEndian) {
  const std::string image = KeyImage::write(kTable);
  // The bytes are compared one by one with shifts of the size, without load_le32, so a mistake
  // shared by writer and reader would still show.
  const std::size_t at = layout::kSignature.size() + 4 * Fields::kImageBytes;
  for (std::size_t b = 0; b < 4; ++b)
    EXPECT_EQ(static_cast<unsigned char>(image[at + b]), (image.size() >> (8 * b)) & 0xFF) << b;
}

TEST(KeyImage, RefusesEveryTruncationAndAnAppendedByte) {
  const std::string image = KeyImage::write(kTable);
  // Takes each proper prefix, from the empty image to one lacking its last byte, so cuts within
  // the header and within each section are covered.
  for (std::size_t n = 0; n < image.size(); ++n) {
    const auto keys = KeyImage::open(bytes(image).first(n), kTable);
    ASSERT_FALSE(keys) << n;
    EXPECT_THAT(keys.error(), StartsWith("index du lexique régional invalide : ")) << n;
    // The layout checks alone refuse it as well.
    EXPECT_FALSE(KeyImage::open(bytes(image).first(n), kTable, KeyImage::Checks::Layout)) << n;
  }
  // One byte too many is refused like one too few: the length must match exactly.
  EXPECT_FALSE(KeyImage::open(bytes(image + '\0'), kTable));
  EXPECT_FALSE(KeyImage::open(bytes(image + '\0'), kTable, KeyImage::Checks::Layout));
}

// One way to damage an image: apply edits a valid copy in place, and reason is the part of the
// error expected for it.
struct Corruption {
  std::string_view what;
  std::function<void(std::string&)> apply;
  std::string_view reason;
};

TEST(KeyImage, RefusesACorruptImageWithItsReason) {
  const std::string good = KeyImage::write(kTable);
  // Each case leaves the rest of the image consistent enough for the intended check to be the one
  // that answers. The text « version 2 » holds while kVersion is 1 and must change with it.
  const std::vector<Corruption> cases = {
      {"signature", [](std::string& i) { i[0] = 'X'; }, "signature absente"},
      {"version",
       [](std::string& i) { set_u32(i, layout::kSignature.size() + 4 * Fields::kVersion, KeyImage::kVersion + 1); },
       "version 2"},
      {"key count",
       [](std::string& i) { set_u32(i, layout::kSignature.size() + 4 * Fields::kKeys, field(i, Fields::kKeys) + 1); },
       "tailles des sections incohérentes"},
      {"key text past the pool", [](std::string& i) { set_u32(i, keys_at(), 1u << 30); }, "clé 0 hors de l’image"},
      {"key rows past the rows", [](std::string& i) { set_u32(i, keys_at() + 16, field(i, Fields::kRows)); },
       "clé 0 hors de l’image"},
      {"keys out of order",
       [](std::string& i) {
         // Swaps the first two key records and leaves their texts alone. « char » then follows «
         // fin de mois », so the break in order is reported at key 1.
         std::string first = i.substr(keys_at(), 24);
         i.replace(keys_at(), 24, i.substr(keys_at() + 24, 24));
         i.replace(keys_at() + 24, 24, first);
       },
       "clé 1 hors d’ordre"},
      {"row past the table", [](std::string& i) { set_u32(i, rows_at(i), static_cast<std::uint32_t>(kTable.size())); },
       "ligne 0 hors de la table"},
      {"expression of no key", [](std::string& i) { set_u32(i, expressions_at(i), field(i, Fields::kKeys)); },
       "expression 0 hors de l’image"},
      {"hash slots of another size",
       [](std::string& i) {
         // Doubles the slot count first, so the lines below halve the field to get the old count
         // back. With 8 slots it becomes 16, and both the recorded size and the image grow by 32
         // bytes. The section sizes still add up, which leaves only the slot count to be refused.
         set_u32(i, layout::kSignature.size() + 4 * Fields::kKeySlots, 2 * field(i, Fields::kKeySlots));
         set_u32(i, layout::kSignature.size() + 4 * Fields::kImageBytes,
                 field(i, Fields::kImageBytes) + 4 * field(i, Fields::kKeySlots) / 2);
         i.append(4 * field(i, Fields::kKeySlots) / 2, '\0');
       },
       "table de hachage de taille inattendue"},
      {"key filed in no slot",
       [](std::string& i) {
         // Zeroes the slots without changing their number, so the sizes stay right and only the
         // search for the keys in the hash table can fail.
         i.replace(key_slots_at(i), 4 * field(i, Fields::kKeySlots), 4 * field(i, Fields::kKeySlots), '\0');
       },
       "table de hachage des clés incohérente"},
  };
  for (const Corruption& c : cases) {
    // A fresh copy for each case, so that damage does not add up.
    std::string image = good;
    c.apply(image);
    const auto keys = KeyImage::open(bytes(image), kTable);
    ASSERT_FALSE(keys) << c.what;
    EXPECT_THAT(keys.error(), HasSubstr(c.reason)) << c.what;
  }
}

TEST(KeyImage, RefusesTheImageOfAnotherTable) {
  const std::string image = KeyImage::write(kTable);
  // The image is intact here and only the table has gained a row, so the refusal has to come from
  // comparing the two.
  const auto keys = KeyImage::open(bytes(image), kTable + "bleuet\tnom commun\tBaie.\n");
  ASSERT_FALSE(keys);
  EXPECT_THAT(keys.error(), HasSubstr("ne vient pas de cette table"));
}

}  // namespace
}  // namespace elvarin::quebec
