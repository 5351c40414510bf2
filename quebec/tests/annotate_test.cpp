#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quebec/lexicon.h"
#include "quebec/tests/tokens.h"

namespace elvarin::quebec {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using testing::tokens;

// word, sense_number, regions, registers, gloss, equivalents, word_has_non_regional_sense.
constexpr std::string_view kTable =
    "word\tsense_number\tregions\tregisters\tgloss\tinternational_equivalents\tword_has_non_regional_sense\n"
    "à cause\t1\tQuébec\tfamilier,quebec\tÀ cause de.\t\tfalse\n"
    "à cause que\t1\tQuébec,Poitou\tvieilli,familier,quebec\tParce que.\tparce que\tfalse\n"
    "cause\t1\t\tfamilier\tChose.\t\tfalse\n"
    "que\t1\t\tfamilier\tConjonction.\t\tfalse\n"
    "fin de semaine\t2\tCanada\tcanada\tSamedi et dimanche.\tweek-end, weekend\ttrue\n"
    "fin\t1\tQuébec\tfamilier,quebec\tGentil.\tgentil\tfalse\n"
    "semaine\t1\t\tfamilier\tSept jours.\t\tfalse\n"
    "magasiner\t1\tAmérique du Nord,Canada,Québec\tamerique-du-nord,canada,quebec\tFaire les magasins.\t"
    "faire des courses, faire les magasins\tfalse\n"
    "char\t5\tCanada,Louisiane\tfamilier,canada,louisiane\tVoiture, automobile.\tauto\ttrue\n"
    "char de police\t1\tQuébec\tfamilier,quebec\tVoiture de police.\tvoiture de police\tfalse\n"
    "party\t1\tCanada,Amérique du Nord\tanglicisme,canada,amerique-du-nord\tFête.\tfête, partie\tfalse\n"
    "tanné\t2\tQuébec\tfamilier,quebec\tExcédé.\t\tfalse\n"
    "bleuet \t1\tQuébec\tquebec\tMyrtille.\tmyrtille\tfalse\n"
    "blé d’Inde\t1\tQuébec\tquebec\tMaïs.\tmaïs\tfalse\n"
    "réaliser\t3\tCanada\tanglicisme\tSe rendre compte.\tcomprendre\ttrue\n"
    "avoir de la misère\t1\tQuébec\tfamilier,quebec\tAvoir du mal.\tavoir du mal\tfalse\n";

constexpr std::string_view kPatterns =
    "# motif\tmot\tregistres\tsens\téquivalents\tsource\n"
    "\\b(?:mon|ma|un|le)\\s+(chars?)\\b(?!\\s+(?:d[’']assaut|allégoriques?))\tchar\tfamilier,canada,louisiane\t"
    "Voiture, automobile.\tvoiture, automobile, auto\t\n"
    "\\b(?:suis|est|être|ben)\\s+(tanné(?:e|s|es)?)\\b(?!\\s+(?:par\\s+le\\s+soleil|au\\s+soleil|à\\s+l[’']écorce))"
    "\ttanné\tquebec\tEnnuyé, exaspéré.\tennuyé, exaspéré\thttps://exemple.org/tanne\n"
    // Two motifs that flag the same segment, and one that flags a longer segment from the same start.
    "\\b(zut)\\b\tzut\tfamilier\tPremier.\t\t\n"
    "\\b(zut)\\b\tzut\tfamilier\tSecond.\t\t\n"
    "\\b(zut alors)\\b\tzut alors\tfamilier\tLong.\t\t\n"
    // Group 1 may take no part in a match.
    "\\b(?:(ouf)|hop)\\b\touf\tfamilier\tSoulagement.\t\t\n";

const QuebecLexicon& fixture() {
  static const QuebecLexicon* lex = std::make_unique<QuebecLexicon>(QuebecLexicon::parse(kTable, kPatterns)).release();
  return *lex;
}

std::vector<Annotation> run(std::string_view text, bool international,
                            const std::map<std::string, std::vector<std::string>>& lemmas = {}) {
  return fixture().annotate(text, tokens(text, lemmas), international);
}

std::vector<std::string> messages(const std::vector<Annotation>& as) {
  std::vector<std::string> out;
  for (const auto& a : as) out.push_back(a.message);
  return out;
}

TEST(Annotate, ContextPatternFlagsGroupOne) {
  for (bool international : {false, true}) {
    const auto as = run("Mon char est neuf", international);
    ASSERT_THAT(as, SizeIs(1));
    EXPECT_EQ(as[0].start, 4u);
    EXPECT_EQ(as[0].end, 8u);
    // The context is the whole match, the word that makes the reading included.
    EXPECT_EQ(as[0].context_start, 0u);
    EXPECT_EQ(as[0].context_end, 8u);
    EXPECT_EQ(as[0].message, "Particularité régionale (emploi familier, Canada, Louisiane) : « char ».");
    EXPECT_EQ(as[0].explanation,
              "Sens : Voiture, automobile.\n"
              "Formulation plus internationale possible : voiture, automobile, auto.\n"
              "Source : lexique régional d’Elvarin.");
    EXPECT_EQ(as[0].register_class, QcRegister::Familiar);
  }
  EXPECT_THAT(run("MON CHAR", false), SizeIs(1));
  EXPECT_THAT(run("mes chars", false), IsEmpty());  // "mes" is not in this motif
}

TEST(Annotate, LookAheadExcludesAMatch) {
  // Neither apostrophe lets the motif fire, and "char" alone has common senses.
  for (bool international : {false, true}) {
    EXPECT_THAT(run("un char d’assaut", international), IsEmpty());
    EXPECT_THAT(run("un char d'assaut", international), IsEmpty());
    EXPECT_THAT(run("le char allégorique", international), IsEmpty());
    EXPECT_THAT(run("char", international), IsEmpty());
  }
  // Only what follows the whole match counts.
  EXPECT_THAT(run("un char, d’assaut", false), SizeIs(1));
}

TEST(Annotate, UnicodeWordBoundaries) {
  // Patterns only (no tokens). "é" is a word character: the motif ends at a boundary after it.
  const auto hits = [](std::string_view text) { return fixture().annotate(text, {}, true); };
  EXPECT_THAT(hits("je suis tanné de ça"), SizeIs(1));
  EXPECT_THAT(hits("je suis tannée."), SizeIs(1));
  EXPECT_THAT(hits("Je SUIS TANNÉES"), SizeIs(1));
  EXPECT_THAT(hits("je suis tannéx"), IsEmpty());
  EXPECT_THAT(hits("je suis tannéé"), IsEmpty());
  EXPECT_THAT(hits("je suisé tanné"), IsEmpty());
  EXPECT_THAT(hits("ben\u00A0tanné"), SizeIs(1));  // no-break space is white space
}

TEST(Annotate, ACoveredSpanIsNotAnnotatedTwice) {
  // The Québec profile does not report the motif's Québec-standard sense, but its span is
  // covered, so the single-word entry (familiar, no common sense) is not reported either.
  EXPECT_THAT(run("Je suis tanné", false), IsEmpty());
  const auto intl = run("Je suis tanné", true);
  ASSERT_THAT(intl, SizeIs(1));
  EXPECT_EQ(intl[0].message, "Québécisme : « tanné » est propre au français d’Amérique du Nord (Québec).");
  EXPECT_THAT(intl[0].suggestions, ElementsAre("ennuyé", "exaspéré"));
  EXPECT_EQ(intl[0].url, "https://exemple.org/tanne");
  // When the look-ahead excludes the match, nothing is covered and the word is looked up.
  const auto sun = run("Il est tanné par le soleil", false);
  ASSERT_THAT(sun, SizeIs(1));
  EXPECT_EQ(sun[0].message, "Particularité régionale (emploi familier, Québec) : « tanné ».");
}

TEST(Annotate, LongestExpressionFirstAndItsWordsNotAlone) {
  const auto as = run("à cause que", false);
  ASSERT_THAT(as, SizeIs(1));
  EXPECT_EQ(as[0].start, 0u);
  EXPECT_EQ(as[0].end, std::string_view("à cause que").size());
  EXPECT_EQ(as[0].message, "Particularité régionale (emploi familier, Québec, Poitou) : « à cause que ».");
  EXPECT_THAT(as[0].suggestions, ElementsAre("parce que"));
  // The shorter expression when the longer one does not match.
  EXPECT_THAT(messages(run("à cause de", false)),
              ElementsAre("Particularité régionale (emploi familier, Québec) : « à cause »."));
}

TEST(Annotate, ExpressionsIgnoreTheCommonSenseFlag) {
  EXPECT_THAT(run("bonne fin de semaine", false), IsEmpty());
  const auto as = run("bonne fin de semaine", true);
  ASSERT_THAT(as, SizeIs(1));
  EXPECT_EQ(as[0].message, "Québécisme : « fin de semaine » est propre au français d’Amérique du Nord (Canada).");
  EXPECT_THAT(as[0].suggestions, ElementsAre("week-end", "weekend"));
  EXPECT_EQ(as[0].start, std::string_view("bonne ").size());
}

TEST(Annotate, ExpressionsMatchThroughLemmasAndApostrophes) {
  const auto as = run("J'ai eu... non, j'ai de la misère", false, {{"ai", {"avoir"}}});
  ASSERT_THAT(as, SizeIs(1));
  EXPECT_EQ(as[0].message, "Particularité régionale (emploi familier, Québec) : « avoir de la misère ».");
  const std::string text = "Du blé d'Inde";
  const auto corn = run(text, true);
  ASSERT_THAT(corn, SizeIs(1));
  EXPECT_EQ(corn[0].start, 3u);
  EXPECT_EQ(corn[0].end, text.size());
}

// Punctuation between the words breaks an expression: « à cause, que » is « à cause » and a
// word after it, never « à cause que ».
TEST(Annotate, ExpressionsDoNotRunAcrossPunctuation) {
  const std::string_view text = "Il part à cause, que dire ?";
  const std::size_t comma = text.find(',');
  const auto as = run(text, false);
  ASSERT_FALSE(as.empty());
  for (const Annotation& a : as) EXPECT_TRUE(a.end <= comma || a.start > comma) << a.message;
  EXPECT_THAT(run("Il avait, de la misère", false, {{"avait", {"avoir"}}}), IsEmpty());
  EXPECT_THAT(run("Il avait de la misère", false, {{"avait", {"avoir"}}}), SizeIs(1));
}

TEST(Annotate, AnExpressionOverlappingAPatternGivesNothingAndSkipsItsWords) {
  const auto as = run("mon char de police party", false);
  ASSERT_THAT(as, SizeIs(2));
  EXPECT_EQ(as[0].message, "Particularité régionale (emploi familier, Canada, Louisiane) : « char ».");
  EXPECT_EQ(as[1].message, "Anglicisme (Canada, Amérique du Nord) : « party ».");
  // Without the pattern's determiner the expression is found.
  EXPECT_THAT(messages(run("des char de police", false)),
              ElementsAre("Particularité régionale (emploi familier, Québec) : « char de police »."));
}

TEST(Annotate, SingleWordsThroughTheirLemmas) {
  const std::string text = "Elle magasine";
  const auto as = run(text, true, {{"magasine", {"magasiner"}}});
  ASSERT_THAT(as, SizeIs(1));
  EXPECT_EQ(as[0].message,
            "Québécisme : « magasiner » est propre au français d’Amérique du Nord (Amérique du Nord, Canada, Québec).");
  EXPECT_EQ(as[0].start, 5u);
  EXPECT_EQ(as[0].end, text.size());
  EXPECT_EQ(as[0].context_start, 5u);  // a single word rests on itself alone
  EXPECT_EQ(as[0].context_end, text.size());
  EXPECT_THAT(run(text, false, {{"magasine", {"magasiner"}}}), IsEmpty());
  // The first lemma with an entry wins.
  const auto lemma = run("partys", false, {{"partys", {"party", "magasiner"}}});
  ASSERT_THAT(lemma, SizeIs(1));
  EXPECT_EQ(lemma[0].register_class, QcRegister::Anglicism);
}

TEST(Annotate, AFormThatIsAlsoAStandardWordIsNotCaptured) {
  // « parties » is first the plural of « partie », « magasine » here also a form of a standard
  // lemma: a lemma without an entry gives the token a standard reading.
  EXPECT_THAT(run("Les parties", false, {{"parties", {"partie", "party"}}}), IsEmpty());
  EXPECT_THAT(run("Elle magasine", true, {{"magasine", {"magasine", "magasiner"}}}), IsEmpty());
  // Its own entry still counts, and so does a context pattern.
  EXPECT_THAT(run("party", false, {{"party", {"partie", "party"}}}), SizeIs(1));
  EXPECT_THAT(run("un chars", false, {{"chars", {"chars", "char"}}}), SizeIs(1));
}

TEST(Annotate, AWordInCapitalsIsNotALowerCaseEntry) {
  EXPECT_THAT(run("PARTY", false), IsEmpty());  // an acronym or a heading
  EXPECT_THAT(run("Party", false), SizeIs(1));
}

TEST(Annotate, NothingInsideTheCodeSpansGiven) {
  const auto with_code = [](std::string_view text, std::vector<ByteSpan> code) {
    return fixture().annotate(text, tokens(text), false, code);
  };
  // "`party`" (bytes 12-19) and "`mon char`" (23-33): neither the word nor the context pattern.
  const std::string_view text = "Un party ou `party` ou `mon char`.";
  EXPECT_THAT(messages(with_code(text, {{12, 19}, {23, 33}})),
              ElementsAre("Anglicisme (Canada, Amérique du Nord) : « party »."));
  EXPECT_THAT(with_code(text, {}), SizeIs(3));
  // A span that only overlaps an expression keeps the whole expression quiet.
  EXPECT_THAT(with_code("mon char", {{6, 7}}), IsEmpty());
}

TEST(Annotate, EntriesWrittenWithASpaceAreNotSingleWords) {
  // "bleuet " was written with a trailing space: its key is "bleuet", but it is no single word,
  // and the token's lemmas are not tried either.
  EXPECT_THAT(run("un bleuet", true, {{"bleuet", {"magasiner"}}}), IsEmpty());
  // A lemma whose entry holds a space is passed over for the next one.
  EXPECT_THAT(run("bleuets", true, {{"bleuets", {"bleuet", "magasiner"}}}), SizeIs(1));
}

TEST(Annotate, CommonWordWithUnmarkedAnglicismGivesNothing) {
  EXPECT_THAT(run("réaliser", false), IsEmpty());
  EXPECT_THAT(run("réaliser", true), IsEmpty());
}

TEST(Annotate, OrderByStartThenEnd) {
  const auto as = run("zut alors", false);
  ASSERT_THAT(as, SizeIs(3));
  EXPECT_EQ(as[0].explanation.substr(0, 15), "Sens : Premier.");
  EXPECT_EQ(as[1].explanation.substr(0, 14), "Sens : Second.");
  EXPECT_EQ(as[2].explanation.substr(0, 12), "Sens : Long.");
  EXPECT_EQ(as[2].end, 9u);
  const auto mixed = run("party zut", false);
  ASSERT_THAT(mixed, SizeIs(3));
  EXPECT_EQ(mixed[0].start, 0u);  // the single word, made last, sorted first
  EXPECT_EQ(mixed[1].start, 6u);
}

TEST(Annotate, GroupOneThatTakesNoPartIsSkipped) {
  EXPECT_THAT(run("hop", false), IsEmpty());
  EXPECT_THAT(run("ouf", false), SizeIs(1));
}

TEST(Annotate, EmptyInputs) {
  EXPECT_THAT(fixture().annotate("", {}, true), IsEmpty());
  // Without tokens the patterns still run.
  EXPECT_THAT(fixture().annotate("mon char", {}, false), SizeIs(1));
  EXPECT_THAT(QuebecLexicon::parse("", "").annotate("mon char", tokens("mon char"), true), IsEmpty());
}

TEST(Annotate, IllFormedParagraphSkipsOnlyThePatterns) {
  const std::string text = "mon char \xff party";
  const auto as = run(text, false);
  ASSERT_THAT(as, SizeIs(1));
  EXPECT_EQ(as[0].register_class, QcRegister::Anglicism);
}

}  // namespace
}  // namespace elvarin::quebec
