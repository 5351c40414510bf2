// The ELDAWG container: every load error, header conversions, masks, alphabet and l2grams.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "spell/eldawg_tables.h"
#include "spell/ibdawg.h"
#include "spell/tests/dictionary_fixture.h"

namespace elvarin::spell {
namespace {

using testing::image_of;
using testing::tiny_graph;

// A successful load gives a text of its own, so that a case expected to fail but loading shows up
// as an ordinary mismatch instead of reading a missing error.
std::string error_of(const std::vector<unsigned char>& image) {
  auto r = Ibdawg::from_eldawg(image);
  return r ? std::string("(chargé)") : r.error().text();
}

// Loads the tiny graph with one header member replaced, or removed when the value is discarded,
// and returns the error text. Everything else stays sound, so the error comes from that member.
std::string error_with(std::string_view key, nlohmann::ordered_json value) {
  auto t = tiny_graph();
  if (value.is_discarded()) {
    t.header.erase(std::string(key));
  } else {
    t.header[std::string(key)] = std::move(value);
  }
  return error_of(t.image());
}

// A discarded value marks a member to be removed. JSON null would not do, since the member would
// then still be there.
const nlohmann::ordered_json kAbsent = nlohmann::ordered_json::value_t::discarded;

// The baseline of the tests below: they change this image in one respect, so it has to load
// unchanged. The stemming code "0" leaves the form as its own lemma.
TEST(EldawgContainer, TheTinyGraphLoads) {
  auto d = Ibdawg::from_eldawg(tiny_graph().image());
  ASSERT_TRUE(d) << d.error().debug();
  EXPECT_TRUE((*d)->lookup("a"));
  EXPECT_EQ((*d)->morph_strict("a"), MorphList{">a/:N:m:s/*"});
}

TEST(EldawgContainer, SignatureAndSizes) {
  const auto good = tiny_graph().image();
  auto bad_lf = good;
  // Byte 7 is the line feed that closes the signature; the seven characters before it stay right.
  bad_lf[7] = 'X';
  auto short_header = good;
  // The header starts at byte 12, so 28 bytes of it are left, fewer than its stated length.
  short_header.resize(40);  // ends inside the header
  auto short_items = good;
  short_items.resize(short_items.size() - 1);
  auto extra = good;
  // One stray byte is not taken for tables laid out after the items, so it counts as a wrong size
  // of the item array.
  extra.push_back(0);
  const struct {
    std::vector<unsigned char> image;
    std::string_view error;
  } cases[] = {
      {std::vector<unsigned char>(good.begin(), good.begin() + 15), "signature ELDAWG absente"},
      {bad_lf, "signature ELDAWG absente"},
      {{}, "signature ELDAWG absente"},
      {short_header, "fichier tronqué"},
      {short_items, "taille du tableau lByDic incohérente"},
      {extra, "taille du tableau lByDic incohérente"},
  };
  // Fifteen bytes with an intact signature still report the signature as missing: the smallest
  // image takes 8 + 4 + 4 = 16 bytes, with an empty header and no items.
  for (const auto& c : cases) EXPECT_EQ(error_of(c.image), c.error) << c.image.size();
}

TEST(EldawgContainer, HeaderJsonErrorsCarryTheReadersText) {
  const std::string e = error_of(image_of("{\"nItemBytes\": 3,", {}));
  EXPECT_TRUE(e.starts_with("en-tête JSON : ")) << e;
  // The parser's own wording is not pinned, only that some text follows the prefix.
  EXPECT_GT(e.size(), std::string_view("en-tête JSON : ").size());
  // A repeated key is refused, although a plain nlohmann parse would accept it.
  EXPECT_TRUE(error_of(image_of("{\"a\":1,\"a\":2}", {})).starts_with("en-tête JSON : "));
}

TEST(EldawgContainer, ItemWidth) {
  // The width must be a JSON integer from 1 to 4: 3.0 and "3" are refused despite their value, and
  // so is a header that is not an object.
  for (const char* header : {R"({"nItemBytes":0})", R"({"nItemBytes":5})", R"({"nItemBytes":-1})",
                             R"({"nItemBytes":3.0})", R"({"nItemBytes":"3"})", R"({})", R"([3])"}) {
    EXPECT_EQ(error_of(image_of(header, {})), "taille d'entier invalide") << header;
  }
  // The arc width follows the item width here, so the flags fit: with one byte they are 0x80 and
  // 0x40.
  for (unsigned w : {1u, 2u, 4u}) EXPECT_EQ(error_of(tiny_graph(w).image()), "(chargé)") << w;
}

TEST(EldawgContainer, ArcValueList) {
  EXPECT_EQ(error_with("lArcVal", kAbsent), "lArcVal absent");
  EXPECT_EQ(error_with("lArcVal", "a"), "lArcVal absent");
  // Element 0 is reserved, so nChar characters need at least nChar + 1 elements: 4 characters need
  // 5.
  EXPECT_EQ(error_with("nChar", 4), "lArcVal trop court");  // 4 elements
  EXPECT_EQ(error_with("lArcVal", {"", "", "0", ":N/*"}), "caractère vide");
  EXPECT_EQ(error_with("lArcVal", {"", 7, "0", ":N/*"}), "caractère vide");  // not a string

  // nChar 187: 187 elements are too short, 188 pass that check.
  nlohmann::ordered_json values = nlohmann::ordered_json::array();
  values.push_back("");
  // With the empty element 0 this makes 187 elements, one fewer than the 188 that nChar 187 needs.
  for (int i = 1; i < 187; ++i) values.push_back("x");
  auto t = tiny_graph();
  t.header["nChar"] = 187;
  t.header["lArcVal"] = values;
  EXPECT_EQ(error_of(t.image()), "lArcVal trop court");
  t.header["lArcVal"].push_back("y");
  // Only the length check is claimed to pass. The items were made for nChar 1, so the image may be
  // refused for another reason.
  EXPECT_NE(error_of(t.image()), "lArcVal trop court");
}

// Wrong types in descriptive members do not stop the load: a negative or fractional number reads
// as 0 and a number in place of a text as the empty text.
TEST(EldawgContainer, NumbersAndTextsReadLeniently) {
  auto t = tiny_graph();
  t.header["nEntry"] = -5;
  t.header["nTag"] = 2.5;
  t.header["sDicName"] = 12;
  // The eight items hold three arcs and the closing pair, yet 7 is reported as it stands: the
  // count is not checked against the items.
  t.header["nArc"] = 7;
  t.header["nChar"] = (std::uint64_t{1} << 32) + 1;  // 32-bit: low bits kept
  t.header["sDescription"] = "Français (Toutes variantes)";
  auto d = Ibdawg::from_eldawg(t.image());
  ASSERT_TRUE(d) << d.error().debug();
  const DicInfo& i = (*d)->info();
  EXPECT_EQ(i.n_entry, 0u);
  EXPECT_EQ(i.n_tag, 0u);
  EXPECT_EQ(i.s_dic_name, "");
  EXPECT_EQ(i.n_arc, 7u);
  EXPECT_EQ(i.n_char, 1u);
  EXPECT_EQ(i.s_description, "Français (Toutes variantes)");
  EXPECT_TRUE((*d)->is_french());
}

TEST(EldawgContainer, StemmingMode) {
  // The mode is chosen by the exact text: a small s, a longer text, a number or no member at all
  // gives None, and the image still loads.
  const struct {
    nlohmann::ordered_json value;
    StemmingMode mode;
  } cases[] = {{"S", StemmingMode::Suffix}, {"A", StemmingMode::Affix},    {"s", StemmingMode::None},
               {"SA", StemmingMode::None},  {kAbsent, StemmingMode::None}, {1, StemmingMode::None}};
  for (const auto& c : cases) {
    auto t = tiny_graph();
    if (c.value.is_discarded()) {
      t.header.erase("cStemming");
    } else {
      t.header["cStemming"] = c.value;
    }
    auto d = Ibdawg::from_eldawg(t.image());
    ASSERT_TRUE(d);
    EXPECT_EQ((*d)->stemming(), c.mode) << c.value.dump();
  }
}

// For b bytes, the final flag is bit 8b-1, the last-arc flag bit 8b-2, and the arc value the
// lowest 8b-3 bits. With b = 2 that is 0x8000, 0x4000 and 0x1FFF; bit 13 belongs to none of the
// three.
TEST(EldawgContainer, MasksFollowTheArcWidth) {
  const struct {
    unsigned b;
    std::uint32_t arc, final_bit, last;
  } cases[] = {{1, 0x1F, 0x80, 0x40},
               {2, 0x1FFF, 0x8000, 0x4000},
               {3, 0x1FFFFF, 0x800000, 0x400000},
               {4, 0x1FFFFFFF, 0x80000000, 0x40000000}};
  for (const auto& c : cases) {
    const auto t = tiny_graph(c.b);
    auto d = Ibdawg::from_eldawg(t.image());
    ASSERT_TRUE(d) << c.b << d.error().debug();
    EXPECT_EQ((*d)->arc_mask(), c.arc);
    EXPECT_EQ((*d)->final_mask(), c.final_bit);
    EXPECT_EQ((*d)->last_arc_mask(), c.last);
    // Finding the word shows that the masks agree with the flags set in the items, beyond having
    // the listed values.
    EXPECT_TRUE((*d)->lookup("a"));
  }
  // Without a usable arc width the masks would need a negative shift.
  for (const nlohmann::ordered_json& b : {kAbsent, nlohmann::ordered_json(0), nlohmann::ordered_json(5)})
    EXPECT_EQ(error_with("nBytesArc", b), "nBytesArc absent ou invalide") << b.dump();
}

TEST(EldawgContainer, AlphabetFromDChar) {
  auto t = tiny_graph();
  t.header["lArcVal"] = {"", "", "0", ":N:m:s/*"};  // empty character: harmless with dChar
  // A key counts by its first character, so "ab" gives a the code 1. The empty key is passed over,
  // and a negative or textual code leaves its character unmapped.
  t.header["dChar"] = {{"ab", 1}, {"", 1}, {"z", -1}, {"y", "1"}};
  auto d = Ibdawg::from_eldawg(t.image());
  ASSERT_TRUE(d) << d.error().debug();
  EXPECT_TRUE((*d)->lookup("a"));
  EXPECT_EQ((*d)->char_map().code(U'a'), 1u);
  // Code 0 means that the character is not in the alphabet, which is why element 0 of the arc
  // values is reserved.
  EXPECT_EQ((*d)->char_map().code(U'z'), 0u);
  EXPECT_EQ((*d)->char_map().code(U'y'), 0u);
  EXPECT_EQ((*d)->chars_by_code()[1], U'a');

  // A code past nChar maps the character but is never followed as a character arc.
  t.header["dChar"] = {{"a", 1}, {"b", 2}};
  d = Ibdawg::from_eldawg(t.image());
  ASSERT_TRUE(d);
  EXPECT_EQ((*d)->char_map().code(U'b'), 2u);
  // After a, the walk stands on node 2, whose arc has the value 2, the stemming code. Without the
  // bound at nChar, b with code 2 would match it and "ab" would be found.
  EXPECT_FALSE((*d)->walk("ab").found);
  EXPECT_FALSE((*d)->lookup("b"));
}

TEST(EldawgContainer, CharMapLowAndHigh) {
  auto t = tiny_graph();
  t.header["nChar"] = 3;
  t.header["lArcVal"] = {"", "a", "\u3042", "\u2019", "0", ":N/*"};
  // With three characters the stemming code moves to 4 and the tag to 5; the word is still "a".
  t.items = {1 | t.last_bit, 2, 4 | t.final_bit | t.last_bit, 4, 5 | t.last_bit, 6, t.last_bit, 0};
  auto d = Ibdawg::from_eldawg(t.image());
  ASSERT_TRUE(d) << d.error().debug();
  const CharMap& m = (*d)->char_map();
  EXPECT_EQ(m.high.at(U'\u3042'), 2u);
  // A character past the low table must not be stored at its code modulo the table size, where it
  // would pass for another character.
  EXPECT_EQ(m.low[0x3042 % CharMap::kLowSize], 0u);
  EXPECT_EQ(m.low[0x2019], 3u);
  EXPECT_FALSE(m.high.contains(U'\u2019'));
  EXPECT_EQ(m.code(U'\u3042'), 2u);
  EXPECT_EQ(m.code(U'\u3043'), 0u);
}

TEST(EldawgContainer, RepeatedAlphabetCharacter) {
  auto t = tiny_graph();
  t.header["nChar"] = 2;
  t.header["lArcVal"] = {"", "a", "a", "0", ":N/*"};
  // The root arc carries code 2, so "a" is found only if the later of the two codes is the one
  // kept.
  t.items = {2 | t.last_bit, 2, 3 | t.final_bit | t.last_bit, 4, 4 | t.last_bit, 6, t.last_bit, 0};
  auto d = Ibdawg::from_eldawg(t.image());
  ASSERT_TRUE(d) << d.error().debug();
  EXPECT_EQ((*d)->char_map().code(U'a'), 2u);  // the later code
  // The way back from code to character keeps both entries, so either code can be spelt out.
  EXPECT_EQ((*d)->chars_by_code(), (std::vector<char32_t>{0, U'a', U'a'}));
  EXPECT_TRUE((*d)->lookup("a"));
}

TEST(EldawgContainer, TwoGrams) {
  auto t = tiny_graph();
  // Length is counted in characters, not bytes: "œu" takes three bytes and is kept, "é" takes two
  // and is dropped, as are the number and the other lengths.
  t.header["l2grams"] = {"a", "abc", "œu", "Gb", 3, "é"};
  auto d = Ibdawg::from_eldawg(t.image());
  ASSERT_TRUE(d);
  EXPECT_EQ((*d)->two_gram_count(), 2u);
  EXPECT_TRUE((*d)->has_two_gram(U'œ', U'u'));
  EXPECT_TRUE((*d)->has_two_gram(U'G', U'b'));
  // "abc" is dropped whole and not cut down to its first two characters.
  EXPECT_FALSE((*d)->has_two_gram(U'a', U'b'));
  // A text in place of the list gives no two-grams and no error.
  t.header["l2grams"] = "Gb";
  d = Ibdawg::from_eldawg(t.image());
  ASSERT_TRUE(d);
  EXPECT_EQ((*d)->two_gram_count(), 0u);
}

// The header is read straight from its text when it has the writer's layout, else through
// the JSON tree (here forced by a member that is an object): both give the same graph.
TEST(EldawgContainer, BothHeaderReadersAgree) {
  std::vector<std::vector<unsigned char>> images = {tiny_graph().image()};
  for (const char* name : {"fr-allvars", "fr-classic", "fr-reform"})
    images.push_back(testing::read_file(std::string(ELVARIN_TEST_DICT_DIR) + "/" + name + ".eldawg"));
  for (const auto& image : images) {
    // The header length is the little-endian number in bytes 8 to 11, right after the signature;
    // the header itself starts at 12.
    const std::uint32_t header_len = image[8] | image[9] << 8 | image[10] << 16 | image[11] << 24;
    auto header = nlohmann::ordered_json::parse(image.begin() + 12, image.begin() + 12 + header_len);
    header["unread"] = {{"nested", 1}};
    std::vector<std::uint32_t> items;
    const unsigned width = header["nItemBytes"];
    // The 16 bytes are the signature, the header length and the item count. The count stands in
    // the last 4 bytes before the items.
    const std::size_t at_items = 16 + header_len;
    const std::size_t count = image[at_items - 4] | image[at_items - 3] << 8 | image[at_items - 2] << 16 |
                              static_cast<std::size_t>(image[at_items - 1]) << 24;
    const std::size_t items_end = at_items + count * width;
    for (std::size_t at = at_items; at < items_end; at += width) {
      std::uint32_t v = 0;
      // Puts each item together from its lowest byte up, the reverse of what image_of writes.
      for (unsigned b = 0; b < width; ++b) v |= static_cast<std::uint32_t>(image[at + b]) << (8 * b);
      items.push_back(v);
    }
    // The tables the builder lays out after the items stay as they are.
    auto rebuilt = image_of(header.dump(), items, width);
    rebuilt.insert(rebuilt.end(), image.begin() + static_cast<std::ptrdiff_t>(items_end), image.end());
    const auto direct = Ibdawg::from_eldawg(image);
    const auto tree = Ibdawg::from_eldawg(rebuilt);
    ASSERT_TRUE(direct && tree);
    const DicInfo& a = (*direct)->info();
    const DicInfo& b = (*tree)->info();
    // The fields are named one by one, so a field added to DicInfo is compared only once it is
    // added here.
    EXPECT_EQ(std::tie(a.s_header, a.s_lang_code, a.s_lang_name, a.s_dic_name, a.s_description, a.s_file_name, a.s_date,
                       a.c_stemming),
              std::tie(b.s_header, b.s_lang_code, b.s_lang_name, b.s_dic_name, b.s_description, b.s_file_name, b.s_date,
                       b.c_stemming));
    EXPECT_EQ(std::tie(a.n_entry, a.n_aff, a.n_tag, a.n_node, a.n_arc, a.n_arc_val, a.n_char, a.n_bytes_arc,
                       a.n_bytes_node_address),
              std::tie(b.n_entry, b.n_aff, b.n_tag, b.n_node, b.n_arc, b.n_arc_val, b.n_char, b.n_bytes_arc,
                       b.n_bytes_node_address));
    // Stops the test on a difference, as the loop below reads both lists with the same index.
    ASSERT_EQ((*direct)->arc_value_count(), (*tree)->arc_value_count());
    for (std::uint32_t k = 0; k < (*direct)->arc_value_count(); ++k)
      EXPECT_EQ((*direct)->arc_value(k), (*tree)->arc_value(k)) << k;
    EXPECT_EQ((*direct)->chars_by_code(), (*tree)->chars_by_code());
    EXPECT_EQ((*direct)->two_gram_count(), (*tree)->two_gram_count());
    EXPECT_TRUE(std::ranges::equal((*direct)->items(), (*tree)->items()));
    EXPECT_EQ((*direct)->stemming(), (*tree)->stemming());
  }
}

// The tiny graph with its arc values and two-grams laid out after the items, as the builder
// writes them, instead of in the header.
std::vector<unsigned char> with_tables(testing::TinyGraph t) {
  eldawg_tables::Tables tables;
  // The values must be read before the list is erased from the header below.
  for (const auto& v : t.header.at("lArcVal")) tables.arc_values.push_back(v.get<std::string>());
  tables.two_grams = {"ab", "bc"};
  t.header.erase("lArcVal");
  t.header.erase("l2grams");
  auto image = t.image();
  eldawg_tables::write(tables, image);
  return image;
}

TEST(EldawgContainer, TablesAfterTheItemsReplaceTheHeadersLists) {
  // The header has no lists in this image, so whatever is found must come from the tables.
  const auto image = with_tables(tiny_graph());
  auto d = Ibdawg::from_eldawg(image);
  ASSERT_TRUE(d) << d.error().debug();
  const auto from_header = Ibdawg::from_eldawg(tiny_graph().image());
  ASSERT_TRUE(from_header);
  ASSERT_EQ((*d)->arc_value_count(), (*from_header)->arc_value_count());
  for (std::uint32_t k = 0; k < (*d)->arc_value_count(); ++k)
    EXPECT_EQ((*d)->arc_value(k), (*from_header)->arc_value(k)) << k;
  EXPECT_EQ((*d)->morph_strict("a"), MorphList{">a/:N:m:s/*"});
  EXPECT_TRUE((*d)->has_two_gram(U'a', U'b'));
  EXPECT_EQ((*d)->two_gram_count(), 2u);
}

TEST(EldawgContainer, BrokenTablesAreRefusedWithTheirReason) {
  const auto good = with_tables(tiny_graph());
  // Every cut inside the tables is refused, none is read as a shorter list.
  const auto plain = [] {
    // The size of the same image without tables, which is also the position where the tables
    // begin.
    auto t = tiny_graph();
    t.header.erase("lArcVal");
    t.header.erase("l2grams");
    return t.image().size();
  }();
  // Starts one byte past the plain image, because a cut exactly there leaves a whole image without
  // tables, the last case of this test. A short rest may be reported as a wrong item array size,
  // like the stray byte in SignatureAndSizes.
  for (std::size_t n = plain + 1; n < good.size(); ++n) {
    const std::string e = error_of(std::vector<unsigned char>(good.begin(), good.begin() + n));
    EXPECT_TRUE(e == "tables : fichier tronqué" || e == "taille du tableau lByDic incohérente") << n << " " << e;
  }
  auto version = good;
  // The version follows the 8 bytes of the tables' signature; only its lowest byte is changed.
  version[plain + 8] = 9;
  EXPECT_EQ(error_of(version), "tables : version 9 (ce programme lit la version 2)");
  auto longer = good;
  // With tables present, a byte too many is reported by their reader and not as a wrong item array
  // size.
  longer.push_back(0);
  EXPECT_EQ(error_of(longer), "tables : octets en trop");
  // The tables after the signature and version: the counts, the offsets of the arc values.
  const std::size_t counts = plain + 12;
  const std::uint32_t arc_values = good[counts] | good[counts + 1] << 8;
  auto offsets = good;
  // The first text is empty and ends at 0, the second is "a" and ends at 1. Exchanging their low
  // bytes makes the ends run backwards.
  std::swap(offsets[counts + 8 + 4], offsets[counts + 8 + 8]);  // the first two ends
  EXPECT_EQ(error_of(offsets), "tables : textes hors d’ordre");
  // The two-grams' slots follow the texts: moved back by one slot, the two-grams are no longer
  // found from their home slots.
  const std::size_t texts_end = good[counts + 8 + 4 * arc_values] | good[counts + 8 + 4 * arc_values + 1] << 8;
  // There is one more offset than there are arc values, and the last one is the end of the texts.
  // For the four values here that is 0 + 1 + 1 + 8 = 10.
  const std::size_t slots = counts + 8 + 4 * (arc_values + 1) + texts_end + 4;
  auto moved = good;
  // The first slot goes to the end. Size and content stay the same, so only a check of each pair's
  // position can notice.
  std::rotate(moved.begin() + static_cast<std::ptrdiff_t>(slots),
              moved.begin() + static_cast<std::ptrdiff_t>(slots + 8), moved.end());
  EXPECT_EQ(error_of(moved), "tables : table des paires invalide");
  // Without the lists in the header nor after the items, the arc values are missing.
  EXPECT_EQ(error_of(std::vector<unsigned char>(good.begin(), good.begin() + plain)), "lArcVal absent");
}

// The other tests compare text(), the bare message; debug() adds the type name and quotes.
TEST(EldawgContainer, DebugText) { EXPECT_EQ(DicError("fichier tronqué").debug(), "DicError(\"fichier tronqué\")"); }

}  // namespace
}  // namespace elvarin::spell
