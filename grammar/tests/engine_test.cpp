#include "grammar/parser.h"

#include <gtest/gtest.h>

#include "grammar/tests/fake_lexicon.h"

namespace elvarin::grammar {
namespace {

using engine::Token;
using engine::TokenRef;

GrammarChecker make_checker() {
  auto lexicon = std::make_shared<const testing::FakeLexicon>(
      std::map<std::string, lexicon::MorphList, std::less<>>{{"chat", {">chat/:N:m:s/*"}}});
  return GrammarChecker{Rules::load(), std::move(lexicon)};
}

// Tokens of `sentence` as the lexicon cuts them.
std::vector<TokenRef> tokens_of(const lexicon::Lexicon& lexicon, std::string_view sentence) {
  std::vector<TokenRef> out;
  for (auto& raw : lexicon.tokenize(sentence, true)) {
    auto t = std::make_shared<Token>();
    t->value = engine::make_shared_str(raw.value);
    t->kind = raw.kind;
    t->index = raw.index;
    t->start = raw.start;
    t->end = raw.end;
    t->morph = raw.morph;
    out.push_back(std::move(t));
  }
  return out;
}

// A parser of "le chat" holding its tokens: <start>, « le », « chat », <end>.
struct LeChat {
  const GrammarChecker checker = make_checker();
  const Options options;
  Parser p{checker, "le chat", options, "CA"};
  LeChat() { p.tokens = tokens_of(checker.lexicon(), "le chat"); }
};

// What the compiled-in rule base declares of the findings of its options: the settings and
// the findings' categories read it.
TEST(EngineTest, TheRuleBaseDeclaresTheFindingsOfEachOption) {
  const GrammarChecker checker = make_checker();
  const FindingKind typography{FindingCategory::Typography, FindingSeverity::Warning};
  for (std::string_view o : {"typo", "apos", "esp", "tab", "nbsp", "tu", "maj", "num", "virg", "unit", "nf", "liga",
                             "mapos", "chim", "ocr", "eepi", "minis", "poncfin", "notype"})
    EXPECT_EQ(checker.finding_kind(o), typography) << o;
  EXPECT_EQ(checker.finding_kind("bs"), (FindingKind{FindingCategory::Style, FindingSeverity::Warning}));
  for (std::string_view o : {"pleo", "neg", "redon1", "redon2"})
    EXPECT_EQ(checker.finding_kind(o), (FindingKind{FindingCategory::Style, FindingSeverity::Suggestion})) << o;
  EXPECT_EQ(checker.finding_kind("date"), (FindingKind{FindingCategory::Grammar, FindingSeverity::Warning}));
  for (std::string_view o : {"conj", "gn", "eleu", "", "Typo", "typo "})
    EXPECT_EQ(checker.finding_kind(o), (FindingKind{FindingCategory::Grammar, FindingSeverity::Error})) << o;
}

// The layout as the settings list it: in order, each option with its category's label.
TEST(EngineTest, TheLayoutListsEachOptionWithItsCategory) {
  const GrammarChecker checker = make_checker();
  const std::vector<OptionEntry> layout = checker.option_layout();
  ASSERT_GE(layout.size(), 3u);
  EXPECT_EQ(layout[0].category, "basic");
  EXPECT_EQ(layout[0].category_label, "Typographie");
  EXPECT_EQ(layout[0].option, "typo");
  EXPECT_EQ(layout[0].label, "Signes typographiques");
  EXPECT_EQ(layout[1].option, "apos");
  EXPECT_TRUE(layout[1].description.starts_with("Correction des apostrophes droites."));
  EXPECT_EQ(layout.back().category, "debug");
  EXPECT_EQ(layout.back().option, "idrule");
}

TEST(EngineTest, PosMapLookupsAreClamped) {
  const PosMap empty;
  EXPECT_EQ(empty(0), 0u);
  EXPECT_EQ(empty(7), 0u);
  const PosMap map{{0, 1, 4, 5}};
  EXPECT_EQ(map(2), 4u);
  EXPECT_EQ(map(3), 5u);
  EXPECT_EQ(map(99), 5u);
  EXPECT_EQ(PosMap::identity(2).entries(), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(map_pos(std::nullopt, 9), 9u);
}

TEST(EngineTest, ANewParserHoldsTheParagraph) {
  const GrammarChecker checker = make_checker();
  const Options options{{"typo", true}, {"tab", false}};
  const Parser p(checker, "Il pleut.", options, "CA");
  EXPECT_EQ(p.text, "Il pleut.");
  EXPECT_EQ(p.original_text(), "Il pleut.");
  EXPECT_EQ(p.country, "CA");
  EXPECT_EQ(*p.sentence, "");
  EXPECT_EQ(*p.sentence0, "");
  EXPECT_TRUE(p.tokens.empty() && p.errors().empty() && p.tags.empty());
  EXPECT_FALSE(p.text_map || p.norm_map || p.sentence_map || p.token_sentence_map);
  EXPECT_TRUE(p.option("typo"));
  EXPECT_FALSE(p.option("tab"));
  EXPECT_FALSE(p.option("absente"));
  EXPECT_EQ(&p.rules(), &rules_of(checker));
}

// Names that share an address but not a length are told apart, and asked again give the
// same answers.
TEST(EngineTest, RuleOptionsAreTheOptionsOfTheirNames) {
  const GrammarChecker checker = make_checker();
  const Options options{{"typo", true}, {"tab", false}, {"ty", true}};
  const Parser p(checker, "Il pleut.", options, "CA");
  const std::string_view names = "typotab";
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(p.rule_option(names.substr(0, 4)));   // typo
    EXPECT_FALSE(p.rule_option(names.substr(4, 3)));  // tab
    EXPECT_FALSE(p.rule_option(names.substr(0, 3)));  // typ: absent
    EXPECT_TRUE(p.rule_option(names.substr(0, 2)));   // ty
  }
}

// "J'ai vu Jean." is checked as "J’ai vu Jean." (two bytes more); its sentence "vu Jean."
// starts at 7 there, and the sentence pass rewrote "vu" as "u".
TEST(EngineTest, PositionsAreTranslatedBackToTheParagraph) {
  const GrammarChecker checker = make_checker();
  const Options options;
  Parser p(checker, "J'ai vu Jean.", options, "FR");
  EXPECT_EQ(p.paragraph_pos(5), 5u);  // no map: identity
  EXPECT_EQ(p.sentence_pos(5), 5u);

  // The three bytes of "’" all come from byte 1 of the paragraph.
  p.norm_map = PosMap{{0, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}};
  EXPECT_EQ(p.sentence_pos(4), 2u);  // "ai"
  EXPECT_EQ(p.sentence_pos(99), 13u);

  p.sentence_offset = 7;
  p.sentence_map = PosMap{{0, 2, 3, 4, 5, 6, 7, 8}};  // "u Jean." → "vu Jean."
  EXPECT_EQ(p.sentence_pos(2), 8u);                   // "Jean"

  // A paragraph rewrite before all this: every position 100 bytes further in original_text.
  std::vector<std::size_t> shifted;
  for (std::size_t i = 0; i < 20; ++i) shifted.push_back(i + 100);
  p.text_map = PosMap(shifted);
  EXPECT_EQ(p.sentence_pos(2), 108u);
  EXPECT_EQ(p.paragraph_pos(3), 103u);
  EXPECT_EQ(p.paragraph_pos(50), 119u);
}

TEST(EngineTest, TokenReadsClampTheirIndex) {
  LeChat le_chat;
  Parser& p = le_chat.p;
  ASSERT_EQ(p.tokens.size(), 4u);
  struct Case {
    std::int64_t k;
    const char* value;
    std::size_t end;
  };
  const Case cases[] = {{0, "<start>", 0}, {1, "le", 2},       {2, "chat", 7},      {-1, "<end>", 7},
                        {-2, "chat", 7},   {-4, "<start>", 0}, {-40, "<start>", 0}, {10000, "<end>", 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(*p.value_at(c.k), c.value) << c.k;
    EXPECT_EQ(p.end_at(c.k), c.end) << c.k;
  }
}

TEST(EngineTest, TokenMorphologiesPreferTheTokensOwn) {
  LeChat le_chat;
  Parser& p = le_chat.p;
  Token& chat = *p.tokens[2];
  EXPECT_EQ(*p.token_morph(chat), (lexicon::MorphList{">chat/:N:m:s/*"}));
  EXPECT_EQ(*p.token_morph(*p.tokens[0]), (lexicon::MorphList{"<start>"}));  // markers carry their value
  EXPECT_TRUE(p.token_morph(*p.tokens[1])->empty());
  chat.morph = std::make_shared<const lexicon::MorphList>();
  EXPECT_EQ(p.token_morph(chat), chat.morph);  // an own empty list still wins
}

TEST(EngineTest, TokenMorphologiesAreAskedAgainWhenTheValueChanges) {
  LeChat le_chat;
  Parser& p = le_chat.p;
  Token& word = *p.tokens[1];
  const lexicon::Morphs first = p.token_morph(word);
  EXPECT_TRUE(first->empty());
  EXPECT_EQ(p.token_morph(word), first);  // the lexicon's answer is kept for the same value
  EXPECT_EQ(p.lexicon_morph(word), first);
  word.value = engine::make_shared_str("chat");
  EXPECT_EQ(*p.token_morph(word), (lexicon::MorphList{">chat/:N:m:s/*"}));
  word.value = engine::make_shared_str("le");  // the same text again, in another string
  EXPECT_TRUE(p.token_morph(word)->empty());
  word.morph = std::make_shared<const lexicon::MorphList>(1, ":X");
  EXPECT_EQ(*p.lexicon_morph(word), lexicon::MorphList{});  // the lexicon's, not the token's own
}

TEST(EngineTest, TokenLemmasFollowTheValueNotTheOwnMorphologies) {
  LeChat le_chat;
  Parser& p = le_chat.p;
  Token& word = *p.tokens[1];
  EXPECT_TRUE(p.lexicon_lemmas(word).empty());
  word.value = engine::make_shared_str("chat");
  EXPECT_EQ(p.lexicon_lemmas(word), std::vector<std::string>{"chat"});
  word.morph = std::make_shared<const lexicon::MorphList>(1, ">chien/:N:m:s/*");  // own readings: not the lemmas
  EXPECT_EQ(p.lexicon_lemmas(word), std::vector<std::string>{"chat"});
  word.value = engine::make_shared_str("le");
  EXPECT_TRUE(p.lexicon_lemmas(word).empty());
}

TEST(EngineTest, FitBytesKeepsTheByteLength) {
  struct Case {
    const char* s;
    std::size_t n;
    const char* expected;
  };
  const Case cases[] = {
      {"été", 5, "été"}, {"été", 3, "ét"}, {"été", 4, "ét "}, {"é", 1, " "}, {"a", 4, "a   "}, {"", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::fit_bytes(c.s, c.n), c.expected) << c.s << " " << c.n;
}

}  // namespace
}  // namespace elvarin::grammar
