#include "core/quantifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "common/read_file.h"
#include "core/make_diag.h"
#include "core/tests/fake_lexicon.h"

namespace elvarin::core::quantifier {
namespace {

using testing::FakeLexicon;
using testing::tokens_of;

// The telling rows: lemma, singular and plural uses after a quantity word, then two
// frequency columns that the reader ignores.
constexpr std::string_view kTable =
    "# uses after a quantity word\r\n"
    "# second comment\n"
    "lemme\tex_singulier\tex_pluriel\tfreq_singulier\tfreq_pluriel\n"
    "jour\t5\t84\t900\t800\n"
    "livre\t0\t31\t1\t1\n"
    "ami\t1\t17\t1\t1\n"
    "cheval\t0\t9\t1\t1\n"
    "petit\t4\t60\t1\t1\n"
    "bon\t31\t17\t1\t1\n"
    "chose\t160\t204\t1\t1\n"
    "travail\t43\t13\t1\t1\n"
    "eau\t163\t1\t1\t1\n"
    "argent\t159\t0\t1\t1\n"
    "Allemagne\t0\t0\t1\t1\n"
    "vitrail\t0\t5\n"
    "temps\t0\t40\t1\t1";

const CountTable& table() {
  static const CountTable t = parse_table(kTable);
  return t;
}

const FakeLexicon& lexicon() {
  static const FakeLexicon lex{
      {"jour", {">jour/:N:m:s/*"}},
      {"jours", {">jour/:N:m:p/*"}},
      {"livre", {">livre/:N:m:s/*", ">livre/:N:f:s/*", ">livrer/:V1_it____a:Ip:1s/*"}},
      {"livres", {">livre/:N:m:p/*", ">livre/:N:f:p/*"}},
      {"ami", {">ami/:N:m:s/*", ">ami/:A:m:s/*"}},
      {"amis", {">ami/:N:m:p/*", ">ami/:A:m:p/*"}},
      {"amie", {">ami/:N:f:s/*"}},
      {"amies", {">ami/:N:f:p/*"}},
      {"bon", {">bon/:A:m:s/*", ">bon/:N:m:s/*"}},
      {"bons", {">bon/:A:m:p/*", ">bon/:N:m:p/*"}},
      {"bonne", {">bon/:A:f:s/*"}},
      {"bonnes", {">bon/:A:f:p/*"}},
      {"cheval", {">cheval/:N:m:s/*"}},
      {"chevaux", {">cheval/:N:m:p/*"}},
      {"chevals", {">cheval/:N:m:p/*"}},  // a wrong plural the "-al" candidate must beat
      {"vitrail", {">vitrail/:N:m:s/*"}},
      {"vitraux", {">vitrail/:N:m:p/*"}},
      {"petit", {">petit/:A:m:s/*", ">petit/:N:m:s/*"}},
      {"petits", {">petit/:A:m:p/*", ">petit/:N:m:p/*"}},
      {"chose", {">chose/:N:f:s/*"}},
      {"travail", {">travail/:N:m:s/*"}},
      {"eau", {">eau/:N:f:s/*"}},
      {"argent", {">argent/:N:m:s/*"}},
      {"temps", {">temps/:N:m:i/*"}},
      {"très", {">très/:W/*"}},
      {"rouge", {">rouge/:A:e:s/*"}},
      {"rouges", {">rouge/:A:e:p/*"}},
      {"grand", {">grand/:A:m:s/*"}},
  };
  return lex;
}

std::vector<QuantifierNote> notes(std::string_view paragraph) {
  return check(paragraph, tokens_of(paragraph), lexicon().lookup(), table());
}

TEST(QuantifierTable, RowsWithoutPluralUseStayOut) {
  EXPECT_EQ(table().at("jour"), (Counts{5, 84}));
  EXPECT_EQ(table().at("eau"), (Counts{163, 1}));
  EXPECT_EQ(table().at("vitrail"), (Counts{0, 5}));  // three columns are enough
  EXPECT_FALSE(table().contains("argent"));
  EXPECT_FALSE(table().contains("Allemagne"));
  EXPECT_FALSE(table().contains("lemme"));
}

TEST(QuantifierTable, MalformedCounts) {
  const CountTable t = parse_table(
      "lemme\t1\t5\n"  // taken for the header
      "a\t1\t\n"
      "b\t1\t0\n"
      "c\t1\t-1\n"
      "d\t1\t4294967296\n"
      "e\tx\t4294967295\n"
      "f\t+2\t+3\n"
      "g\t1\n"
      "h\t1\t+\n"
      "i\t1\t7\n"
      "i\t2\t8\n");
  EXPECT_EQ(t.size(), 3u);
  EXPECT_EQ(t.at("e"), (Counts{0, 4294967295u}));
  EXPECT_EQ(t.at("f"), (Counts{2, 3}));
  EXPECT_EQ(t.at("i"), (Counts{2, 8}));  // a later row replaces an earlier one
}

// The table file of the source tree, whose rows the build compiles in.
std::string shipped_text() {
  const auto text = elvarin::read_file(std::string(ELVARIN_SOURCE_ROOT) + "/core/quantifier_table.tsv");
  EXPECT_TRUE(text.has_value());
  return text.value_or("");
}

TEST(QuantifierTable, CompiledInRowsAreThoseOfTheFileSorted) {
  const CountTable parsed = parse_table(shipped_text());
  const std::span<const LemmaCounts> rows = compiled_counts();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.size(), parsed.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) {
      EXPECT_LT(rows[i - 1].lemma, rows[i].lemma);  // the look-up bisects them
    }
    const auto it = parsed.find(std::string(rows[i].lemma));
    ASSERT_NE(it, parsed.end()) << rows[i].lemma;
    EXPECT_EQ(rows[i].counts, it->second) << rows[i].lemma;
  }
}

