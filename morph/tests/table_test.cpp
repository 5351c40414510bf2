/*
 * Checks the full conjugation tables built from a typed infinitive: their layout, the reading of
 * the input, and the text of the forms. The tests go through table(), which reports a refused
 * input, then pick a tense by mood and label with tense(), or by index where the order itself
 * matters. Mood 3 is the imperative, whose number of tenses shows whether a table is pronominal:
 * two for a plain verb, one for a pronominal one. Inputs that must be refused call
 * conjugation_table directly.
 */
#include "morph/table.h"

#include <gtest/gtest.h>

#include <string>

namespace elvarin::morph::table {
namespace {

using Lines = std::vector<std::string>;

// Returns a reference into t, so a temporary table may be passed only if the result is used within
// the same expression. When nothing matches, the result is a static tense labelled "(absent)" with
// no forms, so check that label before indexing forms.
const Tense& tense(const ConjugationTable& t, std::string_view mood, std::string_view label) {
  for (const Mood& m : t.moods)
    if (m.name == mood)
      for (const Tense& x : m.tenses)
        if (x.label == label) return x;
  static const Tense none{"(absent)", {}};
  return none;
}

// A refused input is reported here with its text, and an empty table is returned in its place.
ConjugationTable table(std::string_view input) {
  auto t = conjugation_table(input);
  EXPECT_TRUE(t) << input;
  return t ? std::move(*t) : ConjugationTable{};
}

TEST(ConjugationTable, AimerLayout) {
  ConjugationTable t = table("aimer");
  EXPECT_EQ(t.infinitive, "aimer");
  EXPECT_EQ(t.description, "verbe du 1ᵉʳ groupe, transitif (+ usage pronominal), auxiliaire avoir");
  EXPECT_EQ(t.present_participle, "aimant");
  // The order is masculine singular, masculine plural, feminine singular, feminine plural.
  EXPECT_EQ(t.past_participles, (std::array<std::string, 4>{"aimé", "aimés", "aimée", "aimées"}));
  // Fatal, because the loop below indexes four moods.
  ASSERT_EQ(t.moods.size(), 4u);
  const std::size_t sizes[] = {8, 4, 3, 2};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(t.moods[i].tenses.size(), sizes[i]) << t.moods[i].name;
  EXPECT_EQ(tense(t, "Indicatif", "Présent").forms,
            (Lines{"j’aime", "tu aimes", "il aime", "nous aimons", "vous aimez", "ils aiment"}));
  EXPECT_EQ(tense(t, "Indicatif", "Passé composé").forms[0], "j’ai aimé");
  EXPECT_EQ(tense(t, "Indicatif", "Futur simple").forms[0], "j’aimerai");
  EXPECT_EQ(tense(t, "Subjonctif", "Présent").forms, (Lines{"que j’aime", "que tu aimes", "qu’il aime",
                                                            "que nous aimions", "que vous aimiez", "qu’ils aiment"}));
  EXPECT_EQ(tense(t, "Conditionnel", "Passé (2ᵉ forme)").forms[0], "j’eusse aimé");
  EXPECT_EQ(tense(t, "Conditionnel", "Passé (1ʳᵉ forme)").forms[2], "il aurait aimé");
  EXPECT_EQ(tense(t, "Impératif", "Passé").forms, (Lines{"aie aimé", "ayons aimé", "ayez aimé"}));
  EXPECT_EQ(t.description, table("  aimer \t").description);
  // Trimming covers Unicode spaces too: a no-break space in front and an em space behind are
  // dropped.
  EXPECT_EQ(t.moods[0].tenses[0].forms, table("\u00A0aimer\u2003").moods[0].tenses[0].forms);
}

TEST(ConjugationTable, PronominalTables) {
  ConjugationTable lever = table("se lever");
  EXPECT_EQ(lever.infinitive, "se lever");
  EXPECT_EQ(lever.present_participle, "se levant");
  EXPECT_EQ(tense(lever, "Indicatif", "Passé composé").forms,
            (Lines{"je me suis levé", "tu t’es levé", "il s’est levé", "nous nous sommes levés", "vous vous êtes levés",
                   "ils se sont levés"}));
  EXPECT_EQ(tense(lever, "Subjonctif", "Passé").forms[0], "que je me sois levé");
  EXPECT_EQ(tense(lever, "Impératif", "Présent").forms, (Lines{"lève-toi", "levons-nous", "levez-vous"}));
  // The past imperative is left out of a pronominal table, so one tense remains where aimer has
  // two.
  EXPECT_EQ(lever.moods[3].tenses.size(), 1u);
  EXPECT_EQ(lever.past_participles[0], "levé");
  // The use stays "transitif", but the auxiliary shown follows the pronominal table: être here,
  // avoir for plain aimer.
  EXPECT_EQ(table("s’aimer").description, "verbe du 1ᵉʳ groupe, transitif (+ usage pronominal), auxiliaire être");
}

TEST(ConjugationTable, SenAllerInEveryWriting) {
  // Straight and curly apostrophes, a missing "en" and repeated spaces all lead to the same table,
  // with "en" put back in the infinitive and the forms.
  for (std::string_view input : {"s’en aller", "s'en aller", "s’aller", "se aller", "  s’en   aller "}) {
    ConjugationTable t = table(input);
    EXPECT_EQ(t.infinitive, "s’en aller") << input;
    EXPECT_EQ(t.present_participle, "s’en allant") << input;
    EXPECT_EQ(tense(t, "Indicatif", "Présent").forms,
              (Lines{"je m’en vais", "tu t’en vas", "il s’en va", "nous nous en allons", "vous vous en allez",
                     "ils s’en vont"}))
        << input;
    EXPECT_EQ(tense(t, "Impératif", "Présent").forms, (Lines{"va-t’en", "allons-nous-en", "allez-vous-en"})) << input;
    EXPECT_EQ(tense(t, "Impératif", "Passé").label, "(absent)");
  }
  EXPECT_EQ(table("aller").infinitive, "aller");
  // The "en" of "enfuir" belongs to the verb and must not be split off as it is in "s’en aller".
  EXPECT_EQ(table("s’enfuir").infinitive, "s’enfuir");
}

TEST(ConjugationTable, PronominalModes) {
  // Verbs without pronominal use (position 5 of the type code "_"); the lexicon gives
  // "finir" a pronominal use ("le film se finit"), so "se finir" has a table here.
  for (std::string_view input : {"se falloir", "s’avoir", "s'avoir"}) EXPECT_FALSE(conjugation_table(input)) << input;
  ConjugationTable finir = table("finir");
  EXPECT_EQ(finir.moods[3].tenses.size(), 2u);
  ConjugationTable mefier = table("méfier"), se_mefier = table("se méfier");
  // A verb that is only pronominal gets its pronominal table even when typed without "se".
  EXPECT_EQ(mefier.infinitive, "se méfier");
  EXPECT_EQ(mefier.moods[3].tenses.size(), 1u);
  EXPECT_EQ(mefier.moods[0].tenses[0].forms, se_mefier.moods[0].tenses[0].forms);
  EXPECT_EQ(mefier.moods[0].tenses[0].forms[0], "je me méfie");
  ConjugationTable entraider = table("entraider");
  EXPECT_EQ(tense(entraider, "Indicatif", "Présent").forms[0], "on s’entraide");
  // A reciprocal verb has no "je" or "tu" form; empty persons are dropped, not kept as blanks, so
  // index 0 is "on" and four forms remain.
  EXPECT_EQ(tense(entraider, "Indicatif", "Présent").forms.size(), 4u);
}

TEST(ConjugationTable, DefectiveAndAuxiliaryVerbs) {
  ConjugationTable falloir = table("falloir");
  // Persons without a form are dropped, but the tense stays: the imperative tenses are present
  // with zero forms, the others hold the "il" form alone.
  for (const Mood& m : falloir.moods)
    for (const Tense& t : m.tenses)
      EXPECT_EQ(t.forms.size(), m.name == "Impératif" ? 0u : 1u) << m.name << " " << t.label;
  EXPECT_EQ(tense(falloir, "Indicatif", "Présent").forms, Lines{"il faut"});
  EXPECT_EQ(tense(falloir, "Subjonctif", "Présent").forms, Lines{"qu’il faille"});
  EXPECT_EQ(tense(falloir, "Conditionnel", "Passé (1ʳᵉ forme)").forms, Lines{"il aurait fallu"});
  EXPECT_EQ(falloir.present_participle, "");
  // Missing participles stay as empty strings, so positions keep their meaning.
  EXPECT_EQ(falloir.past_participles, (std::array<std::string, 4>{"fallu", "", "", ""}));

  ConjugationTable etre = table("être");
  EXPECT_EQ(etre.past_participles, (std::array<std::string, 4>{"été", "", "", ""}));
  EXPECT_EQ(tense(etre, "Impératif", "Passé").forms, (Lines{"aie été", "ayons été", "ayez été"}));
  EXPECT_EQ(tense(table("avoir"), "Subjonctif", "Présent").forms,
            (Lines{"que j’aie", "que tu aies", "qu’il ait", "que nous ayons", "que vous ayez", "qu’ils aient"}));
}

TEST(ConjugationTable, BadInputGivesNoTable) {
  const std::string long_text(10240, 'a');
  // Covers blank input, a pronoun with no verb, a capital letter, an unknown verb, invalid UTF-8,
  // a doubled pronoun and a very long word. The explicit element type lets literals and the
  // std::string share one list.
  for (std::string_view input : std::initializer_list<std::string_view>{"", " ", "se ", "s’", "s'en ", "Aimer",
                                                                        "aimerr", "\xFF\xFE", "se se lever", long_text})
    EXPECT_FALSE(conjugation_table(input)) << input.substr(0, 20);
  EXPECT_FALSE(conjugation_table("se " + long_text));
}

TEST(ConjugationTable, WithQue) {
  EXPECT_EQ(with_que("il aime"), "qu’il aime");
  // Elision goes by the first letter, and "h" counts, unlike in the elision test of verb.cpp.
  EXPECT_EQ(with_que("hache"), "qu’hache");
  EXPECT_EQ(with_que("je vienne"), "que je vienne");
  EXPECT_EQ(with_que(""), "que ");
}

}  // namespace
}  // namespace elvarin::morph::table
