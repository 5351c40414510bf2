// SpellChecker suggestions: built-in suggestions, the filter of elided forms, the lists of
// the community and personal graphs; and common real misspellings on the compiled-in
// All dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "spell/spellchecker.h"
#include "spell/tests/dictionary_fixture.h"

namespace elvarin::spell {
namespace {

using Texts = std::vector<std::string>;
using Lists = std::vector<Texts>;

std::shared_ptr<SpellChecker> dev_checker() {
  return SpellChecker::with_dictionaries("fr", testing::dev_graph(SpellingVariant::All));
}

bool contains(const Texts& list, std::string_view s) { return std::find(list.begin(), list.end(), s) != list.end(); }

TEST(SpellCheckerSuggest, BuiltInSuggestionsInTheCaseOfTheWord) {
  const auto sc = dev_checker();
  const struct {
    std::string_view word;
    Texts main;
  } cases[] = {
      {"bcp", {"beaucoup"}},
      {"Bcp", {"Beaucoup"}},
      {"BCP", {"BEAUCOUP"}},
      {"cb", {"combien", "CB"}},
      {"Cb", {"Combien", "CB"}},
      {"CB", {"COMBIEN", "CB"}},
      {"Etes-vous", {"Êtes-vous"}},  // a capitalised key, as stored
      {"Pb", {"Ppb", "Problème"}},   // title case: through "pb"
      {"XIVème", {"XIVᵉ"}},
      // Not cut to the limit.
      {"meme", {"même", "mème", "mémé", "môme", "mama", "mime"}},
  };
  for (const auto& c : cases) EXPECT_EQ(sc->suggest(c.word, 5), Lists{c.main}) << c.word;
}

TEST(SpellCheckerSuggest, MixedCaseSearchesTheGraph) {
  const auto sc = dev_checker();
  // "bCp" is neither in title case nor in capitals: the graph's list, not "beaucoup".
  EXPECT_EQ(sc->suggest("bCp", 5), Lists{sc->main().suggest("bCp", 5, true)});
  EXPECT_EQ(sc->suggest("chevaus", 5), (Lists{{"chevaux"}}));
}

TEST(SpellCheckerSuggest, ElidedFormsMustFitTheNextWord) {
  const auto graph = Ibdawg::from_eldawg(testing::read_file(ELVARIN_TEST_SUGGEST_DICT));
  ASSERT_TRUE(graph.has_value());
  const auto sc = SpellChecker::with_dictionaries("fr", *graph);
  // "d’" takes a noun; "j’" takes a verb form, and "avion" is only a noun.
  EXPECT_TRUE(contains((*graph)->suggest("davion", 5, true), "d’avion"));
  EXPECT_TRUE(contains(sc->suggest_flat("davion", 5), "d’avion"));
  EXPECT_TRUE(contains((*graph)->suggest("javion", 5, true), "j’avion"));
  EXPECT_FALSE(contains(sc->suggest_flat("javion", 5), "j’avion"));
  // A final "è" (an inverted first person) is never offered.
  EXPECT_TRUE(contains((*graph)->suggest("aimz", 5, true), "aimè"));
  const Texts aimz = sc->suggest_flat("aimz", 5);
  EXPECT_TRUE(contains(aimz, "aime"));
  EXPECT_FALSE(contains(aimz, "aimè"));
}

TEST(SpellCheckerSuggest, OneListPerGraph) {
  const auto main = testing::dev_graph(SpellingVariant::All);
  const auto sc = SpellChecker::with_dictionaries("fr", main, testing::dev_graph(SpellingVariant::Classic),
                                                  testing::dev_graph(SpellingVariant::Reform1990));
  const Lists lists = sc->suggest("aimmer", 5);
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[0], main->suggest("aimmer", 5, true));
  EXPECT_EQ(lists[0].size(), 5u);
  EXPECT_EQ(lists[1].size(), 3u);  // 5 / 2 + 1
  EXPECT_EQ(lists[2].size(), 3u);
  for (std::size_t limit : {0, 1}) {
    const Lists small = sc->suggest("aimmer", limit);
    EXPECT_EQ(small[0].size(), limit);
    EXPECT_EQ(small[1].size(), 1u);
    EXPECT_EQ(small[2].size(), 1u);
  }
  // Flat: the lists one after the other, duplicates kept.
  Texts flat;
  for (const Texts& l : lists) flat.insert(flat.end(), l.begin(), l.end());
  EXPECT_EQ(sc->suggest_flat("aimmer", 5), flat);
  EXPECT_EQ(std::count(flat.begin(), flat.end(), "aimer"), 3);
  // A source that finds nothing still gives its list.
  const Lists none = sc->suggest("", 0);
  EXPECT_EQ(none.size(), 3u);

