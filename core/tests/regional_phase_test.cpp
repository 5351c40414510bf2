/*
 * Covers the regional phase step by step: converting registers and annotations, listing the words
 * of a paragraph, then turning lexicon matches into findings. The tokenizer's tokens go through
 * regional_words, which gives words with their text, offsets and lemmas, and add_regional_findings
 * reads that list together with the paragraph and the code spans. The paragraph that was tokenised
 * has to be passed on unchanged, because the offsets of words and spans point into it. The tests
 * that need lemmas run on the embedded French dictionary with all spelling variants, so their
 * results depend on its content.
 */
#include "core/regional_phase.h"

#include <gtest/gtest.h>

namespace elvarin::core {
namespace {

// The pairs are spelled out because the two enums are separate types: a plain cast would be right
// only while both list their values in the same order.
TEST(RegionalRegister, MappedByName) {
  EXPECT_EQ(register_of(quebec::QcRegister::QuebecStandard), Register::QuebecStandard);
  EXPECT_EQ(register_of(quebec::QcRegister::Regional), Register::Regional);
  EXPECT_EQ(register_of(quebec::QcRegister::Dated), Register::Dated);        // lexicon code 2
  EXPECT_EQ(register_of(quebec::QcRegister::Familiar), Register::Familiar);  // lexicon code 3
  EXPECT_EQ(register_of(quebec::QcRegister::Slang), Register::Slang);
  EXPECT_EQ(register_of(quebec::QcRegister::Anglicism), Register::Anglicism);
}

TEST(RegionalDiagnostic, AnnotationBecomesAFindingWithItsTexts) {
  quebec::Annotation a;
  a.message = "Particularité régionale : « char ».";
  a.explanation = "Voiture.";
  a.suggestions = {"voiture", "auto"};
  // A half-open range: « Le » and its space fill 0 to 2, so 3 to 7 covers exactly the four letters
  // of « char », expected below as the finding's text.
  a.start = 3;
  a.end = 7;
  a.severity = quebec::kSeverityWarning;
  a.register_class = quebec::QcRegister::Dated;
  const Diagnostic d = regional_diagnostic(utf8::CharIndex("Le char rouge"), a);
  EXPECT_EQ(d.rule_id, "qc_lexique");
  EXPECT_EQ(d.category, Category::Regional);
  EXPECT_EQ(d.severity, Severity::Warning);
  EXPECT_EQ(d.register_, Register::Dated);
  EXPECT_EQ(d.text, "char");
  EXPECT_EQ(d.explanation, "Voiture.");
  EXPECT_EQ(d.url, std::nullopt);  // an empty link is absent, not empty
  EXPECT_EQ(d.suggestions, a.suggestions);

  // The same annotation is reused with three fields changed, so the second finding shows that
  // severity, link and register each follow the annotation.
  a.severity = quebec::kSeveritySuggestion;
  a.url = "https://fr.wiktionary.org/wiki/char";
  a.register_class = quebec::QcRegister::Familiar;
  const Diagnostic s = regional_diagnostic(utf8::CharIndex("Le char rouge"), a);
  EXPECT_EQ(s.severity, Severity::Suggestion);
  EXPECT_EQ(s.url, "https://fr.wiktionary.org/wiki/char");
  EXPECT_EQ(s.register_, Register::Familiar);
}

TEST(RegionalWords, WordKindsWithLemmasOfValidTokens) {
  const auto checker = spell::SpellChecker::with_dictionaries(
      "fr", spell::spellchecker::embedded_dictionary(spell::SpellingVariant::All));
  const std::string_view p = "L'auto de Zorglub, 3 fois.";
  const auto words = regional_words(checker->get_tokenizer().gen_tokens(p, false), *checker);
  std::vector<std::string> texts;
  for (const auto& w : words) texts.push_back(w.text);
  // The comma, the full stop and the number 3 give no word, while the elided « L' » is a word of
  // its own. The indexes below rely on this: 1 is « auto », 3 is « Zorglub ».
  EXPECT_EQ(texts, (std::vector<std::string>{"L'", "auto", "de", "Zorglub", "fois"}));
  EXPECT_EQ(words[1].lemmas, checker->get_lemma("auto"));
  EXPECT_FALSE(words[1].lemmas.empty());
  EXPECT_TRUE(words[3].lemmas.empty());  // unknown word
  EXPECT_EQ(p.substr(words[3].start, words[3].end - words[3].start), "Zorglub");
}

// The word list skips the validity walk where it cannot matter: its lemmas must still be
// those of valid tokens only, whatever the case of the word.
TEST(RegionalWords, LemmasOnlyForValidTokensInEveryCase) {
  const auto checker = spell::SpellChecker::with_dictionaries(
      "fr", spell::spellchecker::embedded_dictionary(spell::SpellingVariant::All));
  const std::string_view p =
      "Le Char, le CHAR, le char, É, l’Été, McGill, MaIson, mAison, iPhone, MAISOn, arc-en-ciel, "
      "Arc-En-Ciel, ARC-EN-CIEL, Zorglub, zorglub, chEz, ChEz, Québec, QUÉBEC, QuÉbec, Ça, ÇA.";
  const auto words = regional_words(checker->get_tokenizer().gen_tokens(p, false), *checker);
  // Guards the loop below, which would pass without checking anything on an empty list.
  ASSERT_GT(words.size(), 20U);
  for (const auto& w : words) {
    // The plain rule, applied without any shortcut: look up the lemmas only once the token is
    // known to be valid. An invalid form such as a badly capitalised one must have none, even if
    // get_lemma would return some.
    const auto expected = checker->is_valid_token(w.text) ? checker->get_lemma(w.text) : std::vector<std::string>{};
    EXPECT_EQ(w.lemmas, expected) << w.text;
  }
}

TEST(RegionalFindings, ThroughTheLexicon) {
  std::vector<Diagnostic> out;
  const auto checker = spell::SpellChecker::with_dictionaries(
      "fr", spell::spellchecker::embedded_dictionary(spell::SpellingVariant::All));
  const std::string_view p = "Mon char est stationné.";
  const auto words = regional_words(checker->get_tokenizer().gen_tokens(p, false), *checker);
  add_regional_findings(p, words, quebec::QuebecLexicon::embedded(), Profile::Quebec, {}, out);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[0].text, "char");
  EXPECT_EQ(out[0].register_, Register::Familiar);

  // A code span keeps the word quiet; an unknown-word span does not (a regional word may be
  // missing from the dictionary).
  const auto over_char = [&](prose_code::CodeKind kind) {
    // A fresh list for each call, since findings are added to the one passed in and the size must
    // count this call alone.
    std::vector<Diagnostic> found;
    // « Mon » and the space take 0 to 3, so the span 4 to 8 lies exactly over « char ».
    const std::vector<prose_code::CodeSpan> code = {{4, 8, kind}};
    add_regional_findings(p, words, quebec::QuebecLexicon::embedded(), Profile::Quebec, code, found);
    return found.size();
  };
  EXPECT_EQ(over_char(prose_code::CodeKind::Identifier), 0U);
  // Compared with the run without code spans, already known to be non-empty, so this cannot pass
  // on zero findings.
  EXPECT_EQ(over_char(prose_code::CodeKind::UnknownWord), out.size());
}

}  // namespace
}  // namespace elvarin::core
