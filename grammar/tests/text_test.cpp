#include "grammar/text.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "common/sentences.h"
#include "grammar/casing.h"
#include "grammar/pattern.h"

namespace elvarin::grammar {
namespace {

// The grammar reads its sentences as common/sentences.h cuts them before a capital; that cut
// was written as this pattern once, and still makes the same sentences of any text: random
// texts of the signs, spaces, quotes and letters it reads, ill-formed bytes aside.
TEST(SentenceCut, SameSentencesAsThePatternItReplaces) {
  static constinit const StaticPat pattern(
      "[.?!…]+[»”’)]?[ \t\f\v\u00A0\u202F\u2028\u0085]+[»”’]?"
      "(?=[«\"“‘–— \t\f\v\u00A0\u202F\u2028\u0085]*[A-ZÀÂÉÈÊÎÔÇ])"
      "|[:;][ \u00A0\u202F]+");
  const auto by_pattern = [](std::string_view text) {
    std::vector<sentences::Span> out;
    std::size_t start = 0;
    for (const Caps& m : pattern.find_iter(text)) {
      out.push_back({start, m.end()});
      start = m.end();
    }
    out.push_back({start, text.size()});
    return out;
  };
  const std::string_view pieces[] = {
      ".", "!", "?", "…",      ":",  ";",      " ", "\t", "\f", "\v", "\u00A0", "\u202F", "\u2028", "\u0085",
      "»", "”", "’", ")",      "«",  "\"",     "“", "‘",  "–",  "—",  "A",      "É",      "Ç",      "Z",
      "a", "é", "x", "\u2029", "\n", "\u00C0", "Ö", "(",  "‚",  "’",  "  ",     ". ",     "! » ",   "? « É",
  };
  std::mt19937 random(11);
  for (int round = 0; round < 20'000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
    ASSERT_EQ(sentences::split(text, sentences::Cut::BeforeCapital), by_pattern(text)) << text;
  }
}

TEST(Normalise, ReplacesAndMapsBackByBytes) {
  // "J'ai" → "J’ai": the three bytes of "’" all come from byte 1.
  const auto n = text::normalise("J'ai", "J'ai", std::nullopt);
  EXPECT_EQ(n.text, "J\u2019ai");
  EXPECT_EQ(n.original_text, "J\u2019ai");
  ASSERT_TRUE(n.map);
  EXPECT_EQ(n.map->entries(), (std::vector<std::size_t>{0, 1, 1, 1, 2, 3, 4}));

  const auto nbsp = text::normalise("a\u00A0b\u2011c", "a\u00A0b\u2011c", std::nullopt);
  EXPECT_EQ(nbsp.text, "a b-c");
  ASSERT_TRUE(nbsp.map);
  EXPECT_EQ(nbsp.map->entries(), (std::vector<std::size_t>{0, 1, 3, 4, 7, 8}));
}

TEST(Normalise, AtSignsOfARunBecomeSpacesWithoutAMap) {
  const auto runs = text::normalise("a@@b@c@@@", "a@@b@c@@@", std::nullopt);
  EXPECT_EQ(runs.text, "a  b@c   ");
  EXPECT_FALSE(runs.map);  // no byte length changed
}

TEST(Normalise, UnrewrittenTextKeepsTheParagraphsCharactersWhereLengthsHold) {
  // The paragraph pass blanked "xy" (same length) and made "é" of "e" (one byte more).
  const std::string original_text = "xy e'";
  const std::string text = "   é'";
  PosMap map = PosMap::identity(original_text.size());
  map.splice(3, 4, 2);  // "e" → "é"
  const auto n = text::normalise(text, original_text, map);
  EXPECT_EQ(n.text, "   é\u2019");
  // "xy" comes back from original_text; "é" does not fit the one byte of "e" and stays.
  EXPECT_EQ(n.original_text, "xy é\u2019");
  EXPECT_EQ(n.text.size(), n.original_text.size());
}

TEST(Normalise, OnlyWhenNeeded) {
  EXPECT_FALSE(text::needs_normalising("Il pleut.", false));
  EXPECT_TRUE(text::needs_normalising("Il pleut.", true));
  for (const char* s : {"l'eau", "a\u00A0b", "a\u202Fb", "a\u2010b", "a\u2011b", "a@@b"}) {
    EXPECT_TRUE(text::needs_normalising(s, false)) << s;
  }
  EXPECT_FALSE(text::needs_normalising("a@b", false));
}

TEST(PosMapSplice, KeepsOldEntriesThenTheLargerBound) {
  PosMap longer = PosMap::identity(5);  // "abcde"
  longer.splice(1, 3, 4);               // "bc" → four bytes
  EXPECT_EQ(longer.entries(), (std::vector<std::size_t>{0, 1, 2, 3, 3, 3, 4, 5}));
  PosMap shorter = PosMap::identity(5);
  shorter.splice(1, 4, 1);  // "bcd" → one byte
  EXPECT_EQ(shorter.entries(), (std::vector<std::size_t>{0, 1, 4, 5}));
}

// The runs against a plain vector of entries through random splices of a long text: same
// lookups everywhere, and a number of runs that grows with the splices, not with the text.
TEST(PosMapSplice, RunsMatchOneEntryPerByte) {
  std::mt19937 random(7);
  constexpr std::size_t kLength = 100'000;
  constexpr int kSplices = 200;
  PosMap map = PosMap::identity(kLength);
  std::vector<std::size_t> plain(kLength + 1);
  std::iota(plain.begin(), plain.end(), std::size_t{0});
  const auto lookup = [&plain](std::size_t p) { return p < plain.size() ? plain[p] : plain.back(); };
  for (int i = 0; i < kSplices; ++i) {
    const std::size_t text_length = plain.size() - 1;
    const std::size_t s = random() % (text_length + 1);
    const std::size_t e = std::min(text_length, s + random() % 6);
    const std::size_t length = random() % 6;
    map.splice(s, e, length);
    const std::size_t beyond = std::max(lookup(s), lookup(e));
    std::vector<std::size_t> spliced(length);
    for (std::size_t k = 0; k < length; ++k) spliced[k] = k < e - s ? lookup(s + k) : beyond;
    plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(s), plain.begin() + static_cast<std::ptrdiff_t>(e));
    plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(s), spliced.begin(), spliced.end());
    ASSERT_EQ(map.size(), plain.size());
  }
  EXPECT_EQ(map.entries(), plain);
  for (std::size_t p = 0; p < plain.size() + 3; p += 997) EXPECT_EQ(map(p), lookup(p)) << p;
  EXPECT_LE(map.runs(), 3u * kSplices + 1);
}