  const auto alone = dev_checker();
  EXPECT_EQ(alone->suggest("aimmer", 5).size(), 1u);
  EXPECT_EQ(alone->suggest_flat("aimmer", 5), alone->suggest("aimmer", 5).front());
}

// A checker that says no suggestion is one edit away is right for every list it gives: its
// main graph's, its built-in ones, and those of its community and personal graphs.
TEST(SpellCheckerSuggest, NoSuggestionOneEditAwayWhenItSaysSo) {
  const auto few = Ibdawg::from_eldawg(testing::read_file(ELVARIN_TEST_SUGGEST_DICT));
  ASSERT_TRUE(few.has_value());
  const auto alone = SpellChecker::with_dictionaries("fr", *few);
  const auto with_community = SpellChecker::with_dictionaries("fr", *few, testing::dev_graph(SpellingVariant::All));
  const auto with_personal =
      SpellChecker::with_dictionaries("fr", *few, nullptr, testing::dev_graph(SpellingVariant::All));
  const std::string_view words[] = {"chevaus", "aimz", "bcp", "prendu", "qsdfgh", "davion", "Chevaus", "amix"};
  for (const auto& checker : {alone, with_community, with_personal, dev_checker()}) {
    for (const std::string_view w : words) {
      if (checker->may_suggest_one_edit_from(w)) continue;
      for (const std::string& s : checker->suggest_flat(w, 8))
        EXPECT_FALSE(testing::one_edit_apart(w, s)) << w << " → " << s;
    }
  }
  // « chevaux » is a word of the other graphs only.
  EXPECT_FALSE(alone->may_suggest_one_edit_from("chevaus"));
  EXPECT_TRUE(with_community->may_suggest_one_edit_from("chevaus"));
  EXPECT_TRUE(with_personal->may_suggest_one_edit_from("chevaus"));
}

TEST(SpellCheckerSuggest, OtherLanguagesUseNeitherTableNorFilter) {
  const auto sc = SpellChecker::with_dictionaries("en", testing::dev_graph(SpellingVariant::All));
  EXPECT_FALSE(contains(sc->suggest_flat("bcp", 5), "beaucoup"));
  EXPECT_EQ(sc->suggest("chevaus", 5), (Lists{testing::dev_graph(SpellingVariant::All)->suggest("chevaus", 5, true)}));
  const auto graph = Ibdawg::from_eldawg(testing::read_file(ELVARIN_TEST_SUGGEST_DICT));
  ASSERT_TRUE(graph.has_value());
  EXPECT_TRUE(contains(SpellChecker::with_dictionaries("en", *graph)->suggest_flat("aimz", 5), "aimè"));
}

// --- The compiled-in All dictionary, once it is built from the real lexicon ---

bool embedded_is_real_lexicon() {
  return spellchecker::embedded_dictionary(SpellingVariant::All)->info().s_file_name == "data/lexique-fr.tsv";
}

TEST(SpellCheckerSuggestReal, CommonMisspellingsGetTheirCorrectionFirst) {
  if (!embedded_is_real_lexicon()) GTEST_SKIP() << "dictionnaire embarqué : lexique de développement";
  const auto sc = SpellChecker::with_dictionaries("fr", spellchecker::embedded_dictionary(SpellingVariant::All));
  // misspelling → its correction, expected first; two when two spellings score alike and
  // either is right (they come in byte order).
  const struct {
    std::string_view word;
    std::vector<std::string_view> first;
  } cases[] = {
      // Accents left out.
      {"eleve", {"élevé", "élève"}},
      {"ecole", {"école"}},
      {"etre", {"être"}},
      {"tres", {"très"}},
      {"deja", {"déjà"}},
      {"probleme", {"problème"}},
      {"systeme", {"système"}},
      {"reseau", {"réseau"}},
      {"evenement", {"évènement", "événement"}},
      {"premiere", {"première"}},
      {"numero", {"numéro"}},
      {"memoire", {"mémoire"}},
      {"telephone", {"téléphone"}},
      {"fenetre", {"fenêtre"}},
      {"hopital", {"hôpital"}},
      {"interessant", {"intéressant"}},
      {"bibliotheque", {"bibliothèque"}},
      {"etait", {"était"}},
      {"methode", {"méthode"}},
      {"necessaire", {"nécessaire"}},
      {"recu", {"reçu"}},
      {"garcon", {"garçon"}},
      {"lecon", {"leçon"}},
      {"soeur", {"sœur"}},
      {"coeur", {"cœur"}},
      {"Ecole", {"École"}},
      {"ECOLE", {"ÉCOLE"}},
      // Doubled or missing consonants.
      {"apartement", {"appartement"}},
      {"addresse", {"adresse"}},
      {"courrir", {"courir"}},
      {"developement", {"développement"}},
      {"environement", {"environnement"}},
      {"personelle", {"personnelle"}},
      {"professionel", {"professionnel"}},
      {"dificile", {"difficile"}},
      {"aplication", {"application"}},
      {"occurence", {"occurrence"}},
      {"baterie", {"batterie"}},
      {"litterature", {"littérature"}},
      {"rapeler", {"rappeler"}},
      {"tranquile", {"tranquille"}},
      {"millionaire", {"millionnaire"}},
      {"gouvernment", {"gouvernement"}},
      {"maisonnn", {"maison"}},
      {"fraper", {"frapper"}},
      // Letters swapped.
      {"porbleme", {"problème"}},
      {"ordinatuer", {"ordinateur"}},
      {"maisno", {"maison"}},
      {"focntion", {"fonction"}},
      {"utilsiateur", {"utilisateur"}},
      {"prgoramme", {"programme"}},
      {"qeulque", {"quelque"}},
      {"acceuil", {"accueil"}},
      // Anglicised spellings.
      {"example", {"exemple"}},
      {"traffic", {"trafic"}},
      {"independant", {"indépendant"}},
      {"comfort", {"confort"}},
      {"hazard", {"hasard"}},
      {"rhythme", {"rythme"}},
      {"baggage", {"bagage"}},
      {"cotton", {"coton"}},
      {"exercise", {"exercice"}},
      {"literature", {"littérature"}},
      {"marriage", {"mariage"}},
      {"resource", {"ressource"}},
      {"abbreviation", {"abréviation"}},
      {"developper", {"développer"}},
      // Words run together, endings.
      {"parcontre", {"par contre"}},
      {"quelquepart", {"quelque part"}},
      {"lontemps", {"longtemps"}},
      {"chevaus", {"chevaux"}},
  };
  for (const auto& c : cases) {
    const Texts got = sc->suggest_flat(c.word, 5);
    ASSERT_FALSE(got.empty()) << c.word;
    EXPECT_TRUE(std::find(c.first.begin(), c.first.end(), got.front()) != c.first.end())
        << c.word << " → " << got.front() << ", attendu " << c.first.front();
  }
}

TEST(SpellCheckerSuggestReal, IrregularParadigmsGiveTheirOwnFormFirst) {
  if (!embedded_is_real_lexicon()) GTEST_SKIP() << "dictionnaire embarqué : lexique de développement";
  const auto sc = SpellChecker::with_dictionaries("fr", spellchecker::embedded_dictionary(SpellingVariant::All));
  const struct {
    std::string_view word, first;
  } cases[] = {
      // Plurals and feminines.
      {"chevals", "chevaux"},
      {"bijous", "bijoux"},
      {"neufe", "neuve"},
      {"Chevals", "Chevaux"},
      {"PRENDU", "PRIS"},
      // Participles, presents and futures of irregular verbs, same gender, number, person.
      {"prendu", "pris"},
      {"prendues", "prises"},
      {"éteindu", "éteint"},
      {"mouri", "mort"},
      {"faisez", "faites"},
      {"disez", "dites"},
      {"prendent", "prennent"},
      {"vienderai", "viendrai"},
      {"venirons", "viendrons"},
      // A regular verb's misspelling is left to the search.
      {"fichie", "fichier"},
  };
  for (const auto& c : cases) {
    const Texts got = sc->suggest_flat(c.word, 5);
    ASSERT_FALSE(got.empty()) << c.word;
    EXPECT_EQ(got.front(), c.first) << c.word;
    EXPECT_LE(got.size(), 5u) << c.word;
  }
}

TEST(SpellCheckerSuggestReal, TellingCasesOfTheSearch) {
  if (!embedded_is_real_lexicon()) GTEST_SKIP() << "dictionnaire embarqué : lexique de développement";
  const Ibdawg& all = *spellchecker::embedded_dictionary(SpellingVariant::All);
  EXPECT_EQ(all.suggest("lontemps", 5, true), Texts{"longtemps"});
  const Texts parcontre = all.suggest("parcontre", 5, true);
  ASSERT_GE(parcontre.size(), 2u);
  EXPECT_EQ(parcontre[0], "par contre");
  EXPECT_EQ(parcontre[1], "parc notre");
  EXPECT_EQ(all.suggest("quelquepart", 5, true).front(), "quelque part");
  const Texts ortografe = all.suggest("ortografe", 5, true);
  ASSERT_GE(ortografe.size(), 2u);
  EXPECT_EQ(ortografe[0], "orthographe");  // both score 1: the more common first
  EXPECT_EQ(ortografe[1], "autographe");
  EXPECT_EQ(all.suggest("CHEVAUS", 5, true).front(), "CHEVAUX");
  const Texts fraper = all.suggest("fraper", 5, true);
  EXPECT_EQ(fraper.front(), "frapper");
  EXPECT_TRUE(contains(fraper, "draper"));
}

}  // namespace
}  // namespace elvarin::spell
