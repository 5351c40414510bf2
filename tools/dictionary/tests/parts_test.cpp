// The builder's small parts: digests, line reading, tag descriptions, extract lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "dictionary/tests/fixture.h"
#include "tools/dictionary/extract.h"
#include "tools/dictionary/line_reader.h"
#include "tools/dictionary/sha256.h"
#include "tools/dictionary/tags.h"

namespace elvarin::tools::dictionary {
namespace {

using elvarin::dictionary::testing::TempDir;
using ::testing::ElementsAre;

// Hashes with a single update on a fresh object, as the reference value for the piecewise and file
// digests below.
std::string sha(std::string_view s) {
  Sha256 h;
  h.update(s);
  return h.hex_digest();
}

TEST(Sha256, StandardVectors) {
  // Besides the empty and the short message, the 56-byte text leaves no room for the padding mark
  // and the 8-byte length in its 64-byte block, so a second block is needed. The million letters
  // fill exactly 15,625 blocks, which leaves the padding a block of its own.
  EXPECT_EQ(sha(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(sha("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(sha(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, PiecewiseUpdatesGiveTheSameDigest) {
  Sha256 h;
  const std::string text(300, 'x');
  // Steps of 7 do not divide 64: the piece starting at byte 63 runs across the first block
  // boundary. The last of the 43 pieces has only 6 bytes, as substr stops at the end of the text.
  for (std::size_t i = 0; i < text.size(); i += 7) h.update(std::string_view(text).substr(i, 7));
  EXPECT_EQ(h.hex_digest(), sha(text));
}

// Writes the bytes to a file and reads them back line by line. The temporary stream is closed at
// the end of its statement, so the content is complete before the reader opens it.
std::vector<std::string> lines_of(const TempDir& dir, std::string_view bytes, std::string* digest = nullptr) {
  const auto path = dir / "f.txt";
  std::ofstream(path, std::ios::binary) << bytes;
  LineReader in(path);
  std::vector<std::string> out;
  std::string line;
  while (in.next(line)) out.push_back(line);
  // Asked for only after the last line, when the whole file has been read.
  if (digest) *digest = in.digest();
  return out;
}

TEST(LineReader, LineEndsMarksAndLastLine) {
  TempDir dir;
  // The leading byte order mark and the carriage return are removed, the empty line is kept, and
  // the last line counts although no newline ends it.
  EXPECT_THAT(lines_of(dir,
                       "\xEF\xBB\xBF"
                       "un\r\ndeux\n\ntrois"),
              ElementsAre("un", "deux", "", "trois"));
  // A final newline ends the line before it and does not open an empty one.
  EXPECT_THAT(lines_of(dir, "a\n"), ElementsAre("a"));
  EXPECT_THAT(lines_of(dir, ""), ElementsAre());
  // The mark is removed only at the very start of the file; on a later line it is ordinary text.
  EXPECT_THAT(lines_of(dir, "x\n\xEF\xBB\xBFy\n"), ElementsAre("x", "\xEF\xBB\xBFy"));
}

TEST(LineReader, LinesLongerThanItsBlockAndTheDigestOfEveryByte) {
  TempDir dir;
  // 3 × 1,048,576 + 17 = 3,145,745 bytes without a newline, so the line has to be pieced together
  // from several reads.
  const std::string big(3 * (1 << 20) + 17, 'w');
  const std::string bytes = "debut\n" + big + "\nfin\n";
  std::string digest;
  EXPECT_THAT(lines_of(dir, bytes, &digest), ElementsAre("debut", big, "fin"));
  // The digest covers the newlines too, although the returned lines no longer contain them.
  EXPECT_EQ(digest, sha(bytes));
}

TEST(Tags, LexiconDescriptions) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {":N:m:s", "nom, masculin singulier"},
      {":A:e:p", "adjectif, épicène pluriel"},
      {":N:i", "nom, invariable"},
      {":V1_it_q_zz:Ip:3s", "verbe du 1er groupe, indicatif présent, 3e personne du singulier"},
      {":V3_i__e_zz:Q:A:f:p", "verbe du 3e groupe, participe passé, adjectif, féminin pluriel"},
      {":V0a_____a:Y", "verbe, infinitif"},
      {":MP:e:i#C", "nom propre, épicène invariable"},
      {":G:Os:O3:m:s", "mot grammatical, pronom personnel sujet, 3e personne, masculin singulier"},
      {":Zz:N", "nom"},
      {":Zz", ":Zz"},
      {"", ""},
  };
  // An unknown tag disappears beside a known one, as in ":Zz:N", but comes back untouched when it
  // is alone.
  for (const auto& [tags, text] : cases) EXPECT_EQ(describe_lexicon_tags(tags), text) << tags;
}

TEST(Tags, WiktionnaireForms) {
  using Tags = std::vector<std::string>;
  EXPECT_EQ(describe_wiki_form("adjectif", Tags{"feminine", "plural", "rare-unknown"}), "adjectif, féminin pluriel");
  EXPECT_EQ(describe_wiki_form("verbe", Tags{"indicative", "imperfect", "third-person", "singular"}),
            "verbe, indicatif imparfait, 3e personne du singulier");
  // There is no person here, so the number completes the gender instead of following "du".
  EXPECT_EQ(describe_wiki_form("verbe", Tags{"participle", "past", "masculine", "plural"}),
            "verbe, participe passé, masculin pluriel");
  EXPECT_EQ(describe_wiki_form("nom commun", {}), "nom commun");
  // An empty part of speech must not leave a leading comma.
  EXPECT_EQ(describe_wiki_form("", Tags{"plural"}), "pluriel");
}

TEST(Extract, SkipsAndTheirReasons) {
  EXPECT_EQ(parse_line("").error(), Skip::NotJson);
  EXPECT_EQ(parse_line("{\"word\":").error(), Skip::NotJson);
  // Valid JSON that is not an object has its own reason, although the build report counts such a
  // line under not_json.
  EXPECT_EQ(parse_line("\"chat\"").error(), Skip::NotObject);
  EXPECT_EQ(parse_line("{\"word\":\"chat\",\"redirect\":\"chatte\"}").error(), Skip::Redirect);
  EXPECT_EQ(parse_line("{\"word\":\"cat\",\"lang_code\":\"en\"}").error(), Skip::OtherLanguage);
  EXPECT_EQ(parse_line("{\"word\":\" \"}").error(), Skip::NoWord);
  // A word of the wrong type is treated like a blank one.
  EXPECT_EQ(parse_line("{\"word\":3}").error(), Skip::NoWord);
  EXPECT_TRUE(parse_line("{\"word\":\"chat\"}"));  // no language: kept
}

TEST(Extract, ListItemsNeverHoldTheSeparator) {
  // The bar becomes a slash, and the blank and empty tags are dropped, so three tags leave one
  // label.
  const auto e = parse_line(R"({"word":"a","senses":[{"glosses":["g"],"tags":["x|y"," ",""],"topics":["t"]}]})");
  ASSERT_TRUE(e);
  EXPECT_THAT(e->senses.at(0).labels, ElementsAre("x/y"));
}

}  // namespace
}  // namespace elvarin::tools::dictionary