// The context of a match in a long paragraph: the 64 KiB nearest it, cut between characters.
TEST(ContextSearch, SeesTheBytesNearTheMatchOnly) {
  constexpr std::size_t k = text::kContextBytes;
  EXPECT_EQ(text::near_end("court"), "court");
  EXPECT_EQ(text::near_start("court"), "court");
  const std::string far = "page " + std::string(k, 'x');
  // Compared as truth values: a failure would print 64 KiB.
  EXPECT_TRUE(text::near_end(far) == far.substr(5));
  EXPECT_TRUE(text::near_start(far) == far.substr(0, k));
  // "é" is two bytes: a cut through it moves to the next character start, or back before it.
  const std::string accent_at_end = std::string(k - 1, 'a') + "éb";
  EXPECT_TRUE(text::near_start(accent_at_end) == std::string(k - 1, 'a'));
  const std::string accent_at_start = "é" + std::string(k - 1, 'b');
  EXPECT_TRUE(text::near_end(accent_at_start) == std::string(k - 1, 'b'));
}

TEST(SplitBars, KeepsEmptyPieces) {
  EXPECT_EQ(text::split_bars(""), (std::vector<std::string>{""}));
  EXPECT_EQ(text::split_bars("a||b|"), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST(Casing, UpperFirstAndApplyCase) {
  EXPECT_EQ(engine::upper_first("ßa"), "SSa");
  EXPECT_EQ(engine::upper_first(""), "");
  EXPECT_EQ(engine::apply_case({"été"}, true), (std::vector<std::string>{"ÉTÉ"}));
  EXPECT_EQ(engine::apply_case({"été", "a"}, false), (std::vector<std::string>{"Été", "A"}));
  EXPECT_TRUE(engine::first_is_upper("Été"));
  EXPECT_FALSE(engine::first_is_upper("éTÉ"));
  EXPECT_FALSE(engine::first_is_upper(""));
}

}  // namespace
}  // namespace elvarin::grammar