// Without a table, the check finds what it finds with the file's table, for every lemma of the
// file (with or without a plural use) and for lemmas it lacks.
TEST(QuantifierTable, CheckWithoutATableReadsTheCompiledInRows) {
  const std::string text = shipped_text();
  const CountTable parsed = parse_table(text);
  std::set<std::string, std::less<>> lemmas = {"zzzz", "Jour", "a", "élément-clé"};
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    if (!line.starts_with('#') && !line.starts_with("lemme\t")) lemmas.emplace(line.substr(0, line.find('\t')));
  }
  // Each lemma is a singular noun, with the plural in -s.
  const MorphLookup lookup = [&](std::string_view word) -> MorphList {
    if (lemmas.contains(word))
      return std::make_shared<const std::vector<std::string>>(1, ">" + std::string(word) + "/:N:m:s/*");
    if (word.ends_with('s') && lemmas.contains(word.substr(0, word.size() - 1)))
      return std::make_shared<const std::vector<std::string>>(
          1, ">" + std::string(word.substr(0, word.size() - 1)) + "/:N:m:p/*");
    return nullptr;
  };
  std::size_t noted = 0;
  for (const std::string& lemma : lemmas) {
    const std::string p = "beaucoup de " + lemma;
    const auto tokens = tokens_of(p);
    const auto found = check(p, tokens, lookup);
    EXPECT_EQ(found, check(p, tokens, lookup, parsed)) << lemma;
    noted += found.empty() ? 0 : 1;
  }
  EXPECT_GT(noted, 0u);
  EXPECT_LT(noted, lemmas.size());
}

TEST(QuantifierCheck, QuantifierBeforeASingularNounAsksForThePlural) {
  struct Case {
    std::string_view paragraph;
    std::vector<QuantifierNote> want;
  } cases[] = {
      {"beaucoup de jour", {{"beaucoup", "jours", 12, 16}}},
      {"Beaucoup de jour", {{"Beaucoup", "jours", 12, 16}}},
      {"Il a peu d'ami.", {{"peu", "amis", 11, 14}}},
      {"trop d’ami", {{"trop", "amis", 9, 12}}},
      {"peu de cheval", {{"peu", "chevaux", 7, 13}}},
      {"assez de vitrail", {{"assez", "vitraux", 9, 16}}},
      {"beaucoup de bon ami", {{"beaucoup", "bons amis", 12, 19}}},
      {"beaucoup de rouge livre", {{"beaucoup", "rouges livres", 12, 23}}},
      {"trop de petit livre", {{"trop", "petits", 8, 13}}},
      {"peu de jour et beaucoup de livre", {{"peu", "jours", 7, 11}, {"beaucoup", "livres", 27, 32}}},
      {"J'ai plein de livre.", {{"plein", "livres", 14, 19}}},
      {"Plein d'ami sont venus.", {{"Plein", "amis", 8, 11}}},
      {"Son sac est plein de livre.", {{"plein", "livres", 21, 26}}},  // the adjective too
  };
  for (const auto& c : cases) EXPECT_EQ(notes(c.paragraph), c.want) << c.paragraph;
}

