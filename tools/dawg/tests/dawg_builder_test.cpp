/*
 * Checks the path from lexicon text to image bytes: which lines are refused and with what message,
 * how stem codes and arc widths are derived, how far nodes are shared, which entries a variant
 * keeps, and where the items lie in the image. Most cases build small lexicons in memory. The last
 * one reads the real source and the images already built from it, so those files must exist before
 * it runs, and its file name and date must match the ones they were built with.
 */
#include "tools/dawg/dawg_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "spell/eldawg_tables.h"
#include "tools/dawg/lexicon_source.h"

namespace elvarin::tools::dawg {
namespace {

// A file that cannot be opened reads as an empty string, so callers have to test for that
// themselves.
std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LexiconSource, RefusesWhatItCannotEncodeNamingTheLine) {
  const struct {
    std::string_view line, error;
  } cases[] = {
      {"maison\tmaison\t:N:f:s", "lex.tsv:3: 3 champ(s) au lieu de 4"},
      {"maison\tmaison\t:N:f:s\t*\tx", "lex.tsv:3: 5 champ(s) au lieu de 4"},
      {"\tmaison\t:N:f:s\t*", "lex.tsv:3: forme vide"},
      {"maison\t\t:N:f:s\t*", "lex.tsv:3: lemme vide"},
      {"maison\tmaison\tN:f:s\t*",
       "lex.tsv:3: étiquettes « N:f:s » : elles commencent par « : » et n’ont pas de « / »"},
      {"maison\tmaison\t:N/f\t*", "lex.tsv:3: étiquettes « :N/f » : elles commencent par « : » et n’ont pas de « / »"},
      {"maison\tmaison\t:N:f:s\tZ", "lex.tsv:3: code de sous-dictionnaire « Z » : un de * C M R A X attendu"},
      {"maison\tmaison\t:N:f:s\t**", "lex.tsv:3: code de sous-dictionnaire « ** » : un de * C M R A X attendu"},
      {"e\xCC\x81t\xC3\xA9\t\xC3\xA9t\xC3\xA9\t:N:m:s\t*",
       "lex.tsv:3: forme « e\xCC\x81t\xC3\xA9 » non normalisée (NFC, apostrophe ’, sans ligature) : introuvable"},
      {"l'\tle\t:G:D:e:s\t*",
       "lex.tsv:3: forme « l' » non normalisée (NFC, apostrophe ’, sans ligature) : introuvable"},
      {"ﬁn\tfin\t:N:f:s\t*", "lex.tsv:3: forme « ﬁn » non normalisée (NFC, apostrophe ’, sans ligature) : introuvable"},
      {"ma\xFFison\tmaison\t:N:f:s\t*", "lex.tsv:3: UTF-8 invalide"},
      {"", "lex.tsv:3: ligne vide"},
      {"maison\tmaison\t:N:f:s\t*\r", "lex.tsv:3: fin de ligne CRLF (LF attendu)"},
      {"chat\tchat\t:N:m:s\t*", "lex.tsv:3: ligne en double (déjà ligne 2)"},
  };
  for (const auto& c : cases) {
    const std::string text = "# en-tête\nchat\tchat\t:N:m:s\t*\n" + std::string(c.line) + "\nzèbre\tzèbre\t:N:m:s\t*\n";
    const auto r = read_lexicon(text, "lex.tsv");
    ASSERT_FALSE(r) << c.line;
    EXPECT_EQ(r.error(), c.error);
  }
  // The text has no newline at its end, so this also covers a last line closed by the end of the
  // text.
  const auto ok = read_lexicon("# en-tête\nchat\tchat\t:N:m:s\t*\nchats\tchat\t:N:m:p\t*", "lex.tsv");
  ASSERT_TRUE(ok) << ok.error();
  ASSERT_EQ(ok->size(), 2u);
  EXPECT_EQ((*ok)[1].line, 3u);
  // "chats" and "chat" share 4 of 5 characters, so one is cut and nothing is appended.
  EXPECT_EQ((*ok)[1].stem_code, "1");
  EXPECT_EQ((*ok)[1].tag_text, ":N:m:p/*");
}

TEST(LexiconSource, SuffixCodes) {
  const struct {
    std::string_view form, lemma, code;
  } cases[] = {
      {"chantâmes", "chanter", "4er"}, {"suis", "être", "4être"}, {"maison", "maison", "0"},
      {"chevaux", "cheval", "2l"},     {"a", "abc", "0bc"},       {"abcdefghijkl", "abX", ":X"},
      {"yeux", "œil", "4œil"},
  };
  // Counts are in characters, not bytes: "chantâmes" has 9 characters and shares "chant" with
  // "chanter", so 4 are cut, although "â" takes two bytes. With nothing in common, as for "yeux"
  // and "œil", the whole form is cut and the whole lemma appended.
  for (const auto& c : cases) EXPECT_EQ(suffix_code(c.form, c.lemma), c.code) << c.form;
}

TEST(DawgBuilder, ArcWidth) {
  const struct {
    std::uint64_t max_value, items;
    std::optional<unsigned> width;
  } cases[] = {
      {(1u << 21) - 1, 1u << 24, 3},
      {10, 2, 3},
      {1u << 21, 10, 4},
      {10, (1u << 24) + 1, 4},
      {(1u << 29) - 1, 2, 4},
      {1u << 29, 2, std::nullopt},
      {10, (std::uint64_t{1} << 32) + 1, std::nullopt},
  };
  // The cases sit on both sides of each limit. Three bytes leave 8 × 3 − 3 = 21 bits for the value
  // and reach 2^24 addresses, so the largest value that fits is 2^21 − 1; one more value or one
  // more item moves the width to 4. At four bytes the limits are 29 bits and 2^32 items, and
  // beyond them there is no width.
  for (const auto& c : cases) EXPECT_EQ(arc_width(c.max_value, c.items), c.width) << c.max_value << " " << c.items;
}

TEST(DawgBuilder, SuffixesAreShared) {
  // aimer, chanter, danser: a trie would hold 19 character nodes; the minimal graph shares
  // "er" (and the final node), leaving 13, plus the one tag node all three share.
  const auto entries =
      read_lexicon("aimer\taimer\t:V1:Y\t*\nchanter\tchanter\t:V1:Y\t*\ndanser\tdanser\t:V1:Y\t*\n", "t");
  ASSERT_TRUE(entries);
  const auto image = build_image(*entries, kImages[0], {"t", std::string(kDefaultDate)});
  ASSERT_TRUE(image) << image.error();
  // The nodes reached after "aim", "chant" and "dans" merge as well, since each has a single arc
  // "e" to the same node. Three nodes are thus shared by three words, which saves 6 of the 19.
  EXPECT_EQ(image->stats.nodes, 14u);
  EXPECT_EQ(image->stats.entries, 3u);
  EXPECT_EQ(image->stats.affixes, 1u);
  EXPECT_EQ(image->stats.tags, 1u);
  // Every arc takes a pair of items, and the closing pair adds the last two.
  EXPECT_EQ(image->stats.items, 2 * image->stats.arcs + 2);
}

TEST(DawgBuilder, VariantsLeaveOutTheOtherSpelling) {
  const auto entries = read_lexicon("aigu\taigu\t:A:m:s\t*\naiguë\taigu\t:A:f:s\tC\naigüe\taigu\t:A:f:s\tR\n", "t");
  ASSERT_TRUE(entries);
  // One count per image, in the order of kImages: the first keeps all three entries, the other two
  // each lose one.
  const std::uint64_t expected[] = {3, 2, 2};
  for (std::size_t i = 0; i < kImages.size(); ++i) {
    const auto image = build_image(*entries, kImages[i], {"t", "d"});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->stats.entries, expected[i]) << kImages[i].dic_name;
  }
  // The third image leaves out code C, so a lexicon with nothing else has no entry for it, and
  // that is an error rather than an empty image.
  const auto only_c = read_lexicon("aiguë\taigu\t:A:f:s\tC\n", "t");
  const auto none = build_image(*only_c, kImages[2], {"t", "d"});
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error(), "fr-reform : aucune entrée");
}

