/*
 * Builds QuebecLexicon objects from small texts and checks what can be read back: word entries
 * from a tab-separated table, the index of multi-word expressions over its keys, and context
 * patterns from a second text. Table rows mostly come from row and table, pattern lines go through
 * patterns, and both routes end in QuebecLexicon::parse. Results are then read through lookup,
 * keys, expressions, patterns and annotate. No lexicon is shared between tests, and the entry
 * pointers compared are used while their lexicon is still in scope.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fmt/format.h>

#include <string>
#include <thread>
#include <vector>

#include "quebec/lexicon.h"

namespace elvarin::quebec {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Ten column names, in the order in which row fills them. The closing newline lets table append
// rows directly.
constexpr std::string_view kHeader =
    "word\tpos\tsense_number\tregions\tregisters\tgloss\tinternational_equivalents\t"
    "has_non_regional_sense\twiktionnaire_url\tword_has_non_regional_sense\n";

// One row in the shipped column order.
std::string row(std::string_view word, std::string_view registers = "quebec", std::string_view number = "1",
                std::string_view flag = "false", std::string_view word_flag = "false") {
  // The placeholders are not in parameter order: number fills the third column and registers the
  // fifth. Equivalents and URL stay empty but keep their tabs, since a missing tab would shift the
  // flags into the wrong columns.
  return fmt::format("{}\tnom commun\t{}\tQuébec\t{}\tSens de {}.\t\t{}\t\t{}\n", word, number, registers, word, flag,
                     word_flag);
}

// Rows must bring their own newline; an empty argument leaves the header alone.
QuebecLexicon table(const std::string& rows) { return QuebecLexicon::parse(std::string(kHeader) + rows, ""); }

// With no table behind it, whatever annotate returns for such a lexicon comes from the patterns.
QuebecLexicon patterns(const std::string& lines) { return QuebecLexicon::parse("", lines); }

TEST(ParseTable, ReadsEveryColumnOfARow) {
  const auto lex = table(
      "party\tnom commun\t1\tCanada,Amérique du Nord\tanglicisme,canada,amerique-du-nord\tFête entre amis. "
      "\tfête, partie\tfalse\thttps://exemple.org/party\tfalse\n");
  const QcEntry* e = lex.lookup("party");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->word, "party");
  EXPECT_FALSE(e->has_non_regional_sense);
  ASSERT_THAT(e->senses, SizeIs(1));
  const QcSense& s = e->senses[0];
  EXPECT_EQ(s.pos, "nom commun");
  EXPECT_EQ(s.sense_number, 1u);
  // Lists are cut at commas and not at spaces, so "Amérique du Nord" stays one region.
  EXPECT_THAT(s.regions, ElementsAre("Canada", "Amérique du Nord"));
  EXPECT_THAT(s.registers, ElementsAre("anglicisme", "canada", "amerique-du-nord"));
  EXPECT_EQ(s.gloss, "Fête entre amis. ");  // not trimmed
  EXPECT_THAT(s.international_equivalents, ElementsAre("fête", "partie"));
  EXPECT_EQ(s.wiktionnaire_url, "https://exemple.org/party");
}

TEST(ParseTable, FindsColumnsByName) {
  // The word column comes third and a later column repeats its name. The first one wins: the key
  // is "char", and "not this one" is ignored along with the unknown column.
  const std::string text =
      "extra\tgloss\tword\tregisters\tword\n"
      "x\tVoiture.\tchar\tfamilier\tnot this one\n";
  const auto lex = QuebecLexicon::parse(text, "");
  const QcEntry* e = lex.lookup("char");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->senses[0].gloss, "Voiture.");
  EXPECT_THAT(e->senses[0].registers, ElementsAre("familier"));
  EXPECT_EQ(e->senses[0].pos, "");  // no such column
  // An absent number column reads like an empty field, and an empty number gives 0.
  EXPECT_EQ(e->senses[0].sense_number, 0u);
}

TEST(ParseTable, ShortRowsReadMissingColumnsAsEmpty) {
  // The row stops after three of its ten fields. The missing flags read as empty text, which is
  // not "true", so the entry stays without a non-regional sense.
  const auto lex = table("tuque\tnom commun\t2\n");
  const QcEntry* e = lex.lookup("tuque");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->senses[0].sense_number, 2u);
  EXPECT_THAT(e->senses[0].regions, IsEmpty());
  EXPECT_EQ(e->senses[0].gloss, "");
  EXPECT_FALSE(e->has_non_regional_sense);
}

TEST(ParseTable, LookupNormalisesBothSides) {
  // One word is stored with the straight apostrophe and searched with the typographic one, another
  // the other way round; they meet because table keys and queries are normalised alike.
  const auto lex = table(row("char") + row("aujourd'hui") + row("c’est de valeur"));
  const QcEntry* e = lex.lookup("char");
  ASSERT_NE(e, nullptr);
  // Comparing pointers rather than contents shows that these spellings reach the very same entry.
  EXPECT_EQ(lex.lookup("Char"), e);
  EXPECT_EQ(lex.lookup(" char "), e);
  EXPECT_EQ(lex.lookup("CHAR\u00A0"), e);
  EXPECT_NE(lex.lookup("aujourd\u2019hui"), nullptr);
  EXPECT_NE(lex.lookup("C'est de valeur"), nullptr);
  EXPECT_EQ(lex.lookup(""), nullptr);
  // No plural or stem is tried: a key has to match whole.
  EXPECT_EQ(lex.lookup("chars"), nullptr);
}

TEST(ParseTable, RowsOfOneKeyShareAnEntry) {
  const auto lex = table(row("Bleuet", "quebec", "1") + row("bleuet", "familier", "2"));
  const QcEntry* e = lex.lookup("BLEUET");
  ASSERT_NE(e, nullptr);
  // The first row fixes the spelling of the entry; the second adds a sense and leaves the word as
  // it was.
  EXPECT_EQ(e->word, "Bleuet");
  ASSERT_THAT(e->senses, SizeIs(2));
  EXPECT_EQ(e->senses[0].sense_number, 1u);
  EXPECT_EQ(e->senses[1].sense_number, 2u);
  EXPECT_EQ(lex.keys().key_count(), 1u);
}

TEST(ParseTable, NonRegionalFlagIsExactlyTrueAndNeverReset) {
  // The flag can come from either of two columns. "char" gets it from its second row alone, "True"
  // in the first not counting, and the "false" of the third does not clear it. "blonde" gets it
  // from the last column. "tuque" stays unset because a capital or a leading space makes the text
  // differ from "true".
  const auto lex = table(row("char", "familier", "1", "false", "True") + row("char", "familier", "2", "true") +
                         row("char", "familier", "3") + row("blonde", "familier", "1", "false", "true") +
                         row("tuque", "quebec", "1", "TRUE", " true"));
  EXPECT_TRUE(lex.lookup("char")->has_non_regional_sense);
  EXPECT_TRUE(lex.lookup("blonde")->has_non_regional_sense);
  EXPECT_FALSE(lex.lookup("tuque")->has_non_regional_sense);
}

TEST(ParseTable, SkipsAffixesSymbolsAndNonWords) {
  // Skipped for their text: a leading hyphen, an empty word, and words with digits or signs but no
  // letter.
  std::string rows = row("-ette") + row("1982") + row("5, 10, 15 ¢") + row("6/49") + row("") + row("tuque");
  // These words do hold letters, "µ" included, so the part of speech is what rules them out.
  rows +=
      "pré\tpréfixe\t1\n"
      "x\tlettre\t1\n"
      "ss\tsuffixe\t1\n"
      "µ\tsymbole\t1\n";
  rows += "# commentaire\tnom commun\t1\n";
  rows += " \u00A0 \n\n";
  const auto lex = table(rows);
  EXPECT_EQ(lex.keys().key_count(), 1u);
  EXPECT_NE(lex.lookup("tuque"), nullptr);
}

TEST(ParseTable, SkipsAWordThatBeginsWithAHashInAnyColumn) {
  // With the word in the second column, the skipped line does not itself begin with "#", so the
  // test has to look at the word. A "#" further inside the word is harmless.
  const auto lex = QuebecLexicon::parse("pos\tword\nnom commun\t#x\nnom commun\tx#\n", "");
  EXPECT_EQ(lex.lookup("#x"), nullptr);
  EXPECT_NE(lex.lookup("x#"), nullptr);
}

TEST(ParseTable, TheHeaderIsNeverAComment) {
  // The first column is named "#", so the header line begins like a comment. Were it skipped, the
  // data row would be taken for the header and "chum" lost.
  const auto lex = QuebecLexicon::parse("#\tword\n1\tchum\n", "");
  EXPECT_NE(lex.lookup("chum"), nullptr);
}

TEST(ParseTable, LineEndings) {
  // A carriage return left on the header would turn the last column name into "gloss\r" and the
  // glosses would come back empty. The last row also has no newline and must still be read.
  const auto lex = QuebecLexicon::parse(
      "word\tgloss\r\n"
      "chum\tAmi.\r\n"
      "tuque\tBonnet.",
      "");
  ASSERT_NE(lex.lookup("chum"), nullptr);
  EXPECT_EQ(lex.lookup("chum")->senses[0].gloss, "Ami.");
  ASSERT_NE(lex.lookup("tuque"), nullptr);
  EXPECT_EQ(lex.lookup("tuque")->senses[0].gloss, "Bonnet.");
}

TEST(ParseTable, ConcurrentFirstLookUpsReadAnEntryOnce) {
  const auto lex = table(row("tuque") + row("tuque", "familier", "2") + row("char"));
  // Sized before the threads start, so that each one writes its own element and the vector never
  // reallocates under them.
  std::vector<const QcEntry*> seen(8, nullptr);
  std::vector<std::thread> threads;
  // The index is captured by value because the loop changes it while threads run; the lexicon and
  // the vector are captured by reference and outlive the joins.
  for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = lex.lookup("Tuque"); });
  for (auto& t : threads) t.join();
  ASSERT_NE(seen[0], nullptr);
  for (const QcEntry* e : seen) EXPECT_EQ(e, seen[0]);
  EXPECT_THAT(seen[0]->senses, SizeIs(2));
}

TEST(ParseTable, TheLexiconKeepsItsOwnCopyOfTheTable) {
  std::string text = std::string(kHeader) + row("tuque");
  const auto lex = QuebecLexicon::parse(text, "");
  // The new text has the same length and overwrites the string's own buffer, so a lexicon that
  // kept a view of it would now read only "x".
  text.assign(text.size(), 'x');  // the caller's text is gone before the first look-up
  ASSERT_NE(lex.lookup("tuque"), nullptr);
  EXPECT_EQ(lex.lookup("tuque")->senses[0].gloss, "Sens de tuque.");
}

TEST(ParseTable, EmptyTextsGiveAnEmptyLexicon) {
  const auto lex = QuebecLexicon::parse("", "");
  EXPECT_EQ(lex.keys().key_count(), 0u);
  EXPECT_FALSE(lex.keys().has_expressions());
  EXPECT_TRUE(lex.patterns().empty());
  EXPECT_EQ(table("").keys().key_count(), 0u);
}

TEST(ParseTable, SkipsIllFormedLines) {
  // The byte 0xFF cannot occur in UTF-8. The whole row is dropped, not just the byte, otherwise a
  // key "bon" would be counted too.
  const auto lex = table(row("bon\xff") + row("tuque"));
  EXPECT_EQ(lex.keys().key_count(), 1u);
}

struct NumberCase {
  std::string_view text;
  std::uint32_t expected;
};

TEST(ParseTable, SenseNumbers) {
  // One plus sign and leading zeros are accepted. 4294967295 is the largest 32-bit value; one more
  // gives 0 instead of wrapping or being clamped. Spaces, trailing letters and a minus sign also
  // give 0, which therefore stands for "no usable number".
  const std::vector<NumberCase> cases = {
      {"3", 3},          {"+3", 3},          {"007", 7}, {"4294967295", 4294967295u},
      {"4294967296", 0}, {"99999999999", 0}, {"abc", 0}, {"", 0},
      {"+", 0},          {"-1", 0},          {" 3", 0},  {"3a", 0},
      {"++3", 0},
  };
  for (const auto& c : cases) {
    const auto lex = table(row("tuque", "quebec", c.text));
    EXPECT_EQ(lex.lookup("tuque")->senses[0].sense_number, c.expected) << c.text;
  }
}

TEST(ExpressionIndex, FilesExpressionsUnderTheirFirstWordLongestFirst) {
  const auto lex =
      table(row("à cause") + row("à cause que") + row("à matin") + row("fin de semaine") + row("faire d’affaire"));
  // Length is counted in words: "à cause que" has three and comes first, the other two have two
  // each.
  const auto under_a = lex.expressions("à");
  ASSERT_THAT(under_a, SizeIs(3));
  EXPECT_THAT(under_a[0].words, ElementsAre("à", "cause", "que"));
  EXPECT_EQ(under_a[0].key, "à cause que");
  // Equal lengths keep table order.
  EXPECT_EQ(under_a[1].key, "à cause");
  EXPECT_EQ(under_a[2].key, "à matin");
  const auto under_faire = lex.expressions("faire");
  ASSERT_THAT(under_faire, SizeIs(1));
  // The cut after the apostrophe makes three words out of a text with a single space.
  EXPECT_THAT(under_faire[0].words, ElementsAre("faire", "d\u2019", "affaire"));
  EXPECT_THAT(lex.expressions("fin"), SizeIs(1));
  // "cause" is an inner word of two expressions but the first word of none.
  EXPECT_THAT(lex.expressions("cause"), IsEmpty());
  for (const std::string_view first : {"à", "faire", "fin"}) {
    for (const auto& e : lex.expressions(first)) EXPECT_TRUE(lex.keys().find(e.key).has_value()) << e.key;
  }
}

TEST(ExpressionIndex, OnlyWordsWithAnInnerSpace) {
  // Only an ordinary space inside the trimmed word makes an expression. No-break spaces and
  // apostrophes do not, although split_words cuts at both.
  const auto lex = table(row("fin\u00A0de\u00A0semaine") + row("char ") + row(" tuque") + row("c’t’heure"));
  EXPECT_FALSE(lex.keys().has_expressions());
  ASSERT_NE(lex.lookup("char"), nullptr);
  // The entry keeps its word as written, trailing space included; trimming applies to the key.
  EXPECT_EQ(lex.lookup("char")->word, "char ");
}

constexpr std::string_view kTanne =
    "\\b(?:suis|es|est|ben)\\s+(tanné(?:e|s|es)?)\\b(?!\\s+(?:par\\s+le\\s+soleil|au\\s+soleil|à\\s+l[’']écorce))"
    "\ttanné\tfamilier,quebec\tExcédé, lassé. \tennuyé, exaspéré\thttps://exemple.org/tanné\n";

TEST(ParsePatterns, SplitsOffTheTrailingLookAhead) {
  const auto lex = patterns(std::string(kTanne));
  ASSERT_THAT(lex.patterns(), SizeIs(1));
  const ContextPattern& p = lex.patterns()[0];
  EXPECT_EQ(p.word, "tanné");
  // A pattern line has no part-of-speech field, so this value is supplied by the parser.
  EXPECT_EQ(p.sense.pos, "nom commun");
  EXPECT_THAT(p.sense.regions, IsEmpty());
  EXPECT_THAT(p.sense.registers, ElementsAre("familier", "quebec"));
  EXPECT_EQ(p.sense.gloss, "Excédé, lassé. ");
  EXPECT_THAT(p.sense.international_equivalents, ElementsAre("ennuyé", "exaspéré"));
  EXPECT_EQ(p.sense.wiktionnaire_url, "https://exemple.org/tanné");
  EXPECT_EQ(p.sense.sense_number, 0u);
  ASSERT_TRUE(p.not_followed_by.has_value());
  // A null pointer here would mean that the body of the look-ahead did not compile.
  const regex::Regex* look_ahead = p.not_followed_by->get();
  ASSERT_NE(look_ahead, nullptr);
  // The look-ahead body is anchored and case-insensitive.
  EXPECT_TRUE(look_ahead->match_prefix("  AU soleil"));
  EXPECT_TRUE(look_ahead->match_prefix(" à l'écorce"));
  // The body does occur in this text, but not at its start, where match_prefix needs it.
  EXPECT_FALSE(look_ahead->match_prefix("x au soleil"));
  const regex::Regex* main = p.pattern.get();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->search("Je SUIS TANNÉ"));
  EXPECT_EQ(main->group_count(), 1u);
}

TEST(ParsePatterns, AMotifWithoutLookAheadIsCompiledWhole) {
  const auto lex = patterns("\\b(frette)\\b\tfrette\tfamilier\tFroid.\tfroid\t\n");
  ASSERT_THAT(lex.patterns(), SizeIs(1));
  EXPECT_FALSE(lex.patterns()[0].not_followed_by.has_value());
}

TEST(ParsePatterns, ABrokenLookAheadExcludesNothingAndThePatternStays) {
  const auto lex = patterns("\\b(char)\\b(?![d)\tchar\tfamilier\tVoiture.\t\t\n");
  ASSERT_THAT(lex.patterns(), SizeIs(1));
  const ContextPattern& p = lex.patterns()[0];
  // Three cases must be kept apart: no look-ahead (no value), one that compiles (a regex), and a
  // broken one (a value whose get() is null).
  ASSERT_TRUE(p.not_followed_by.has_value());
  EXPECT_EQ(p.not_followed_by->get(), nullptr);
  ASSERT_NE(p.pattern.get(), nullptr);
  EXPECT_TRUE(p.pattern.get()->search("mon char"));
  // Even a text that repeats the broken body after the word is still annotated.
  EXPECT_THAT(lex.annotate("mon char [d", {}, false), SizeIs(1));
}

TEST(ParsePatterns, SkipsCommentsShortLinesAndBrokenMotifs) {
  const std::string text =
      "# motif\tmot\tregistres\tsens\téquivalents\tsource\n"
      "   \n"
      "\\b(char)\\b\tchar\tfamilier\tVoiture.\tauto\n"        // five fields
      "\\b(bl\xff)\tblonde\tfamilier\tAmie.\t\t\n"            // ill-formed
      "\\b(blonde)\\b\tblonde\tfamilier\tAmie.\t\t\textra\n"  // fields after the sixth ignored
      "\r\n";
  // The one survivor has seven fields; six are needed, though they may be empty, as its fifth and
  // sixth are.
  const auto lex = patterns(text);
  ASSERT_THAT(lex.patterns(), SizeIs(1));
  EXPECT_EQ(lex.patterns()[0].word, "blonde");
}

TEST(ParsePatterns, AMotifThatDoesNotCompileNeverMatches) {
  const auto lex = patterns("\\b(char(\tchar\tfamilier\tVoiture.\tauto\t\n");
  ASSERT_THAT(lex.patterns(), SizeIs(1));
  // Unlike a line with too few fields, a motif that fails to compile keeps its place in the list,
  // with a null regex that annotate has to pass over.
  EXPECT_EQ(lex.patterns()[0].pattern.get(), nullptr);
  EXPECT_THAT(lex.annotate("mon char(", {}, false), IsEmpty());
}

}  // namespace
}  // namespace elvarin::quebec

namespace elvarin::quebec {
namespace {

TEST(ParsePatterns, TheTextEveryMatchOfGroupOneHolds) {
  // The expected text is the longest run of plain characters sure to be in group one, in lower
  // case. "chars?" gives "char" because the "s" is optional; "en\s+charge\s+d(?:u|e)" offers "en",
  // "charge" and "d", and the longest is taken; "a{2,3}bcd" leaves out the repeated letter. An
  // empty result means that nothing is certain, as when the motif has no group.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"(\b(?:mon|ma)\s+(chars?)\b(?!\s+d[’']assaut))", "char"},
      {R"(\b(Réalis(?:er|e|é))\s+que)", "réalis"},
      {R"(\b(tanné(?:e|s|es)?)\b)", "tanné"},
      {R"(\b(en\s+charge\s+d(?:u|e))\s+projet)", "charge"},
      {R"(\b(compl[éè]t(?:er|é))\b)", "compl"},
      {R"(\b(référée?s?)\s+à)", "référé"},
      {R"(\b(a{2,3}bcd)\b)", "bcd"},
      {R"(\b(chicaner|chicane)\b)", ""},  // an alternation of its own: no text is sure
      {R"(\bsans\s+groupe)", ""},
  };
  for (const auto& [motif, literal] : cases) {
    const auto lex = QuebecLexicon::parse("", motif + "\tmot\tfamilier\tSens.\t\t\n");
    ASSERT_THAT(lex.patterns(), SizeIs(1)) << motif;
    EXPECT_EQ(lex.patterns()[0].required, literal) << motif;
  }
  // A paragraph without the text is not searched, whatever its case.
  const auto lex = QuebecLexicon::parse("", "\\b(?:mon)\\s+(chars?)\\b\tchar\tfamilier\tVoiture.\t\t\n");
  EXPECT_THAT(lex.annotate("MON CHAR", {}, false), SizeIs(1));
  // "chat" lacks the required "char", so the paragraph can be ruled out before any regex runs.
  EXPECT_THAT(lex.annotate("mon chat", {}, false), IsEmpty());
}

}  // namespace
}  // namespace elvarin::quebec
