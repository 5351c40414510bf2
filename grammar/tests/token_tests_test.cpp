#include "grammar/functions/token_tests.h"

#include "grammar/functions/complement_head.h"

#include <gtest/gtest.h>

#include "grammar/tests/helper_fixture.h"

namespace elvarin::grammar::functions {
namespace {

using testing::FakeTables;
using testing::ParserFixture;

constinit const StaticPat D(":D");
constinit const StaticPat N(":N");
constinit const StaticPat V(":V");
constinit const StaticPat ANY(":");
constinit const StaticPat OO(":Oo");
constinit const StaticPat LW(":LW");

ParserFixture words() {
  return ParserFixture({
      {"le", {">le/:D:m:s/*", ">le/:Oo:3s/*"}},
      {"chat", {">chat/:N:m:s/*"}},
      {"chats", {">chat/:N:m:p/*"}},
      {"petite", {">petit/:A:f:s/*"}},
      {"petits", {">petit/:A:m:p/*"}},
      {"porte", {">porte/:N:f:s/*", ">porter/:V1_it:Ip:3s/*"}},
      {"porte-monnaie", {">porte-monnaie/:N:m:i/*"}},
      {"porte-parole", {">porte-parole/:N:e:i/*"}},
      {"donne", {">donner/:V1_it:Ip:3s/*"}},
      {"donnez", {">donner/:V1_it:E:2p/*"}},
      {"allez", {">aller/:V3_i:E:2p/*"}},
      {"vient", {">venir/:V3_i:Ip:3s/*"}},
      {"v", {">v/:N:m:i/*"}},
      {"va", {">aller/:V3_i:Ip:3s/*"}},
  });
}

TEST(MorphTest, TheThreeExclusions) {
  const std::vector<std::string> empty;
  const std::vector<std::string> one = {">le/:D:m:s/*"};
  const std::vector<std::string> two = {">le/:D:m:s/*", ">le/:Oo:3s/*"};
  for (const NegPattern& x : {NegPattern::none(), NegPattern::all(), NegPattern::pat(N)}) {
    EXPECT_FALSE(morph_test(empty, ANY, x)) << "an empty list fails whatever the exclusion";
  }
  EXPECT_TRUE(morph_test(one, D, NegPattern::all()));
  EXPECT_FALSE(morph_test(two, D, NegPattern::all()));
  EXPECT_TRUE(morph_test(two, D, NegPattern::none()));
  EXPECT_FALSE(morph_test(two, D, NegPattern::pat(OO)));
  EXPECT_TRUE(morph_test(two, D, NegPattern::pat(N)));
  // The empty pattern asks for readings none of which matches the exclusion.
  EXPECT_TRUE(morph_test(std::vector<std::string>{">chat/:N:m:s/*"}, pattern::EMPTY_PAT, NegPattern::pat(D)));
  EXPECT_FALSE(morph_test(one, pattern::EMPTY_PAT, NegPattern::pat(D)));
}

TEST(MorphTest, TokenIndexesCountFromTheEndAndAreClamped) {
  ParserFixture f = words();
  const Parser& p = f.parse("le chat");  // <start> le chat <end>
  EXPECT_TRUE(g_value(p, -1, "|<end>|"));
  EXPECT_TRUE(g_value(p, 99, "|<end>|"));
  EXPECT_TRUE(g_value(p, -2, "|chat|"));
  EXPECT_TRUE(g_value(p, -99, "|<start>|"));
  EXPECT_TRUE(g_value(p, 0, "|<start>|"));
}

TEST(MorphTest, AnOwnListTakesThePlaceOfTheLexiconsEvenEmpty) {
  ParserFixture f = words();
  const Parser& p = f.parse("le chat");
  f.set_morph(2, {});
  EXPECT_FALSE(g_morph(p, 2, N, NegPattern::none()));
  EXPECT_FALSE(g_morph(p, 2, N, NegPattern::all()));
  EXPECT_FALSE(g_morph(p, 2, pattern::EMPTY_PAT, NegPattern::pat(D)));
  EXPECT_TRUE(f.lexicon().asked.empty()) << "the Lexicon is not asked";
  EXPECT_TRUE(g_morph0(p, 2, N, NegPattern::none()));
  f.set_morph(1, {">le/:Oo:3s/*"});
  EXPECT_FALSE(g_morph(p, 1, D, NegPattern::none()));
  EXPECT_TRUE(g_morph0(p, 1, D, NegPattern::none()));
}

TEST(MorphTest, ASliceNeedsItsStart) {
  ParserFixture f = words();
  const Parser& p = f.parse("chats");
  EXPECT_TRUE(g_morph(p, 1, N, NegPattern::none(), 0, -1));
  EXPECT_EQ(f.lexicon().asked.back(), "chat");
  EXPECT_TRUE(g_morph(p, 1, N, NegPattern::none(), std::nullopt, -1));
  EXPECT_EQ(f.lexicon().asked.back(), "chats") << "without a start the whole value is used";
  // A token with its own list ignores the slice.
  f.set_morph(1, {">chat/:V/*"});
  EXPECT_TRUE(g_morph(p, 1, V, NegPattern::none(), 0, 1));
}

TEST(MorphTest, MultiWordUnits) {
  ParserFixture f = words();
  const Parser& p = f.parse("le chat");
  EXPECT_FALSE(g_morphx(p, 1, ANY, NegPattern::none()));
  auto unit = std::make_shared<engine::MultiToken>();
  unit->morph = std::make_shared<const lexicon::MorphList>(lexicon::MorphList{":LW"});
  f.token(1).multi_token = unit;
  EXPECT_TRUE(g_morphx(p, 1, LW, NegPattern::none()));
  EXPECT_FALSE(g_morphx(p, 1, N, NegPattern::none()));
}

TEST(MorphTest, ReadingsAfterATokenToTheEndOfTheSentenceOrOfTheClause) {
  struct Case {
    const char* sentence;  // "," is made a punctuation token
    bool to_the_end, in_clause, outside_subordinates;
  };
  const Case cases[] = {
      {"le chat donne", true, true, true},                  // the verb after the token
      {"le chat", false, false, false},                     // « <end> » is not read
      {"le chat qui donne", true, false, false},            // a relative opens another clause
      {"le chat , donne", true, false, true},               // so does a punctuation mark
      {"donne le chat", false, false, false},               // only what comes after the token
      {"le chat que le chien , donne", true, false, true},  // the relative ends at the sign
  };
  ParserFixture f = words();
  for (const Case& c : cases) {
    const Parser& p = f.parse(c.sentence);
    for (std::size_t k = 1; k + 1 < p.tokens.size(); ++k)
      if (*p.tokens[k]->value == ",") f.token(k).kind = "SIGN";
    const std::int64_t token = *p.tokens[1]->value == "donne" ? 1 : 2;
    EXPECT_EQ(g_morph_after(p, token, V, NegPattern::none()), c.to_the_end) << c.sentence;
    EXPECT_EQ(g_morph_in_clause_after(p, token, V, NegPattern::none()), c.in_clause) << c.sentence;
    EXPECT_EQ(g_morph_outside_subordinates_after(p, token, V, NegPattern::none()), c.outside_subordinates)
        << c.sentence;
  }
}

TEST(MorphTest, JoinedWordsStoreTheirMorphologiesOnlyWhenTheTestHolds) {
  ParserFixture f = words();
  const Parser& p = f.parse("porte monnaie");
  EXPECT_FALSE(g_morph2(p, 1, 2, "-", V, NegPattern::none(), true));
  EXPECT_FALSE(f.token(1).morph) << "nothing stored when the test fails";
  EXPECT_TRUE(g_morph2(p, 1, 2, "-", N, NegPattern::none(), false));
  EXPECT_FALSE(f.token(1).morph) << "nothing stored without the flag";
  EXPECT_TRUE(g_morph2(p, 1, 2, "-", N, NegPattern::none(), true));
  ASSERT_TRUE(f.token(1).morph);
  EXPECT_EQ(*f.token(1).morph, lexicon::MorphList{">porte-monnaie/:N:m:i/*"});
  EXPECT_FALSE(g_morph(p, 1, V, NegPattern::none())) << "later tests read the stored list";
  // A new store replaces the list; a list already handed out stays as it was.
  const lexicon::Morphs held = f.token(1).morph;
  f.parse("porte parole");
  const Parser& q = f.parser();
  f.token(1).morph = held;
  EXPECT_TRUE(g_morph2(q, 1, 2, "-", N, NegPattern::none(), true));
  EXPECT_EQ(*f.token(1).morph, lexicon::MorphList{">porte-parole/:N:e:i/*"});
  EXPECT_EQ(*held, lexicon::MorphList{">porte-monnaie/:N:m:i/*"});
}

TEST(MorphTest, VerbPartOfAVerbPronounToken) {
  ParserFixture f = words();
  const struct {
    const char* value;
    const char* tested;
  } cases[] = {
      {"donne-t-il", "donne"},
      {"donnez-le-moi", "donnez"},
      {"allez-vous-en", "allez"},
      {"vient-il", "vient"},
      {"va", "va"},  // without hyphen, the whole word (not "v")
  };
  for (const auto& c : cases) {
    const Parser& p = f.parse(c.value);
    EXPECT_TRUE(g_morphVC(p, 1, ANY, NegPattern::none())) << c.value;
    ASSERT_FALSE(f.lexicon().asked.empty());
    EXPECT_EQ(f.lexicon().asked.back(), c.tested) << c.value;
  }
  // A verb without pronoun answers as the verb it is.
  EXPECT_TRUE(g_morphVC(f.parse("va"), 1, V, NegPattern::none()));
}

TEST(MorphTest, WordsOfTheSentenceText) {
  ParserFixture f = words();
  const Parser& p = f.parse("le chat");
  EXPECT_TRUE(morph(p, std::nullopt, N, NegPattern::none(), true));
  EXPECT_FALSE(morph(p, std::nullopt, N, NegPattern::none(), false));
  f.set_morph(2, {">chat/:V/*"});
  EXPECT_TRUE(morph(p, Word{3, "chat"}, V, NegPattern::none(), false)) << "the token starting at 3 has its own list";
  EXPECT_FALSE(morph(p, Word{-1, "chat"}, V, NegPattern::none(), false)) << "a negative position asks the Lexicon";
  EXPECT_TRUE(morph(p, Word{-1, "chat"}, N, NegPattern::none(), false));
  EXPECT_TRUE(morph(p, Word{1, "chat"}, N, NegPattern::none(), false)) << "no token starts at 1";
  EXPECT_TRUE(analyse(p, "chat", ANY, NegPattern::none()));
  EXPECT_FALSE(analyse(p, "chien", ANY, NegPattern::none()));
}

TEST(MorphTest, ValuesAreRetriedInOtherCases) {
  ParserFixture f = words();
  const struct {
    const char* value;
    const char* values;
    bool found;
  } cases[] = {
      {"Le", "|le|la|les|", true},                                // title case, lower-case retry
      {"LE", "|LE|", true},                                       // as written
      {"LE", "|Le|", true},                                       // capitalised
      {"LE", "|le|", true},                                       // then lower case
      {"lE", "|le|", false},                                      // neither title nor upper case: as written only
      {"lE", "|lE|", true},        {"LeCHAT", "|lechat|", true},  // only the first two characters decide the title case
      {"Le", "|Le|", true},        {"le", "|les|", false},
  };
  for (const auto& c : cases) {
    const Parser& p = f.parse(c.value);
    EXPECT_EQ(g_value(p, 1, c.values), c.found) << c.value << " in " << c.values;
  }
  const Parser& p = f.parse("l'homme");
  EXPECT_TRUE(g_value(p, 1, "|homme|", 2));
  EXPECT_FALSE(g_value(p, 1, "|homme|"));
  // The case tests read the whole value: "L'HOMME" begins in title case ("L'").
  EXPECT_TRUE(g_value(f.parse("L'HOMME"), 1, "|homme|", 2));
}

TEST(MorphTest, TagsBeforeAndAfterCompareStrictlyWithTheRunningNumber) {
  ParserFixture f = words();
  f.parse("a b c d");
  Parser& p = f.mutable_parser();
  p.tags["_que_"] = {2, 3};
  f.token(3).index = 30;  // numbers and list positions differ once tokens merge
  EXPECT_FALSE(g_tagbefore(p, 2, "_que_"));
  EXPECT_TRUE(g_tagbefore(p, 3, "_que_"));
  EXPECT_TRUE(g_tagafter(p, 2, "_que_"));
  EXPECT_FALSE(g_tagafter(p, 3, "_que_"));
  EXPECT_TRUE(g_tagafter(p, 1, "_que_"));
  EXPECT_FALSE(g_tagbefore(p, 4, "_autre_"));
  EXPECT_FALSE(g_tagafter(p, 1, "_autre_"));
}

TEST(MorphTest, AgreementNeedsSameGenderAndNumber) {
  ParserFixture f = words();
  const Parser& p = f.parse("le chat petite petits inconnu");
  EXPECT_TRUE(g_agreement(p, 1, 2));
  EXPECT_FALSE(g_agreement(p, 2, 3)) << "masculine and feminine";
  EXPECT_FALSE(g_agreement(p, 2, 4)) << "singular and plural";
  EXPECT_TRUE(g_agreement(p, 2, 5)) << "a token without morphologies agrees";
  EXPECT_TRUE(g_agreement(p, 5, 3));
  EXPECT_FALSE(g_agreement(p, 1, 2, true)) << "no adjective on either side";
  EXPECT_TRUE(g_agreement(p, 5, 2, true)) << "no morphologies: true before the adjective test";
  f.set_morph(2, {">chat/:N:m:p/*"});
  EXPECT_TRUE(g_agreement(p, 2, 4, true)) << "own list of the first token, adjective second";
}

TEST(MorphTest, Apposition) {
  ParserFixture f({{"homme", {">homme/:N:m:s/*"}},
                   {"grenouille", {">grenouille/:N:f:s/*"}},
                   {"géant", {">géant/:N:m:s/*", ">géant/:A:m:s/*"}},
                   {"aimé", {">aimer/:V1_it:Q:A:m:s/*"}},
                   {"grand", {">grand/:N:A:m:s/*"}}});
  const Parser& p = f.parse("x");
  EXPECT_TRUE(apposition(p, "inconnu", "a")) << "one character";
  EXPECT_TRUE(apposition(p, "homme", "grenouille"));
  EXPECT_FALSE(apposition(p, "homme", "géant")) << "an adjective reading, even beside a noun one";
  EXPECT_FALSE(apposition(p, "homme", "inconnu")) << "no noun reading";
  EXPECT_TRUE(apposition(p, "aimé", "grenouille")) << "a past participle";
  EXPECT_FALSE(apposition(p, "grand", "grenouille")) << "a noun tag followed by :A";
  EXPECT_FALSE(apposition(p, "inconnu", "grenouille"));
}

// Noun-and-adjective words after a noun: values after a naming noun, nouns that serve in
// apposition, suite names; other adjectives and a plural noun with a singular value still agree.
TEST(MorphTest, AppositionOfNounAndAdjective) {
  ParserFixture f({{"valeur", {">valeur/:N:f:s/*"}},
                   {"valeurs", {">valeur/:N:f:p/*"}},
                   {"vrai", {">vrai/:N:m:s/*", ">vrai/:A:m:s/*"}},
                   {"possible", {">possible/:N:m:s/*", ">possible/:A:e:s/*"}},
                   {"bleu", {">bleu/:N:m:s/*", ">bleu/:A:m:s/*"}},
                   {"actif", {">actif/:N:m:s/*", ">actif/:A:m:s/*"}},
                   {"transparent", {">transparent/:N:m:s/*", ">transparent/:A:m:s/*"}},
                   {"propriété", {">propriété/:N:f:s/*"}},
                   {"commande", {">commande/:N:f:s/*"}},
                   {"suivant", {">suivant/:N:m:s/*", ">suivant/:A:m:s/*"}},
                   {"macro", {">macro/:N:f:s/*"}},
                   {"sélectionné", {">sélectionné/:N:m:s/*", ">sélectionner/:V1_it:Q:A:m:s/*"}},
                   {"processus", {">processus/:N:m:i/*"}},
                   {"enfant", {">enfant/:N:e:s/*", ">enfant/:A:e:s/*"}},
                   {"maison", {">maison/:N:f:s/*"}},
                   {"géant", {">géant/:N:m:s/*", ">géant/:A:m:s/*"}},
                   {"touche", {">touche/:N:f:s/*"}},
                   {"majuscules", {">majuscule/:N:f:p/*", ">majuscule/:A:e:p/*"}},
                   {"interface", {">interface/:N:f:s/*"}},
                   {"menu", {">menu/:N:m:s/*", ">menu/:A:m:s/*"}},
                   {"fonction", {">fonction/:N:f:s/*"}},
                   {"bêta", {">bêta/:N:m:s/*", ">bêta/:A:e:s/*"}},
                   {"distributions", {">distribution/:N:f:p/*"}},
                   {"paquets", {">paquet/:N:m:p/*"}},
                   {"branche", {">branche/:N:f:s/*"}},
                   {"tables", {">table/:N:f:p/*"}},
                   {"stable", {">stable/:A:e:s/*"}},
                   {"stables", {">stable/:A:e:p/*"}},
                   {"champ", {">champ/:N:m:s/*"}},
                   {"champs", {">champ/:N:m:p/*"}},
                   {"secondes", {">seconde/:N:f:p/*", ">seconde/:A:e:p/*"}},
                   {"obligatoires", {">obligatoire/:A:e:p/*"}}});
  const Parser& p = f.parse("x");
  struct Case {
    std::string_view noun, word;
    bool apposed;
  };
  for (const Case& c :
       {Case{"valeur", "vrai", true}, Case{"valeur", "bleu", true}, Case{"valeur", "actif", false},
        Case{"valeurs", "vrai", false}, Case{"valeurs", "possible", false}, Case{"commande", "suivant", false},
        Case{"macro", "sélectionné", false}, Case{"processus", "enfant", true}, Case{"maison", "géant", false},
        Case{"inconnu", "enfant", false}, Case{"touche", "majuscules", true}, Case{"interface", "menu", true},
        Case{"maison", "majuscules", false}, Case{"valeurs", "menu", false}, Case{"fonction", "bêta", true},
        Case{"maison", "bêta", false},
        // A property value; the same word after a noun that names nothing agrees.
        Case{"propriété", "transparent", true}, Case{"maison", "transparent", false},
        // A plural noun after a singular noun that introduces a name is that name; after a
        // plural one, after a noun that names nothing, or without a noun reading it agrees.
        Case{"champ", "secondes", true}, Case{"champs", "secondes", false}, Case{"maison", "secondes", false},
        Case{"champ", "obligatoires", false},
        // A suite of a distribution after a noun it qualifies, in either number; the same word
        // after another noun, or written as a plural adjective, agrees as adjectives do.
        Case{"distributions", "stable", true}, Case{"paquets", "stable", true}, Case{"branche", "unstable", true},
        Case{"tables", "stable", false}, Case{"paquets", "stables", false}, Case{"inconnu", "stable", false}})
    EXPECT_EQ(apposition(p, c.noun, c.word), c.apposed) << c.noun << " " << c.word;
}

// The noun just before a complement (one adjective passed over): the word agrees with it
// across « à la », « des », « de », not across « à une » but before a participle, to a noun that
// opens its group with a determiner (« un retour à une ligne défini »); two complements back (not three) only
// to a noun that opens its group with a determiner (« une boîte de code des effets
// définie »); across_gender keeps a fault of number alone (« l’utilisation interactives »).
TEST(MorphTest, AgreementBeforeAComplement) {
  ParserFixture f({{"retour", {">retour/:N:m:s/*"}},
                   {"la", {">le/:D:f:s/*"}},
                   {"l’", {">le/:D:e:s/*"}},
                   {"ligne", {">ligne/:N:f:s/*"}},
                   {"manuel", {">manuel/:A:m:s/*"}},
                   {"code", {">code/:N:m:s/*"}},
                   {"table", {">table/:N:f:s/*"}},
                   {"des", {">du/:D:e:p/*"}},
                   {"matières", {">matière/:N:f:p/*"}},
                   {"défini", {">définir/:V2_t:Q:A:m:s/*"}},
                   {"définie", {">définir/:V2_t:Q:A:f:s/*"}},
                   {"de", {">de/:R/*", ">de/:D:e:i/*"}},
                   {"du", {">du/:D:m:s/*"}},
                   {"effets", {">effet/:N:m:p/*"}},
                   {"couleurs", {">couleur/:N:f:p/*"}},
                   {"utilisation", {">utilisation/:N:f:s/*"}},
                   {"interactives", {">interactif/:A:f:p/*"}},
                   {"boîte", {">boîte/:N:f:s/*"}},
                   {"dialogue", {">dialogue/:N:m:s/*"}},
                   {"laquelle", {">lequel/:R:f:s/*"}},
                   {"chat", {">chat/:N:m:s/*"}},
                   {"dans", {">dans/:R/*"}},
                   {"pour", {">pour/:R/*"}},
                   {"une", {">un/:D:f:s/*"}},
                   {"un", {">un/:D:m:s/*"}},
                   {"critique", {">critique/:A:e:s/*"}},
                   {"classique", {">classique/:A:e:s/*", ">classique/:N:e:s/*"}},
                   {"page", {">page/:N:e:s/*"}},
                   {"bogue", {">bogue/:N:e:s/*"}},
                   {"oublié", {">oublier/:V1_t:Q:A:m:s/*"}},
                   {"oubliés", {">oublier/:V1_t:Q:A:m:p/*"}},
                   {"les", {">le/:D:e:p/*"}},
                   {"bogues", {">bogue/:N:e:p/*"}}});
  struct Case {
    std::string_view sentence;
    std::int64_t first, word;
    bool across_gender, agrees;
  };
  for (const Case& c :
       {Case{"retour à la ligne manuel", 3, 5, true, true}, Case{"retour critique à la ligne manuel", 4, 6, true, true},
        Case{"page à la ligne manuel", 3, 5, true, false}, Case{"code de table des matières défini", 4, 6, true, false},
        Case{"code des matières défini", 2, 4, true, true}, Case{"retour à une ligne manuel", 3, 5, true, false},
        Case{"un retour à une ligne défini", 4, 6, true, true}, Case{"une page à une ligne défini", 4, 6, true, false},
        Case{"retour à une ligne défini", 3, 5, true, false},
        Case{"effets de couleurs à l’ utilisation interactives", 5, 7, false, true},
        Case{"effets de couleurs à l’ utilisation interactives", 5, 7, true, false},
        Case{"boîte de dialogue dans laquelle", 3, 5, false, true},
        Case{"chat dans la ligne manuel", 3, 5, true, false}, Case{"la ligne manuel", 1, 3, true, false},
        // Two complements back, to a noun that opens its group with a determiner.
        Case{"une boîte de code des effets définie", 5, 7, true, true},
        Case{"boîte de code des effets définie", 4, 6, true, false},
        Case{"une boîte de retour à la ligne définie", 6, 8, false, true},
        Case{"une boîte de retour à la ligne définie", 6, 8, true, false},
        Case{"une boîte du chat du code à la ligne définie", 8, 10, false, false},
        Case{"code de boîte de retour des effets définie", 6, 8, true, false},
        Case{"une boîte de retour pour la ligne définie", 6, 8, false, false},
        // A noun of either gender agrees by its determiner, past a noun-and-adjective word
        // when a determiner opens the noun's group.
        Case{"un bogue classique pour la ligne oublié", 5, 7, true, true},
        Case{"un bogue pour la ligne oublié", 4, 6, true, true},
        Case{"bogue classique pour la ligne oublié", 4, 6, true, false},
        Case{"un retour classique pour la ligne défini", 5, 7, true, true},
        Case{"de retour classique pour la ligne défini", 5, 7, true, false},
        Case{"une page classique pour la ligne oublié", 5, 7, true, false},
        Case{"l’ page classique pour la ligne oublié", 5, 7, true, true},
        Case{"les bogues pour la ligne oublié", 4, 6, true, false},
        Case{"les bogues pour la ligne oubliés", 4, 6, true, true}}) {
    const Parser& p = f.parse(c.sentence);
    EXPECT_EQ(g_agreement_before(p, c.first, c.word, c.across_gender), c.agrees) << c.sentence;
  }
}

// An interface name between a noun and the word that agrees with it: the name opens with a
// capital right after a lower-case noun that a determiner opens, a few words before the group
// and with no punctuation between.
TEST(MorphTest, AgreementAcrossAnInterfaceName) {
  ParserFixture f({{"le", {">le/:D:m:s/*"}},
                   {"les", {">le/:D:e:p/*"}},
                   {"la", {">le/:D:f:s/*"}},
                   {"des", {">du/:D:e:p/*"}},
                   {"bouton", {">bouton/:N:m:s/*"}},
                   {"boutons", {">bouton/:N:m:p/*"}},
                   {"menu", {">menu/:N:m:s/*"}},
                   {"Toute", {">tout/:D:f:s/*"}},
                   {"Options", {">option/:N:f:p/*"}},
                   {"journée", {">journée/:N:f:s/*"}},
                   {"fichiers", {">fichier/:N:m:p/*"}},
                   {"situé", {">situer/:V1_t:Q:A:m:s/*"}},
                   {"situées", {">situer/:V1_t:Q:A:f:p/*"}},
                   {"de", {">de/:R/*"}}});
  struct Case {
    std::string_view sentence;
    std::int64_t first, word;
    bool agrees;
  };
  for (const Case& c :
       {Case{"le bouton Toute la journée situé", 4, 6, true}, Case{"le menu Options des fichiers situé", 4, 6, true},
        // The word agrees with none of the nouns before the name.
        Case{"le bouton Toute la journée situées", 4, 6, false},
        Case{"les boutons Toute la journée situé", 4, 6, false},
        // No noun with its determiner before the capital; a capital opening
        // the text; the group's own first word is no name.
        Case{"de bouton Toute la journée situé", 4, 6, false}, Case{"Toute la journée situé", 2, 4, false},
        Case{"le bouton la journée situé", 3, 5, false}}) {
    const Parser& p = f.parse(c.sentence);
    EXPECT_EQ(g_agreement_across_name(p, c.first, c.word), c.agrees) << c.sentence;
  }
}

TEST(MorphTest, FeminineAndMasculineForms) {
  FakeTables tables;
  tables.verb("aimer", {{":Q", ":m:s", "2é"}, {":Q", ":f:s", "2ée"}})
      .verb("nuire", {{":Q", ":m:s", "1"}, {":Q", ":f:s", ""}})
      .feminine("acteur", {"actrice"}, {"actrices"})
      .homophones({"vers", "verre", "vert", "verte"})
      .homophone_morphs("verte", {">vert/:A:f:s/*"})
      .homophone_morphs("verre", {">verre/:N:m:s/*"});
  ParserFixture f({{"aimais", {">aimer/:V1_it:Iq:1s/*"}},
                   {"nuisait", {">nuire/:V3_i:Iq:3s/*"}},
                   {"acteurs", {">acteur/:N:m:p/*"}},
                   {"vers", {">vers/:N:m:i/*"}}});
  const Parser& p = f.parse("x");
  EXPECT_TRUE(has_fem_form(p, "aimais", tables)) << "any form of a verb with a feminine participle";
  EXPECT_TRUE(has_mas_form(p, "aimais", tables));
  EXPECT_FALSE(has_fem_form(p, "nuisait", tables)) << "an empty code: no such participle";
  EXPECT_TRUE(has_mas_form(p, "nuisait", tables));
  EXPECT_TRUE(has_fem_form(p, "acteurs", tables));
  EXPECT_TRUE(has_mas_form(p, "acteurs", tables)) << "the same test of the gender table";
  EXPECT_TRUE(has_fem_form(p, "vers", tables)) << "a homophone recorded as feminine";
  EXPECT_TRUE(has_mas_form(p, "vers", tables));
  EXPECT_FALSE(has_fem_form(p, "inconnu", tables));
  EXPECT_FALSE(has_fem_form(p, "", tables));
}

}  // namespace
}  // namespace elvarin::grammar::functions
