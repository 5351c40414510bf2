/*
 * Checks the look-alike tables and character distances used for spelling suggestions, against
 * literal strings and weights. The tests query the raw tables in char_player_data and the
 * functions in char_player that add rules to them, such as a default distance or a condition on
 * neighbouring letters. Results are compared whole, so the order of the replacements counts as
 * well as their content. The tests share no state and can run in any order.
 */
#include "spell/char_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace elvarin::spell {
namespace {

// Copies the replacements into owned strings, so that EXPECT_EQ compares text and an unknown key
// compares equal to Texts{}.
std::vector<std::u32string> texts(Replacements r) { return {r.begin(), r.end()}; }
using Texts = std::vector<std::u32string>;

TEST(CharPlayer, LookAlikeCharacters) {
  using char_player_data::d1to1;
  EXPECT_EQ(d1to1(U'a'), U"aAàÀâÂáÁäÄāĀæÆ");
  EXPECT_EQ(d1to1(U'ä'), d1to1(U'a'));  // keys sharing a row
  // A row begins with its base letter and not with the key asked for: Ç gives a string starting
  // with C.
  EXPECT_EQ(d1to1(U'Ç'), U"CcÇçSsKkQqŚśŜŝ");
  EXPECT_EQ(d1to1(U'ÿ'), d1to1(U'y'));
  EXPECT_EQ(d1to1(U'Ÿ'), d1to1(U'Y'));
  EXPECT_EQ(d1to1(U'Ÿ'), U"YyIiÎîŸÿŶŷÝýỲỳȲȳ");
  EXPECT_EQ(d1to1(U'5'), U"5₅sgSG");
  EXPECT_EQ(d1to1(U'œ'), U"œŒoOôÔeEéÉèÈêÊëË");
  // The typographic apostrophe reads only as itself; the look-alikes also as it.
  EXPECT_EQ(d1to1(U'’'), U"’");
  EXPECT_EQ(d1to1(U'\''), U"'’");
  EXPECT_EQ(d1to1(U'ꞌ'), U"ꞌ’");
  // A character without a row yields an empty optional, not an empty string, and that holds for
  // accented letters such as ã and ñ too.
  for (char32_t none : {U'ã', U'ñ', U'å', U'-', U'?', U'\0', U'\uFFFD'}) {
    EXPECT_FALSE(d1to1(none).has_value()) << static_cast<std::uint32_t>(none);
  }
}

TEST(CharPlayer, DistanceBetweenCharacters) {
  // The weight depends on the order of the pair: n to ñ costs 0.1 but ñ to n costs 1.0, and c to z
  // costs 0.8 but z to c 1.0.
  const struct {
    char32_t a, b;
    double weight;
  } cases[] = {
      {U'é', U'e', 0.1}, {U'é', U'ë', 1.0}, {U'n', U'ñ', 0.1}, {U'ñ', U'n', 1.0}, {U'm', U'n', 0.6},
      {U'n', U'm', 0.6}, {U'E', U'e', 1.0}, {U'x', U'x', 0.0}, {U'w', U'v', 0.2}, {U'c', U'z', 0.8},
      {U'z', U'c', 1.0}, {U'ã', U'a', 0.1}, {U'ỹ', U'y', 0.1}, {U'ç', U'c', 0.1}, {U'k', U'q', 0.1},
      {U'q', U'k', 0.1}, {U'b', U'h', 0.9}, {U'a', U'e', 1.0}, {U'ä', U'a', 1.0}, {U'É', U'E', 1.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(char_player::distance_between_chars(c.a, c.b), c.weight)
        << static_cast<std::uint32_t>(c.a) << " " << static_cast<std::uint32_t>(c.b);
  }
  // A key against itself has the entry 0; a non-key has no entry at all.
  EXPECT_EQ(char_player_data::d_distance_between_chars(U'b', U'b'), 0.0);
  EXPECT_FALSE(char_player_data::d_distance_between_chars(U'ä', U'ä').has_value());
  EXPECT_FALSE(char_player_data::d_distance_between_chars(U'B', U'D').has_value());
}

// The pairs of letters a to z are read from a table of their own: each must say what the
// weight tables say, and the characters around the range must not be read as letters.
TEST(CharPlayer, DistanceBetweenLettersAsTheTables) {
  // The backquote comes just before a and the brace just after z in code order, so a range test
  // that is off by one shows up here.
  const std::u32string chars = U"`abcdefghijklmnopqrstuvwxyz{AZçé";
  for (char32_t a : chars) {
    for (char32_t b : chars) {
      // Equal characters count 0 before any table is asked, and a pair without an entry counts
      // 1.0.
      const double expected = a == b ? 0.0 : char_player_data::d_distance_between_chars(a, b).value_or(1.0);
      EXPECT_EQ(char_player::distance_between_chars(a, b), expected)
          << static_cast<std::uint32_t>(a) << " " << static_cast<std::uint32_t>(b);
    }
  }
}

TEST(CharPlayer, OneToManyReplacements) {
  using char_player::get_1tox_replacement;
  // An empty optional stands for a missing neighbour. It does not block a consonant, as the f case
  // shows.
  const std::optional<char32_t> none;
  EXPECT_EQ(texts(get_1tox_replacement(U'a', U't', U'e')), (Texts{U"tt", U"th"}));
  EXPECT_EQ(texts(get_1tox_replacement(U's', U't', U'e')), Texts{});  // consonant before
  EXPECT_EQ(texts(get_1tox_replacement(U'a', U't', U'r')), Texts{});  // consonant after
  EXPECT_EQ(texts(get_1tox_replacement(none, U'f', none)), (Texts{U"ff", U"ph"}));
  EXPECT_EQ(texts(get_1tox_replacement(U'r', U'o', U'p')), (Texts{U"au", U"eau"}));  // vowels never blocked
  EXPECT_EQ(texts(get_1tox_replacement(U'a', U'h', U'a')), Texts{});
  EXPECT_EQ(texts(get_1tox_replacement(U'b', U'é', U't')), (Texts{U"ai", U"ei"}));
  // Capitals have their own row and count as vowels or consonants like small letters: C between A
  // and E is open to replacement.
  EXPECT_EQ(texts(get_1tox_replacement(U'A', U'C', U'E')), (Texts{U"CC", U"SS", U"QU", U"CH"}));
  EXPECT_EQ(texts(get_1tox_replacement(U'ñ', U'c', U'a')), Texts{});  // ñ counts as a consonant
}

TEST(CharPlayer, TwoToManyReplacements) {
  using char_player_data::d2tox;
  EXPECT_EQ(texts(d2tox(U"qu")), (Texts{U"q", U"cq", U"ck", U"c", U"k"}));
  EXPECT_EQ(texts(d2tox(U"AE")), (Texts{U"Æ", U"É"}));
  EXPECT_EQ(texts(d2tox(U"ph")), Texts{U"f"});
  // Mixed case, a wrong length and an unlisted pair each give an empty list.
  for (std::u32string_view none : {U"Qu", U"q", U"qui", U"", U"xy"}) EXPECT_TRUE(d2tox(none).empty());
}

TEST(CharPlayer, WordEndings) {
  using char_player_data::d_final1;
  using char_player_data::d_final2;
  EXPECT_EQ(texts(d_final2(U"en")), (Texts{U"ent", U"ant", U"ène", U"enne"}));
  EXPECT_EQ(texts(d_final2(U"AI")), (Texts{U"AIENT", U"AIS", U"ET"}));
  // The endings exist in small letters and in capitals; a mixture of the two matches neither.
  EXPECT_TRUE(d_final2(U"En").empty());
  EXPECT_EQ(d_final1(U'e').size(), 10u);
  EXPECT_EQ(texts(d_final1(U'ë')), (Texts{U"et", U"er", U"ets", U"ée", U"ez", U"ai", U"ais", U"ait"}));
  EXPECT_EQ(texts(d_final1(U'É')), (Texts{U"ET", U"ER", U"ETS", U"ÉE", U"EZ", U"AI", U"AIS", U"AIT"}));
  EXPECT_EQ(texts(d_final1(U'ö')), (Texts{U"aut", U"ot", U"os"}));
  EXPECT_TRUE(d_final1(U'b').empty());
}

}  // namespace
}  // namespace elvarin::spell
