// A sentence's tokens taken from its paragraph's cut: the same tokens as cutting the sentence
// again, or none where they could differ; and the checker's errors the same with or without it.
#include "grammar/cut_tokens.h"

#include <gtest/gtest.h>

#include "grammar/parser.h"
#include "grammar/spell_lexicon.h"
#include "spell/spellchecker.h"

namespace elvarin::grammar {
namespace {

std::shared_ptr<const lexicon::Lexicon> real_lexicon() {
  static const auto lexicon = spell_lexicon::make(spell::SpellChecker::with_dictionaries(
      "fr", spell::spellchecker::embedded_dictionary(spell::SpellingVariant::All)));
  return lexicon;
}

// The paragraph's tokens as the engine hands them over: the lexicon's own, without markers.
struct Cut {
  std::vector<lexicon::RawToken> raws;
  std::vector<TextToken> tokens;
  CutText cut;
  explicit Cut(std::string_view paragraph) : raws(real_lexicon()->tokenize(paragraph, false)) {
    for (const auto& r : raws) tokens.push_back({r.value, r.kind, r.start, r.end});
    cut = {paragraph, tokens};
  }
};

// Every field the passes read of a fresh token.
std::string described(const std::vector<engine::TokenRef>& tokens) {
  std::string out;
  for (const auto& t : tokens) {
    out += *t->value + "|" + std::string(t->kind) + "|" + std::to_string(t->index) + "|" + std::to_string(t->start) +
           "|" + std::to_string(t->end) + "|";
    if (t->morph)
      for (const auto& m : *t->morph) out += m + ",";
    out += "\n";
  }
  return out;
}

TEST(CutTokens, TheCutsTokensAreTheSentencesOwn) {
  const struct {
    std::string_view paragraph;
    std::size_t at;
    std::size_t size;
  } cases[] = {
      {"Il pleut. Elle dort.", 0, 10},                              // a first sentence, its space after it
      {"Il pleut. Elle dort.", 10, 10},                             // the last one, to the paragraph's end
      {"Voir https://ex.org/a?b=1 puis le 3e point. Fin.", 0, 44},  // a link, an ordinal
      {"Le train part à 12h30 ; il arrive à 14h.", 0, 25},          // an hour, then « ; »
      {"Une e\xCC\x81te\xCC\x81 chaude. Ensuite.", 0, 20},          // decomposed accents: values in NFC
      {"« Viens. » Il vint.", 0, 13},                               // a closing quote, then a space
      {"A   B", 1, 3},                                              // spaces only
      {"", 0, 0},                                                   // nothing
  };
  for (const auto& c : cases) {
    const Cut cut(c.paragraph);
    const std::string_view sentence = c.paragraph.substr(c.at, c.size);
    const auto from_cut = tokens_from_cut(cut.cut, c.at, sentence);
    ASSERT_TRUE(from_cut.has_value()) << c.paragraph << " @" << c.at;
    EXPECT_EQ(described(*from_cut), described(Parser::tokenize(*real_lexicon(), sentence))) << c.paragraph;
  }
}

TEST(CutTokens, NoneWhereTheCutCouldDiffer) {
  const struct {
    const char* what;
    std::string_view paragraph;
    std::size_t at;
    std::string_view sentence;
  } cases[] = {
      {"a number across the end", "Il mesure 12.5 m", 0, "Il mesure 12."},
      {"a word across the start", "porte-avions", 6, "avions"},
      {"a link across the end", "Voir ex.org/page. Fin", 0, "Voir ex.org/"},
      {"a last token right before a letter", "Fin.»Il vint.", 0, "Fin.»"},
      {"other bytes at that place", "Il pleut. Elle dort.", 0, "Il pleut! "},
      {"the text’s apostrophe normalised", "L'ami vient.", 0, "L’ami vient."},
      {"a sentence past the cut", "Il pleut.", 5, "eut. Et"},
      {"a place past the cut", "Il pleut.", 10, ""},
  };
  for (const auto& c : cases) {
    const Cut cut(c.paragraph);
    EXPECT_FALSE(tokens_from_cut(cut.cut, c.at, c.sentence).has_value()) << c.what;
  }
}

// The checker with the compiled-in rules finds the same errors with the paragraph's cut as
// without it, with a cut of the paragraph before masking, and with a cut of another text.
TEST(CutTokens, TheErrorsAreThoseOfTheSentencesCutAgain) {
  const GrammarChecker checker(real_lexicon());
  Options options = checker.option_defaults();
  options.insert_or_assign("apos", false);
  const std::string_view paragraphs[] = {
      "Ils mange les pomme. Les enfant joue dans le jardin ; ils sont content.",
      "Il est arriver a 12h30 , et il a dit : « Je les est vu. »Puis il partit.",
      "Voir https://ex.org/a pour les détail. L'ami qu'il a vu sont partis.",
      "Le 3e point est clair. Les fichier ____ sont copiés.",
  };
  for (const std::string_view paragraph : paragraphs) {
    const auto plain = checker.parse(paragraph, options, "CA");
    const Cut own(paragraph);
    EXPECT_EQ(checker.parse(paragraph, options, "CA", own.cut), plain) << paragraph;
    const Cut other("Une autre phrase. Ils mange les pomme.");
    EXPECT_EQ(checker.parse(paragraph, options, "CA", other.cut), plain) << paragraph;
  }
  // A masked span: the cut holds the code, the text its mask.
  const std::string_view code = "Les fichier /etc/hosts sont copiés. Ils mange.";
  const std::string_view masked = "Les fichier __________ sont copiés. Ils mange.";
  const Cut cut(code);
  EXPECT_EQ(checker.parse(masked, options, "CA", cut.cut), checker.parse(masked, options, "CA"));
}

}  // namespace
}  // namespace elvarin::grammar