// Whatever the header's length, the items start at a multiple of four bytes, each a 32-bit
// little-endian number, and the arc values' tables follow the last.
TEST(DawgBuilder, ItemsStartAlignedFourBytesWide) {
  const auto entries = read_lexicon("aimer\taimer\t:V1:Y\t*\nchanter\tchanter\t:V1:Y\t*\n", "t");
  ASSERT_TRUE(entries);
  // Names of one to four characters shift what follows them in the header by each remainder modulo
  // four, so the alignment cannot hold by luck.
  for (const std::string name : {"a", "ab", "abc", "abcd"}) {
    const auto image = build_image(*entries, kImages[0], {name, "d"});
    ASSERT_TRUE(image) << image.error();
    const auto& bytes = image->bytes;
    const auto le32 = [&](std::size_t at) {
      return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16 |
             std::uint32_t{bytes[at + 3]} << 24;
    };
    // The header's length is at byte 8 and its text starts at 12. The four bytes after that text
    // hold the item count, which puts the items at 16 + header_len.
    const std::uint32_t header_len = le32(8);
    const std::size_t items_at = 16 + header_len;
    EXPECT_EQ(items_at % 4, 0u) << name;
    const auto header = nlohmann::json::parse(bytes.begin() + 12, bytes.begin() + 12 + header_len);
    EXPECT_EQ(header["nItemBytes"], 4) << name;
    EXPECT_EQ(header["nBytesArc"], 3) << name;
    EXPECT_EQ(le32(items_at - 4), image->stats.items) << name;
    // Each item takes four bytes even though nBytesArc is 3; the arc width does not change the
    // spacing of the items.
    const std::size_t tables_at = items_at + 4 * image->stats.items;
    ASSERT_LE(tables_at, bytes.size());
    EXPECT_TRUE(spell::eldawg_tables::starts_tables(std::span(bytes).subspan(tables_at))) << name;
  }
}

// The images the build made in another process, from the same source, are byte for byte
// the ones built here.
TEST(DawgBuilder, ImagesAreDeterministic) {
  const auto entries = read_lexicon(read(ELVARIN_LEXICON_SOURCE), ELVARIN_LEXICON_SOURCE);
  ASSERT_TRUE(entries) << entries.error();
  // File name and date are stored in the image, so a different value for either would change its
  // bytes.
  const SourceInfo info{ELVARIN_LEXICON_SOURCE_NAME, ELVARIN_DICT_DATE};
  for (const ImageKind& kind : kImages) {
    const auto here = build_image(*entries, kind, info);
    ASSERT_TRUE(here) << here.error();
    const std::string file = read(std::string(ELVARIN_DICT_DIR) + "/" + std::string(kind.output_name));
    // Tells a missing or empty image apart from one whose contents differ.
    EXPECT_FALSE(file.empty());
    EXPECT_TRUE(std::vector<unsigned char>(file.begin(), file.end()) == here->bytes) << kind.dic_name;
  }
}

}  // namespace
}  // namespace elvarin::tools::dawg
