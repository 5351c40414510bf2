// Sentence tokens: made from the lexicon's, tagged, carried over after a rewrite.
#include <gtest/gtest.h>

#include "grammar/parser.h"
#include "grammar/tests/parse_fixture.h"

namespace elvarin::grammar {
namespace {

using namespace testing;

struct Tokens {
  ParseFixture fixture{sentence_rules({}, {})};
  Options options;
  Parser parser{fixture.checker(), "", options, "CA"};

  void make(std::string_view sentence) {
    parser.sentence = engine::make_shared_str(sentence);
    parser.tokens = Parser::tokenize(fixture.checker().lexicon(), sentence);
    parser.rebuild_token_pos();
  }
  std::vector<engine::TokenRef> fresh(std::string_view sentence) const {
    return Parser::tokenize(fixture.checker().lexicon(), sentence);
  }
  engine::Token& at(std::size_t i) { return *parser.tokens[i]; }
};

TEST(SentenceTokens, AnEmptySentenceHoldsTheTwoMarkers) {
  Tokens t;
  t.make("");
  ASSERT_EQ(t.parser.tokens.size(), 2u);
  EXPECT_EQ(*t.at(0).value, "<start>");
  EXPECT_EQ(*t.at(1).value, "<end>");
  EXPECT_EQ(t.at(0).index, 0u);
  EXPECT_EQ(t.at(1).index, 1u);
  EXPECT_EQ(t.at(1).start, 0u);
  EXPECT_EQ(*t.at(1).morph, (lexicon::MorphList{"<end>"}));  // markers carry their own value
  EXPECT_TRUE(t.parser.token_pos.empty());                   // markers are left out
}

TEST(SentenceTokens, TokensByPositionLeaveMarkersOut) {
  Tokens t;
  t.make("le chat");
  EXPECT_EQ(t.parser.token_pos.size(), 2u);
  EXPECT_EQ(t.parser.token_pos.at(3), t.parser.tokens[2]);
  EXPECT_FALSE(t.at(2).morph);  // other tokens carry none until disambiguated
}

TEST(SentenceTokens, AddTagsKeepsFirstInsertionOrder) {
  engine::Token t;
  t.add_tags("-COI");
  t.add_tags("-leur|-COI|_VCimp_");
  EXPECT_EQ(t.tags, (std::vector<std::string>{"-COI", "-leur", "_VCimp_"}));
  t.add_tags("");
  t.add_tags("");
  EXPECT_EQ(t.tags.size(), 4u);
  EXPECT_EQ(t.tags.back(), "");
}

TEST(SentenceTokens, UpdateCarriesTagsAndMorphologiesToTheMappedPlace) {
  Tokens t;
  t.make("le chat vert");
  t.at(2).add_tags("_x_");
  t.at(3).morph = std::make_shared<const lexicon::MorphList>(lexicon::MorphList{">vert/:A/*"});

  // "le" became "les": one byte more at the front.
  t.parser.sentence_map = PosMap::identity(12);
  t.parser.sentence_map->splice(0, 2, 3);
  t.parser.update(t.fresh("les chat vert"));
  EXPECT_EQ(*t.at(2).value, "chat");
  EXPECT_EQ(t.at(2).tags, (std::vector<std::string>{"_x_"}));
  EXPECT_EQ(*t.at(3).morph, (lexicon::MorphList{">vert/:A/*"}));
  EXPECT_TRUE(t.at(1).tags.empty());
  EXPECT_EQ(t.parser.token_sentence_map->entries(), t.parser.sentence_map->entries());
  EXPECT_EQ(t.parser.token_pos.at(4), t.parser.tokens[2]);

  // Then "les chat" became "leschat": no token starts where "chat" did.
  t.parser.sentence_map->splice(3, 4, 0);
  t.parser.update(t.fresh("leschat vert"));
  EXPECT_TRUE(t.at(1).tags.empty());
  EXPECT_EQ(*t.at(2).morph, (lexicon::MorphList{">vert/:A/*"}));
}

TEST(SentenceTokens, OfTwoOldTokensAtOnePlaceTheFirstIsKept) {
  Tokens t;
  t.make("le chat");
  t.at(1).add_tags("premier");
  t.at(2).add_tags("second");
  // Both old starts (0 and 3) map to 0 of the sentence as cut.
  t.parser.token_sentence_map = PosMap{{0, 0, 0, 0, 0, 0, 0, 0}};
  t.parser.update(t.fresh("le chat"));
  EXPECT_EQ(t.at(1).tags, (std::vector<std::string>{"premier"}));
  EXPECT_TRUE(t.at(2).tags.empty());
  EXPECT_FALSE(t.parser.token_sentence_map);  // the new tokens' map: sentence_map, absent
}

}  // namespace
}  // namespace elvarin::grammar
