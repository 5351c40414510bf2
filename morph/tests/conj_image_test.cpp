/*
 * Writes a small binary image from a JSON document, opens it with ConjImage and compares the
 * answers with the source. The refusal tests then cut or damage copies of that image: Sections
 * works out where each section starts, put overwrites one number there, and error_of returns the
 * reason given by open. The compiled-in image is compared with conj.json in the same spirit, entry
 * by entry.
 */
#include "morph/conj_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "common/little_endian.h"
#include "common/embed.h"
#include "morph/conj.h"

ELVARIN_DECLARE_EMBEDDED(elvarin_conj_image);

namespace elvarin::morph::conj {
namespace {

// Two verbs, two tense columns of two objects, one verb with derived words.
constexpr std::string_view kDocument =
    R"({"lVtyp":["1_it_q__a","0ei_____a"],"lTags":[[0,0,0,0,0,0,0,0,0,0],[1,1,1,1,1,1,1,1,1,1]],)"
    R"("dPatternConj":{":P":[{":P":""},{":P":"2ant"}],":Ip":[{":1s":""},{":1s":"1",":1p":"2ons"}]},)"
    R"("dVerb":[["être",1,0],["aimer",0,1]],"dVerbNames":{"abattre":["abattis","abat"]}})";

// kDocument must stay valid, because the parse result is dereferenced without a test.
std::vector<unsigned char> small_image() { return write_image(*parse_data(kDocument)); }

// Where the sections of an image start, from its header (the layout of conj_image.h).
struct Sections {
  // Each start is the previous one plus record size times the count held in the header. For the
  // small image, two type codes, two tag rows, four objects and five suffix entries give tags at
  // 100, entries at 212 and verbs at 292.
  explicit Sections(const std::vector<unsigned char>& image) {
    const auto w = [&](std::size_t at) { return load_le32(image.data() + at); };
    // The objects of all tense columns lie in one run of 8-byte records, so their counts are
    // summed before entries can be placed.
    std::size_t objects = 0;
    for (std::size_t c = 0; c < kTenseColumns; ++c) objects += w(40 + 4 * c);
    vtyps = 84;
    tags = vtyps + 8 * w(16);
    entries = tags + 40 * w(20) + 8 * objects;
    verbs = entries + 16 * w(36);
    pool = verbs + 16 * w(24) + 16 * w(28) + 8 * w(32);
  }
  std::size_t vtyps, tags, entries, verbs, pool;
};

// Writes the lowest byte first, as load_le32 reads it: the value 2 becomes the bytes 2, 0, 0, 0.
// The four bytes from at must lie inside the image.
void put(std::vector<unsigned char>& image, std::size_t at, std::uint32_t v) {
  for (int b = 0; b < 4; ++b) image[at + b] = static_cast<unsigned char>(v >> (8 * b));
}

std::string error_of(const std::vector<unsigned char>& image, ConjImage::Checks checks = ConjImage::Checks::All) {
  auto opened = ConjImage::open(image, checks);
  return opened ? std::string("(acceptée)") : opened.error();
}

TEST(ConjImage, AnswersAsTheDocument) {
  const auto image = small_image();
  auto m = ConjImage::open(image);
  ASSERT_TRUE(m) << m.error();
  ASSERT_EQ(m->verb_count(), 2u);
  // The document lists "être" first, but "ê" begins with byte 0xC3, above the 0x61 of "a".
  EXPECT_EQ(m->infinitive(0), "aimer");  // sorted by bytes
  EXPECT_EQ(m->infinitive(1), "être");
  const auto aimer = m->find("aimer");
  ASSERT_TRUE(aimer);
  EXPECT_EQ(m->vtyp(aimer->vtyp), "1_it_q__a");
  EXPECT_EQ(m->tag_row(aimer->tags)[9], 1);
  EXPECT_EQ(m->vtyp(m->find("être")->vtyp), "0ei_____a");
  // The absent words try the edges of the search: empty text, a prefix and an extension of
  // "aimer", a word that sorts between the two verbs, and "abattre", which has derived words but
  // is no verb entry.
  for (std::string_view absent : {"", "aime", "aimerr", "zézayer", "abattre"}) EXPECT_FALSE(m->find(absent)) << absent;
  EXPECT_EQ(m->object_count(0), 2u);  // :P
  EXPECT_EQ(m->object_count(1), 0u);  // :Q
  EXPECT_EQ(m->code(2, 1, ":1p"), "2ons");
  EXPECT_EQ(m->code(2, 1, ":1s"), "1");
  // An empty code is still an answer; a person the object lacks gives no value at all.
  EXPECT_EQ(m->code(2, 0, ":1s"), "");
  EXPECT_FALSE(m->code(2, 0, ":1p"));
  EXPECT_EQ(m->object(2, 1),
            (std::vector<std::pair<std::string_view, std::string_view>>{{":1s", "1"}, {":1p", "2ons"}}));
  EXPECT_EQ(m->derived_words("abattre"), (std::vector<std::string>{"abattis", "abat"}));
  EXPECT_FALSE(m->derived_words("aimer"));
}

// Two separate parses and writes must agree, which would fail if the order of a hash map reached
// the bytes.
TEST(ConjImage, SameDocumentSameBytes) { EXPECT_EQ(small_image(), small_image()); }

// The compiled-in image holds every entry of the committed conj.json, and passes every check
// of open() (the program checks its layout only).
TEST(ConjImage, CompiledInImageIsTheDocument) {
  const auto checked = ConjImage::open(ELVARIN_EMBEDDED(elvarin_conj_image));
  ASSERT_TRUE(checked) << checked.error();
  // A file that cannot be read leaves the text empty, which parse_data refuses, so the test stops
  // there.
  std::ifstream in(std::string(ELVARIN_SOURCE_ROOT) + "/morph/conj.json", std::ios::binary);
  std::stringstream document;
  document << in.rdbuf();
  const auto d = parse_data(document.str());
  ASSERT_TRUE(d) << d.error();
  const ConjImage& m = data();
  EXPECT_EQ(&m, &data());
  ASSERT_EQ(m.verb_count(), d->verb_index.size());
  // The lower bound keeps the comparison from passing on a nearly empty document.
  EXPECT_GT(m.verb_count(), 5000u);
  // With the counts equal, finding each verb of the document also proves that the image holds no
  // extra one.
  for (const auto& [verb, entry] : d->verb_index) {
    const auto e = m.find(verb);
    ASSERT_TRUE(e) << verb;
    EXPECT_EQ(m.vtyp(e->vtyp), d->vtyps[entry.vtyp]) << verb;
    EXPECT_EQ(m.tag_row(e->tags), d->tag_rows[entry.tags]) << verb;
    EXPECT_EQ(m.derived_words(verb),
              d->verb_names.contains(verb) ? std::optional(d->verb_names.at(verb)) : std::nullopt);
  }
  for (std::size_t c = 0; c < kTenseColumns; ++c) {
    ASSERT_EQ(m.object_count(c), d->patterns[c].size()) << kTenseKeys[c];
    EXPECT_GT(m.object_count(c), 0u) << kTenseKeys[c];
    for (std::size_t k = 0; k < m.object_count(c); ++k) {
      const auto pairs = m.object(c, k);
      // The sizes must match before the loop indexes both lists together; the order of the pairs
      // is compared as well.
      ASSERT_EQ(pairs.size(), d->patterns[c][k].size());
      for (std::size_t j = 0; j < pairs.size(); ++j) {
        EXPECT_EQ(pairs[j].first, d->patterns[c][k][j].first);
        EXPECT_EQ(pairs[j].second, d->patterns[c][k][j].second);
      }
    }
  }
}

TEST(ConjImage, RefusesTruncatedImages) {
  const auto image = small_image();
  // The header takes 84 bytes, so 83 is the longest cut that still falls inside it.
  for (const std::size_t size : {std::size_t{0}, std::size_t{7}, std::size_t{83}}) {
    const std::vector<unsigned char> cut(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_NE(error_of(cut).find("tronquée"), std::string::npos) << size << " : " << error_of(cut);
  }
  // From 84 bytes on the header is complete, and the refusal comes from comparing the length it
  // states with the real one.
  for (const std::size_t size : {std::size_t{84}, image.size() / 2, image.size() - 1}) {
    const std::vector<unsigned char> cut(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_NE(error_of(cut).find("octets au lieu des"), std::string::npos) << size << " : " << error_of(cut);
    // The layout checks alone refuse it as well.
    EXPECT_NE(error_of(cut, ConjImage::Checks::Layout), "(acceptée)") << size;
  }
}

TEST(ConjImage, RefusesCorruptImages) {
  const auto image = small_image();
  const Sections s(image);
  const std::size_t pool_size = image.size() - s.pool;
  struct Case {
    std::function<void(std::vector<unsigned char>&)> corrupt;
    std::string reason;
  };
  // A verb row is 16 bytes: text offset, text length, type code and tag row, four bytes each. Thus
  // s.verbs + 16 + 8 is the type code of "être", and index 2 is out of range with two codes. A
  // text length of 1 splits "ê", which takes two bytes. The first object follows two 40-byte tag
  // rows, hence 80, and its count of 6 exceeds the five entries.
  const Case cases[] = {
      {[](auto& b) { b[0] = 'X'; }, "signature absente"},
      {[](auto& b) { put(b, 8, 2); }, "version 2 au lieu de 1"},
      {[&](auto& b) { put(b, 12, static_cast<std::uint32_t>(image.size() + 1)); }, "octets au lieu des"},
      // One verb more announced than the sections hold.
      {[](auto& b) { put(b, 24, 3); }, "sections de"},
      // The second verb's type code and tag row out of range.
      {[&](auto& b) { put(b, s.verbs + 16 + 8, 2); }, "indice hors limites pour « être »"},
      {[&](auto& b) { put(b, s.verbs + 16 + 12, 2); }, "indice hors limites pour « être »"},
      // The two verbs' rows swapped.
      {[&](auto& b) { std::swap_ranges(b.begin() + s.verbs, b.begin() + s.verbs + 16, b.begin() + s.verbs + 16); },
       "verbes non triés à « aimer »"},
      // A verb's text past the pool, and one cut inside "ê".
      {[&](auto& b) { put(b, s.verbs + 4, static_cast<std::uint32_t>(pool_size)); }, "section des verbes invalide"},
      {[&](auto& b) { put(b, s.verbs + 16 + 4, 1); }, "section des verbes invalide"},
      // A byte that is no UTF-8.
      {[&](auto& b) { b[s.pool] = 0xFF; }, "textes non UTF-8"},
      // A type code of 8 characters, a suffix code below "0", a tag over 16 bits.
      {[&](auto& b) { put(b, s.vtyps + 4, 8); }, "code de type « 1_it_q__ » invalide"},
      {[&](auto& b) { b[s.pool + load_le32(b.data() + s.entries + 16 + 8)] = '/'; },
       "code de suffixe invalide « /ant »"},
      {[&](auto& b) { put(b, s.tags, 0x10000); }, "ligne d’étiquettes 0 invalide"},
      // An object reaching past the entries.
      {[&](auto& b) { put(b, s.tags + 80 + 4, 6); }, "objet 0 de « :P » hors des suffixes"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one damage from hiding the next.
    auto bad = image;
    c.corrupt(bad);
    EXPECT_NE(error_of(bad).find(c.reason), std::string::npos) << c.reason << " : " << error_of(bad);
  }
}

}  // namespace
}  // namespace elvarin::morph::conj
