/*
 * Checks what is answered about a single word (its analyses and its regional notes), the origin
 * rows of the built-in data, and the rule options with their defaults. The word tests feed in
 * hand-written morphologies and a small table parsed into a lexicon. The two option tests share
 * one hand-built checker whose defaults, labels and layout do not cover the same options, which
 * brings out each fallback.
 */
#include "core/word_queries.h"

#include <gtest/gtest.h>

#include "core/provenance.h"
#include "core/rule_options.h"
#include "grammar/rules.h"

namespace elvarin::core {
namespace {

TEST(AnalysesFromMorphologies, LemmaAndReadableDescription) {
  // The lemma runs from the > to the slash, or to the end when there is no slash, as in the third
  // string. The second has no > and keeps its place with an empty lemma.
  const std::vector<std::string> morphs = {">avoir/:V0ait____a:Ip:1s/*", "sans-chevron/:N:m:s/*", ">seul"};
  const auto a = analyses_from_morphologies("ai", morphs);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].form, "ai");
  EXPECT_EQ(a[0].lemma, "avoir");
  EXPECT_FALSE(a[0].description.empty());
  EXPECT_NE(a[0].description.front(), ' ');  // trimmed
  EXPECT_NE(a[0].description.back(), ' ');
  EXPECT_EQ(a[1].lemma, "");
  EXPECT_EQ(a[2].lemma, "seul");
  EXPECT_TRUE(analyses_from_morphologies("x", {}).empty());
}

// Ten tab-separated columns under a header; an empty field keeps its tab, or the later ones would
// shift. The two rows for char are two senses of one word.
constexpr std::string_view kTable =
    "word\tpos\tsense_number\tregions\tregisters\tgloss\tinternational_equivalents\thas_non_regional_sense\t"
    "wiktionnaire_url\tword_has_non_regional_sense\n"
    "char\tnom commun\t1\tQuébec, Canada\tfamilier, quebec\tVoiture.\tvoiture\t0\t\t0\n"
    "char\tnom commun\t2\t\tfamilier\tWagon.\t\t0\t\t0\n"
    "bazou\tnom commun\t1\tQuébec\tfamilier\tVieille voiture.\t\t0\t\t0\n";

TEST(RegionalNotes, OnePerSenseEachEntryOnce) {
  const auto lexicon = quebec::QuebecLexicon::parse(kTable, "");
  // One note per row of the table. The second sense has no region, so its note has no parentheses.
  const std::vector<std::string> expected = {"char — familier, quebec (Québec, Canada) : Voiture.",
                                             "char — familier : Wagon."};
  // The form and its lemma lead to the same entry, which must still give two notes and not four.
  EXPECT_EQ(regional_notes(lexicon, "char", std::vector<std::string>{"char"}), expected);
  EXPECT_EQ(regional_notes(lexicon, "chars", std::vector<std::string>{"char"}), expected);  // through the lemma
  EXPECT_EQ(regional_notes(lexicon, "Char", {}), expected);  // the lexicon's key ignores case
  // One sense of bazou and two of char make three notes.
  EXPECT_EQ(regional_notes(lexicon, "bazous", std::vector<std::string>{"bazou", "char"}).size(), 3u);
  // The word stands in the table only as an equivalent and inside glosses, which are not looked
  // up.
  EXPECT_TRUE(regional_notes(lexicon, "voiture", {}).empty());
}

TEST(BuiltinProvenance, OurRulesAndOurLexicons) {
  const auto rows = builtin_provenance("2026-02-01");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].component, "Moteur grammatical et typographique");
  EXPECT_NE(rows[0].source.find("Règles grammaticales et typographiques d'Elvarin"), std::string::npos);
  EXPECT_EQ(rows[0].license, "GPL-3.0-or-later");
  EXPECT_EQ(rows[1].component, "Dictionnaire orthographique (graphe de mots)");
  for (std::string_view source : {"Lefff", "Verbiste", "wfrench", "an-array-of-french-words"})
    EXPECT_NE(rows[1].source.find(source), std::string::npos) << source;
  // The date passed in comes back on the dictionary's row.
  EXPECT_EQ(rows[1].date, "2026-02-01");
  EXPECT_TRUE(rows[0].sha256.empty());
  EXPECT_TRUE(rows[1].sha256.empty());
  // The word frequencies: the attribution their licences ask for, and the pinned tarball.
  EXPECT_EQ(rows[2].component, "Classement des suggestions orthographiques (fréquences des mots)");
  for (std::string_view source : {"OpenSubtitles", "OPUS", "@zxcvbn-ts/language-fr", "Wikipédia", "Debian"})
    EXPECT_NE(rows[2].source.find(source), std::string::npos) << source;
  EXPECT_NE(rows[2].license.find("ODC-BY"), std::string::npos);
  // A SHA-256 written in hexadecimal is 64 characters long.
  EXPECT_EQ(rows[2].sha256.size(), 64u);
}

// The layout goes from section to rows to option names. Here nbsp and neg are laid out without a
// default, apos and gn have no label, and cat_gram has no title.
grammar::GrammarChecker rules_with_options() {
  grammar::Rules rules;
  rules.option_defaults = {{"typo", true}, {"apos", true}, {"conj", true}, {"gn", false}, {"dbg", true}};
  rules.option_labels = {{"typo", {"Typographie", "Signes et espaces"}},
                         {"conj", {"Conjugaisons", ""}},
                         {"cat_typo", {"Typographie générale", ""}}};
  rules.option_layout = {{"cat_typo", {{"typo", "apos"}, {"nbsp"}}},
                         {"debug", {{"dbg"}}},
                         {"cat_gram", {{"conj", "gn"}, {"neg", "conj"}}}};
  return grammar::GrammarChecker(std::move(rules), nullptr);
}

TEST(RuleOptions, EffectiveDefaults) {
  const auto defaults = effective_default_options(rules_with_options());
  EXPECT_EQ(defaults.at("apos"), false);  // off even though the rule base has it on
  EXPECT_EQ(defaults.at("neg"), true);    // on even though the rule base lacks it
  EXPECT_EQ(defaults.at("nbsp"), false);
  // Named nowhere in the checker above, yet it must have an entry, as at() throws on a missing
  // key.
  EXPECT_EQ(defaults.at("unit"), false);
  EXPECT_EQ(defaults.at("typo"), true);
  EXPECT_EQ(defaults.at("gn"), false);
}

TEST(RuleOptions, LayoutOrderWithoutDebug) {
  // The rows of a section are flattened in order. An option without a label shows its own name and
  // an empty description, and a section without one shows its key. The last field is the effective
  // default, hence false for apos and true for neg. The debug section is left out, although dbg is
  // on by default.
  const std::vector<RuleOption> expected = {
      {"typo", "Typographie", "Signes et espaces", "Typographie générale", true},
      {"apos", "apos", "", "Typographie générale", false},
      {"nbsp", "nbsp", "", "Typographie générale", false},
      {"conj", "Conjugaisons", "", "cat_gram", true},
      {"gn", "gn", "", "cat_gram", false},
      {"neg", "neg", "", "cat_gram", true},
      {"conj", "Conjugaisons", "", "cat_gram", true},  // listed twice: two entries
  };
  EXPECT_EQ(rule_options(rules_with_options()), expected);
}

}  // namespace
}  // namespace elvarin::core
