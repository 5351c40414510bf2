// The Lexicon over the real all-spellings spell checker and its compiled-in word graph.
#include "grammar/spell_lexicon.h"

#include <gtest/gtest.h>

#include "grammar/engine.h"
#include "grammar/tests/builtin_rules.h"
#include "spell/spellchecker.h"

namespace elvarin::grammar {
namespace {

using spell::SpellChecker;
using spell::SpellingVariant;
using spell::tokenizer::TokenKind;

std::shared_ptr<SpellChecker> all_spellings() {
  return SpellChecker::with_dictionaries("fr", spell::spellchecker::embedded_dictionary(SpellingVariant::All));
}

// The names cannot be derived from the enumerators by putting them in capitals: WordElided gives
// "WORDELD", while WordAcronym keeps an underscore. The table is written by hand, so a kind added
// to TokenKind is tested only once it has a row here.
TEST(SpellLexicon, TypeNamesOfEveryKind) {
  const std::pair<TokenKind, std::string_view> cases[] = {
      {TokenKind::FolderUnix, "FOLDERUNIX"},
      {TokenKind::FolderWin, "FOLDERWIN"},
      {TokenKind::Punc, "PUNC"},
      {TokenKind::WordAcronym, "WORD_ACRONYM"},
      {TokenKind::Link, "LINK"},
      {TokenKind::Hashtag, "HASHTAG"},
      {TokenKind::Html, "HTML"},
      {TokenKind::PseudoHtml, "PSEUDOHTML"},
      {TokenKind::WordElided, "WORDELD"},
      {TokenKind::WordOrdinal, "WORDORD"},
      {TokenKind::Hour, "HOUR"},
      {TokenKind::Num, "NUM"},
      {TokenKind::Sign, "SIGN"},
      {TokenKind::Word, "WORD"},
      {TokenKind::Underscore, "UNDERSCORE"},
      {TokenKind::Symbol, "SYMBOL"},
      {TokenKind::Emoji, "EMOJI"},
      {TokenKind::Other, "OTHER"},
      {TokenKind::Info, "INFO"},
      {TokenKind::Tag, "TAG"},
      {TokenKind::HtmlEntity, "HTMLENTITY"},
  };
  for (const auto& [kind, name] : cases) EXPECT_EQ(spell_lexicon::type_name(kind), name);
}

TEST(SpellLexicon, TokensOfTheSpellingTokenizer) {
  const auto lexicon = spell_lexicon::make(all_spellings());
  // The flag asks for the "<start>" and "<end>" markers; the last check of this test passes false
  // and gets the word alone.
  const auto tokens = lexicon->tokenize("L’ami a 12 chats, voir https://ex.org", true);
  // Values are copied but kinds are kept as views, so tokens has to stay alive until the
  // comparison is done.
  std::vector<std::pair<std::string, std::string_view>> got;
  for (const auto& t : tokens) got.emplace_back(t.value, t.kind);
  // Spaces give no token, the elided article keeps its apostrophe, and the link stays whole
  // despite its punctuation.
  EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string_view>>{{"<start>", "INFO"},
                                                                        {"L’", "WORDELD"},
                                                                        {"ami", "WORD"},
                                                                        {"a", "WORD"},
                                                                        {"12", "NUM"},
                                                                        {"chats", "WORD"},
                                                                        {",", "PUNC"},
                                                                        {"voir", "WORD"},
                                                                        {"https://ex.org", "LINK"},
                                                                        {"<end>", "INFO"}}));
  EXPECT_EQ(*tokens.front().morph, (lexicon::MorphList{"<start>"}));
  // Only the markers come with a morphology; "ami" has a null pointer here, not an empty list.
  EXPECT_FALSE(tokens[2].morph);
  // Indexes count the start marker: "<start>" is 0, "L’" is 1, "ami" is 2.
  EXPECT_EQ(tokens[2].index, 2u);
  EXPECT_EQ(tokens[2].start, 4u);  // after the three bytes of "’"
  // The end marker starts at the length of the sentence in bytes: 37 characters, with two more
  // bytes for "’", make 39.
  EXPECT_EQ(tokens.back().start, 39u);
  EXPECT_EQ(lexicon->tokenize("chat", false).size(), 1u);
}

TEST(SpellLexicon, MorphologiesLemmasAndValidity) {
  const auto checker = all_spellings();
  const auto lexicon = spell_lexicon::make(checker);
  EXPECT_EQ(*lexicon->get_morph("chats"), *checker->get_morph("chats"));
  EXPECT_FALSE(lexicon->get_morph("chats")->empty());
  // An unknown word gives an empty list behind a valid pointer, unlike the null morph of a fresh
  // token.
  EXPECT_TRUE(lexicon->get_morph("xqzw")->empty());
  EXPECT_EQ(lexicon->get_lemma("chats"), (std::vector<std::string>{"chat"}));
  EXPECT_TRUE(lexicon->is_valid("chat"));
  EXPECT_TRUE(lexicon->is_valid("Chat"));  // the word graph allows for capitals
  EXPECT_FALSE(lexicon->is_valid("xqzw"));
  // The lexicon shares this checker and keeps no earlier answer: the word refused just above is
  // accepted as soon as the user words change.
  checker->set_user_words({"xqzw"});
  EXPECT_TRUE(lexicon->is_valid("xqzw"));
}

// Runs the compiled-in rules over real tokens and morphologies, so a change to the rules or to the
// dictionary can alter the result.
TEST(SpellLexicon, TheBuiltInRuleBaseOnRealTokens) {
  const GrammarChecker checker{testing::load_builtin_rules(), spell_lexicon::make(all_spellings())};
  const auto errors = checker.parse("Alors ca va bien.", {{"conf", true}}, "CA");
  // Must stop the test on failure, since errors[0] is read next.
  ASSERT_EQ(errors.size(), 1u);
  // Byte offsets with the end excluded: "Alors " takes bytes 0 to 5, "ca" 6 and 7.
  EXPECT_EQ(errors[0].start, 6u);
  EXPECT_EQ(errors[0].end, 8u);
  EXPECT_EQ(errors[0].suggestions, (std::vector<std::string>{"ça"}));
  // The same sentence without the option gives nothing, which ties the error above to "conf".
  EXPECT_TRUE(checker.parse("Alors ca va bien.", {{"conf", false}}, "CA").empty());
}

}  // namespace
}  // namespace elvarin::grammar