TEST(QuantifierCheck, NoNote) {
  const std::string_view cases[] = {
      "beaucoup de chose",             // 160 / 364 in the singular
      "peu de travail",                // 43 / 56
      "un peu d'eau",                  // one plural use only
      "beaucoup d'argent",             // never plural
      "beaucoup de jours",             // already plural
      "beaucoup de temps",             // invariable
      "beaucoup, de jour",             // the quantity word must be followed by « de »
      "beaucoup de très bon jour",     // « très » stops the scan
      "beaucoup de bon bon bon jour",  // the noun would be fourth after « de »
      "beaucoup de",                   // fewer than three tokens
      "jour beaucoup de",              // the quantity word among the last two tokens
      "beaucoup de grande amie",       // the adjective must agree with the noun's gender
      "beaucoup de 3 jour",            // not a word
      "plein d'argent",                // never plural
      "plein de temps",                // invariable
      "un seau plein d'eau",           // one plural use only
      "Il a fait le plein de livre.",  // « le plein » is the noun
      "un plein de jour",              // 〃
      "en plein jour",                 // no « de »
  };
  for (std::string_view p : cases) EXPECT_TRUE(notes(p).empty()) << p;
}

TEST(QuantifierCheck, Pluralize) {
  const auto lookup = lexicon().lookup();
  EXPECT_EQ(pluralize(lookup, "cheval", "cheval", ":N"), "chevaux");
  EXPECT_EQ(pluralize(lookup, "jour", "jour", ":N"), "jours");
  EXPECT_EQ(pluralize(lookup, "temps", "temps", ":N"), "temps");  // the word itself, invariable
  EXPECT_EQ(pluralize(lookup, "jour", "jour", ":A"), std::nullopt);
  EXPECT_EQ(pluralize(lookup, "jour", "journée", ":N"), std::nullopt);
  EXPECT_EQ(pluralize(lookup, "argent", "argent", ":N"), std::nullopt);
}

TEST(QuantifierPhase, FindingAndGrammarOverlap) {
  const std::string_view p = "Il a beaucoup de jour de congé.";
  const auto tokens = tokens_of(p);
  std::vector<Diagnostic> out;
  add_quantifier_findings(p, tokens, lexicon().lookup(), out, table());
  ASSERT_EQ(out.size(), 1u);
  const Diagnostic& d = out[0];
  EXPECT_EQ(d.rule_id, "elva_quantificateur_pluriel");
  EXPECT_EQ(d.category, Category::Grammar);
  EXPECT_EQ(d.severity, Severity::Warning);
  EXPECT_EQ(d.text, "jour");
  EXPECT_EQ(d.suggestions, std::vector<std::string>{"jours"});
  EXPECT_EQ(d.message, "Après « beaucoup de », ce nom dénombrable se met généralement au pluriel.");
  EXPECT_NE(d.explanation->find("s’emploie au pluriel : « beaucoup de jours »."), std::string::npos);

  // A spelling or typography finding over the noun keeps the note; a grammar finding drops it.
  for (const Category c : {Category::Spelling, Category::Typography, Category::Grammar}) {
    std::vector<Diagnostic> with{make_diag(p, Finding(19, 20, c, Severity::Error, "x", ""))};
    add_quantifier_findings(p, tokens, lexicon().lookup(), with, table());
    EXPECT_EQ(with.size(), c == Category::Grammar ? 1u : 2u) << name(c);
  }
  // A grammar finding that only touches the noun's end does not overlap.
  std::vector<Diagnostic> touching{make_diag(p, Finding(21, 23, Category::Grammar, Severity::Error, "x", ""))};
  add_quantifier_findings(p, tokens, lexicon().lookup(), touching, table());
  EXPECT_EQ(touching.size(), 2u);
}

}  // namespace
}  // namespace elvarin::core::quantifier
