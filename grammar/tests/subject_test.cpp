#include "grammar/functions/subject.h"

#include <gtest/gtest.h>

#include <string>

#include "grammar/functions/likely_subject.h"
#include "grammar/functions/object_before.h"
#include "grammar/tests/helper_fixture.h"

namespace elvarin::grammar::functions {
namespace {

using testing::ParserFixture;

// The words of both readers of noun phrases: the subject of « être », the object before
// « avoir ».
ParserFixture words() {
  return ParserFixture({
      {"la", {">le/:G:D:f:s/*", ">le/:G:Oo:O3:f:s/*"}},
      {"le", {">le/:G:D:m:s/*"}},
      {"les", {">le/:G:D:e:p/*"}},
      {"une", {">un/:G:D:f:s/*"}},
      {"un", {">un/:G:D:m:s/*"}},
      {"d’", {">de/:G:R/*", ">du/:G:D:e:i/*"}},
      {"de", {">de/:G:R/*", ">du/:G:D:e:i/*"}},
      {"des", {">du/:G:D:e:p/*", ">de/:G:R/*"}},
      {"pour", {">pour/:G:R/*", ">pour/:N:m:s/*"}},
      {"qui", {">qui/:G:Or:e:i/*"}},
      {"ne", {">ne/:G:X/*"}},
      {"pas", {">pas/:G:X/*"}},
      {"lui", {">lui/:G:Oo:O3:m:s/*"}},
      {"plupart", {">plupart/:N:f:s/*"}},
      {"taille", {">taille/:N:f:s/*"}},
      {"page", {">page/:N:f:s/*"}},
      {"propriétés", {">propriété/:N:f:p/*"}},
      {"point", {">point/:N:m:s/*"}},
      {"arrêt", {">arrêt/:N:m:s/*"}},
      {"cellules", {">cellule/:N:f:p/*"}},
      {"plage", {">plage/:N:f:s/*"}},
      {"fichiers", {">fichier/:N:m:p/*"}},
      {"équipes", {">équipe/:N:f:p/*"}},
      {"écritures", {">écriture/:N:f:p/*"}},
      {"élèves", {">élève/:N:e:p/*"}},
      {"mémoire", {">mémoire/:N:e:s/*"}},
      {"partagée", {">partager/:V1_t:Q:A:f:s/*"}},
      {"partagé", {">partager/:V1_t:Q:A:m:s/*"}},
      {"est", {">être/:V0e:Ip:3s/*"}},
      {"sont", {">être/:V0e:Ip:3p/*"}},
      {"être", {">être/:V0e:Y/*", ">être/:N:m:s/*"}},
      {"peut", {">pouvoir/:V3_t:Ip:3s/*"}},
      {"doit", {">devoir/:V3_t:Ip:3s/*", ">doit/:N:m:s/*"}},
      {"si", {">si/:G:Cs/*", ">si/:N:m:s/*"}},
      {"chacune", {">chacun/:G:Oi:f:s/*"}},
      {"Imprimer", {">imprimer/:V1_t:Y/*"}},
      {"Affiche", {">afficher/:V1_t:Ip:3s/*"}},
      {"celles", {">celui/:G:Od:f:p/*"}},
      {"variable", {">variable/:A:e:s/*", ">variable/:N:f:s/*"}},
      {"et", {">et/:G:Cc/*"}},
      {"pouvant", {">pouvoir/:V3_t:P/*"}},
      {"ont", {">avoir/:V0a:Ip:3p/*"}},
      {"été", {">être/:V0e:Q:m:s/*"}},
      {"l’", {">le/:G:D:e:s/*"}},
      {"accès", {">accès/:N:m:i/*"}},
      {"modification", {">modification/:N:f:s/*"}},
      {"valeur", {">valeur/:N:f:s/*"}},
      {"ouvre", {">ouvrir/:V3_t:Ip:3s/*"}},
      {"deux", {">deux/:B:e:p/*", ">deux/:N:m:p/*"}},
      {"dimensions", {">dimension/:N:f:p/*"}},
      {"cinquièmes", {">cinquième/:A:e:p/*", ">cinquième/:N:e:p/*"}},
      {"vingt", {">vingt/:N:m:p/*"}},  // as the sentence reading may leave it
      {"premières", {">premier/:A:f:p/*", ">première/:N:f:p/*"}},
      {"classe", {">classe/:N:f:s/*", ">classe/:A:e:s/*"}},
      {"temps", {">temps/:N:m:i/*"}},
      {"quel", {">quel/:G:D:m:s/*"}},
      {"y", {">y/:G:Oo:O3:e:i/*"}},
      {"ouvrent", {">ouvrir/:V3_t:Ip:3p/*"}},
      {"elle", {">elle/:G:Os:O3:f:s/*"}},
      {"elles", {">elle/:G:Os:O3:f:p/*"}},
      {"comme", {">comme/:G:Cs/*"}},
      {"besoin", {">besoin/:N:m:s/*"}},
      {"devant", {">devant/:G:R/*"}},  // as the sentence reading leaves it before « être »
      {"réduite", {">réduire/:V3_t:Q:A:f:s/*"}},
      {"suivant", {">suivant/:A:m:s/*", ">suivant/:G:R/*"}},
      {"réduit", {">réduire/:V3_t:Q:A:m:s/*", ">réduire/:V3_t:Ip:3s/*"}},
      {"doivent", {">devoir/:V3_t:Ip:3p/*"}},
      {"par", {">par/:G:R/*"}},
      {"ailleurs", {">ailleurs/:W/*"}},
      {"risquent", {">risquer/:V1_t:Ip:3p/*"}},
      {"permettent", {">permettre/:V3_t:Ip:3p/*"}},
      {"copiée", {">copier/:V1_t:Q:A:f:s/*"}},
      {"où", {">où/:G:Or/*"}},
      {"dans", {">dans/:G:R/*"}},
      {"laquelle", {">lequel/:G:Or:f:s/*"}},
      {"rangés", {">ranger/:V1_t:Q:A:m:p/*"}},
      {"rangé", {">ranger/:V1_t:Q:A:m:s/*"}},
      {"échouer", {">échouer/:V1_i:Y/*"}},
      {"ou", {">ou/:G:Cc/*"}},
      {"censées", {">censer/:V1_t:Q:A:f:p/*"}},
      {"ce", {">ce/:G:D:m:s/*", ">ce/:G:Od:m:s/*"}},
      {"du", {">du/:G:D:m:s/*"}},
      {"que", {">que/:G:Or/*", ">que/:G:Cs/*"}},
      {"j’", {">je/:G:Os:O1:e:s/*"}},
      {"vous", {">vous/:G:Os:O2:e:p/*"}},
      {"nous", {">nous/:G:Os:O1:e:p/*"}},
      {"n’", {">ne/:G:X/*"}},
      {"plus", {">plus/:W/*"}},
      {"ai", {">avoir/:V0a:Ip:1s/*"}},
      {"a", {">avoir/:V0a:Ip:3s/*"}},
      {"avez", {">avoir/:V0a:Ip:2p/*"}},
      {"avons", {">avoir/:V0a:Ip:1p/*"}},
      {"configuration", {">configuration/:N:f:s/*"}},
      {"liste", {">liste/:N:f:s/*"}},
      {"nombre", {">nombre/:N:m:s/*"}},
      {"pages", {">page/:N:f:p/*"}},
      {"heures", {">heure/:N:f:p/*"}},
      {"mesures", {">mesure/:N:f:p/*"}},
      {"ministre", {">ministre/:N:e:s/*"}},
      {"site", {">site/:N:m:s/*"}},
      {"adresse", {">adresse/:N:f:s/*"}},
      {"courriel", {">courriel/:N:m:s/*"}},
      {"mêmes", {">même/:A:e:p/*"}},
      {"idée", {">idée/:N:f:s/*"}},
      {"quelque", {">quelque/:G:D:e:s/*"}},
      {"chose", {">chose/:N:f:s/*"}},
      {"qu’", {">que/:G:Or/*", ">que/:G:Cs/*"}},
      {"récents", {">récent/:A:m:p/*"}},
      {"je", {">je/:G:Os:O1:e:s/*"}},
      {"cette", {">ce/:G:D:f:s/*"}},
      {"lettre", {">lettre/:N:f:s/*"}},
      {"semaine", {">semaine/:N:f:s/*"}},
      {"vignettes", {">vignette/:N:f:p/*"}},
      {"ma", {">mon/:G:D:f:s/*"}},
      {"inférieure", {">inférieur/:A:f:s/*", ">inférieur/:N:f:s/*"}},
      {"inférieurs", {">inférieur/:A:m:p/*", ">inférieur/:N:m:p/*"}},
      {"à", {">à/:G:R/*"}},
      {"réunion", {">réunion/:N:f:s/*"}},
      {"lundi", {">lundi/:N:m:s/*"}},
      {"mois", {">mois/:N:m:i/*"}},
      {"prévue", {">prévoir/:V3_t:Q:A:f:s/*"}},
      {"depuis", {">depuis/:G:R/*"}},
      {"du", {">du/:G:D:m:s/*", ">de/:G:R/*"}},
      {"index", {">index/:N:m:i/*"}},
      {"caractère", {">caractère/:N:m:s/*"}},
      {"facture", {">facture/:N:f:s/*"}},
      {"signée", {">signer/:V1_t:Q:A:f:s/*"}},
      {"villages", {">village/:N:m:p/*"}},
      {"route", {">route/:N:f:s/*"}},
      {"entre", {">entre/:G:R/*", ">entrer/:V1_i:Ip:3s/*"}},
      {"pages", {">page/:N:e:p/*"}},
      {"ce", {">ce/:G:Od:m:s/*", ">ce/:G:D:m:s/*"}},
      {"rien", {">rien/:G:Oi:m:s/*"}},
      {"elle", {">elle/:G:Os:3s:f:s/*"}},
      {"sous-fenêtre", {}},
      {"a", {">avoir/:V0a:Ip:3s/*", ">a/:N:m:i/*"}},
      {"sera", {">être/:V0e:If:3s/*"}},
      {"soyez", {">être/:V0e:Sp:2p/*"}},
      {"veut", {">vouloir/:V3_t:Ip:3s/*"}},
      {"ni", {">ni/:G:Cc/*"}},
      {"nombreux", {">nombreux/:A:m:p/*"}},
      {"met", {">mettre/:V3_t:Ip:3s/*"}},
      {"étant", {">être/:V0e:P/*"}},
      {"en", {">en/:G:R/*", ">en/:G:Oo:O3:e:i/*"}},
      {"avant", {">avant/:G:R/*"}},
      {"dont", {">dont/:G:Or/*"}},
      {"aux", {">à/:G:R/*", ">le/:G:D:e:p/*"}},
      {"voulez", {">vouloir/:V3_t:Ip:2p/*"}},
      {"ouvrir", {">ouvrir/:V3_t:Y/*"}},
      {"ouvertes", {">ouvrir/:V3_t:Q:A:f:p/*"}},
      {"nécessitent", {">nécessiter/:V1_t:Ip:3p/*"}},
      {"avoir", {">avoir/:V0a:Y/*", ">avoir/:N:m:s/*"}},
      {"il", {">il/:G:Os:O3:m:s/*"}},
      {"toutes", {">tout/:G:D:f:p/*"}},
      {"conçus", {">concevoir/:V3_t:Q:A:m:p/*", ">concevoir/:V3_t:Is:1s/*"}},
      {"autres", {">autre/:A:e:p/*", ">autre/:N:m:p/*"}},
      {"variables", {">variable/:A:e:p/*", ">variable/:N:f:p/*"}},
  });
}

TEST(SubjectTest, GenderAndNumberOfTheSubject) {
  struct Case {
    const char* sentence;
    std::size_t verb;  // token position of the form of « être » (0 is "<start>")
    const char* expected;
  };
  const Case cases[] = {
      {"la taille est", 3, ":f:s"},
      {"la taille de la page est", 6, ":f:s"},                  // a complement is not the head
      {"les propriétés d’ un point d’ arrêt sont", 8, ":f:p"},  // two complements, elided « d’ »
      {"la plage de cellules qui doit être", 7, ":f:s"},        // « qui »: the number picks the antecedent
      {"le point de page qui est", 6, ":m:s"},          // before « qui », a complement without determiner gives way
      {"le point de cellules qui sont", 6, ":f:p"},     // unless only it has the verb's number
      {"les fichiers pouvant être", 4, ":m:p"},         // the noun before the present participle
      {"la plupart des équipes sont", 5, ":f:p"},       // a quantity gives way to its complement
      {"les élèves ont été", 4, ":m:p"},                // epicene plural: masculine
      {"la mémoire partagée peut être", 5, ":f:s"},     // epicene singular: the article's gender
      {"la taille ne lui est pas", 5, ":f:s"},          // negation and object pronoun skipped
      {"pour les écritures sont", 4, ""},               // only a complement: no subject
      {"la taille sont", 3, ""},                        // the verb's number does not match
      {"est", 1, ""},                                   // nothing before
      {"si une variable pour la page est", 6, ":f:s"},  // « si », « pour » are not nouns
      {"la page et doit être", 5, ""},                  // « doit » is no subject of « être »
      {"chacune des équipes doit être", 5, ":f:s"},     // a pronoun heads the complements
      {"celles qui sont", 3, ":f:p"},                   // a pronoun before « qui »
      {"celles qui est", 3, ""},                        // its number must match
      {"la taille Imprimer est", 4, ":f:s"},            // a capitalised name in apposition
      {"la taille Affiche est", 4, ":f:s"},             // even when it reads as a verb
      {"l’ accès et la modification de la page sont", 9, ":m:p"},  // two nouns joined: masculine
      {"la valeur et la taille sont", 6, ":f:p"},                  // both feminine
      {"l’ accès et la modification ne sont", 7, ":m:p"},          // the second one singular
      {"ouvre le point et les équipes sont", 7, ":f:p"},           // an object of a verb is no subject
      {"les deux dimensions sont", 4, ":f:p"},                     // a numeral read as a noun too
      {"les cinquièmes équipes sont", 4, ":f:p"},                  // an adjective read as a noun too
      {"les vingt premières équipes sont", 5, ":f:p"},             // a numeral and an adjective before it
      {"la classe temps est", 4, ":f:s"},                          // not one that follows its noun
      {"quel point la page est", 5, ":f:s"},                       // a determiner after a noun opens a phrase
      {"quel point la page de la taille est", 8, ":f:s"},
      {"la taille comme accès est", 5, ":f:s"},          // « comme » + a bare noun: its role
      {"la taille comme l’ accès est", 6, ":m:s"},       // not a phrase with its determiner
      {"la taille n’ a pas besoin d’ être", 8, ":f:s"},  // « avoir besoin de » behind a negation
      {"elle n’ a pas besoin d’ être", 7, ":f:s"},       // a personal pronoun right before
      {"elles sont", 2, ":f:p"},
      {"les fichiers devant être", 4, ":m:p"},               // « devant », participle of « devoir »
      {"les équipes doivent y être", 5, ":f:p"},             // « y » between the modal and « être »
      {"la taille que j’ ai pour l’ accès est", 9, ":f:s"},  // the object of a relative before the verb
      {"les équipes qui ouvrent l’ accès sont", 7, ":f:p"},
      {"les fichiers doivent par ailleurs être", 6, ":m:p"},        // an adverbial phrase after the modal
      {"les équipes risquent d’ être", 5, ":f:p"},                  // a verb + « de » before « être »
      {"les équipes permettent d’ être", 5, ""},                    // not any verb: « permettre d’être »
      {"la taille peut échouer ou être", 6, ":f:s"},                // an infinitive joined by « ou »
      {"les équipes sont censées être", 5, ":f:p"},                 // « censé » before « être »
      {"la page est copiée et doit être", 7, ":f:s"},               // a verb joined by « et » lends its subject
      {"les équipes est copiée et doivent être", 7, ""},            // only when its number agrees
      {"la page où sont rangés les fichiers", 4, ":m:p"},           // after « où », the subject follows
      {"la page dans laquelle est rangé le point", 5, ":m:s"},      // after « dans laquelle » too
      {"la page où sont rangés les équipes", 4, ":f:p"},            // its gender, not the one before
      {"les fichiers ou les équipes sont", 6, ":m:p"},              // two nouns joined by « ou »
      {"ni la taille ni la page ne sont", 8, ":f:p"},               // by « ni … ni »
      {"ouvre le point ou les équipes sont", 7, ":f:p"},            // an object of a verb is no subject
      {"les équipes de pages et de fichiers sont", 8, ":f:p"},      // « et de »: a second complement
      {"les équipes et de nombreux fichiers sont", 7, ":m:p"},      // « de » as an article: a pair
      {"les équipes d’ un point ou d’ une page sont", 10, ":f:p"},  // « ou d’une »
      {"la taille du site et du courriel est", 8, ":f:s"},          // « et du »
      {"le point entre la page et la taille est", 9, ":m:s"},       // « entre … et … »
      {"les fichiers entre les équipes sont", 6, ":m:p"},           // « entre » read as a verb too
      {"les équipes ouvrent l’ accès pour être", 7, ":f:p"},        // « pour être »: the main subject
      {"les équipes ouvrent l’ accès avant d’ être", 8, ":f:p"},
      {"les équipes ouvrent l’ accès en étant", 7, ":f:p"},
      {"la taille met du temps à être", 7, ":f:s"},                       // « à » after words of time
      {"la taille ouvre des fichiers à être", 7, ":m:p"},                 // not after an object
      {"les équipes ne nécessitent pas d’ être", 7, ":f:p"},              // « nécessiter de » behind a negation
      {"les équipes que nous avons ouvertes sont", 7, ":f:p"},            // a relative with a participle
      {"la taille que vous voulez ouvrir est", 7, ":f:s"},                // or an infinitive
      {"les équipes dont la taille ouvre l’ accès sont", 9, ":f:p"},      // a relative with a noun subject
      {"les équipes dont la taille ouvre aux fichiers sont", 9, ":f:p"},  // « aux » opens a complement
      {"chacune d’ elles peut être", 5, ":f:s"},                          // the pronoun before « d’elles »
      {"l’ une d’ entre elles est", 6, ":f:s"},                           // « l’une d’entre elles »
      {"le sous-fenêtre doit être", 4, ":m:s"},                           // an unknown word: its determiner
      {"les équipes sont conçus pour être", 6, ":f:p"},                   // « conçus » after « sont »: no verb
      {"c’ est la taille du point qui est", 8, ":f:s"},                   // a cleft sentence: its head
      {"ouvre la taille du point qui est", 7, ":m:s"},                    // else the nearest noun
      {"les équipes doivent avoir été", 5, ":f:p"},                       // « avoir » read as a noun too
      {"les équipes dont il ouvre l’ accès sont", 8, ":f:p"},             // « dont » + a pronoun subject
      {"toutes les autres variables sont", 5, ":f:p"},                    // a noun and adjective after « autres »
      {"si le point ou la page est", 7, ":m:s"},                          // « ou » before a singular verb: masculine
      {"si la taille ou la page est", 7, ":f:s"},                         // unless both are feminine
      {"si le point et la page est", 7, ":f:s"},                          // not « et »: the nearest phrase
  };
  ParserFixture f = words();
  for (const Case& c : cases) {
    const Parser& p = f.parse(c.sentence);
    EXPECT_EQ(subject_gender_number(p, static_cast<std::int64_t>(c.verb)), c.expected) << c.sentence;
  }
}

TEST(SubjectTest, TheSubjectIsReadAcrossPunctuation) {
  struct Case {
    const char* sentence;  // "(", ")" and "," are made punctuation tokens
    std::size_t verb;
    const char* expected;
  };
  const Case cases[] = {
      {"les équipes ( ouvertes ) du point sont", 8, ":f:p"},                        // a complement after the aside
      {"les équipes ( ouvertes ) sont", 6, ":f:p"},                                 // nothing after it
      {"( ouvertes ) les fichiers sont", 6, ":m:p"},                                // a subject of its own after it
      {"les équipes dont la taille ( ouvertes ) ouvre l’ accès sont", 12, ":f:p"},  // in a relative
      {"ouvre la page , et le point et la taille sont", 11, ":m:p"},  // « , et » opens the pair's clause
      {"ouvre la page et le point et la taille sont", 10, ""},        // not « et » alone
  };
  ParserFixture f = words();
  for (const Case& c : cases) {
    const Parser& p = f.parse(c.sentence);
    for (std::size_t i = 1; i + 1 < p.tokens.size(); ++i)
      if (*p.tokens[i]->value == "(" || *p.tokens[i]->value == ")" || *p.tokens[i]->value == ",")
        f.token(i).kind = "SIGN";
    EXPECT_EQ(subject_gender_number(p, static_cast<std::int64_t>(c.verb)), c.expected) << c.sentence;
  }
}

TEST(SubjectTest, TheNounPhraseThatOpensItsClause) {
  struct Case {
    const char* sentence;  // "," is made a punctuation token
    std::size_t et;        // position of the word the phrase ends before
    const char* with_punctuation;
    const char* without;
  };
  const Case cases[] = {
      {"la taille de la page et", 6, ":f:s", ":f:s"},  // at the start, across a complement
      {"si la taille et", 4, ":f:s", ":f:s"},          // after a conjunction
      {", la taille et", 4, ":f:s", ""},               // after a punctuation mark, when asked
      {", des équipes et", 4, "", ""},                 // « des » after a comma: an enumeration
      {"ouvre la page et", 4, "", ""},                 // the object of a verb
      {"pour la page et", 4, "", ""},                  // a complement only
      {"la page doit et", 4, "", ""},                  // « doit » after a noun is the verb
      {"la mémoire partagée doit et", 5, "", ""},      // after an adjective too
      {"la mémoire suivant doit et", 5, "", ""},       // « suivant » reads as a preposition too
      {"taille et", 2, "", ""},                        // no determiner
      {"les équipes et", 3, ":f:p", ":f:p"},           // plural: given, the rule tests it
  };
  ParserFixture f = words();
  for (const Case& c : cases) {
    const Parser& p = f.parse(c.sentence);
    if (p.tokens[1]->value->front() == ',') f.token(1).kind = "SIGN";
    const auto et = static_cast<std::int64_t>(c.et);
    EXPECT_EQ(clause_subject_gender_number(p, et, true), c.with_punctuation) << c.sentence;
    EXPECT_EQ(clause_subject_gender_number(p, et, false), c.without) << c.sentence;
  }
}

TEST(SubjectTest, AnAttributeAgreesWithTheSingularSubject) {
  ParserFixture f = words();
  EXPECT_TRUE(g_subject_attribute(f.parse("la taille de la page et réduite"), 6, 7));
  EXPECT_FALSE(g_subject_attribute(f.parse("la taille de la page et réduit"), 6, 7)) << "gender";
  // An epicene head after « l’ » agrees with either gender, the phrase still not with a plural.
  EXPECT_TRUE(g_subject_attribute(f.parse("l’ mémoire de fichiers sont partagé"), 5, 6));
  EXPECT_TRUE(g_subject_attribute(f.parse("l’ mémoire de fichiers sont partagée"), 5, 6));
  EXPECT_FALSE(g_subject_attribute(f.parse("les élèves sont partagé"), 3, 4));
  EXPECT_FALSE(g_subject_opens(f.parse("l’ mémoire et une"), 3)) << "only the attribute reads an epicene head";
  EXPECT_FALSE(g_subject_attribute(f.parse("les équipes et réduite"), 3, 4)) << "a plural subject takes no « est »";
  EXPECT_FALSE(g_subject_attribute(f.parse("la taille et page"), 3, 4)) << "a noun is no attribute";
  EXPECT_TRUE(g_subject_opens(f.parse("la taille et une"), 3));
  EXPECT_FALSE(g_subject_opens(f.parse("ouvre la taille et une"), 4));
}

TEST(ObjectBeforeTest, GenderAndNumberOfTheAntecedentOfQue) {
  struct Case {
    const char* sentence;
    std::size_t auxiliary;  // token position of the form of « avoir » (0 is "<start>")
    const char* expected;
  };
  const Case cases[] = {
      {"les fichiers que vous avez", 5, ":m:p"},
      {"les fichiers de configuration que vous avez", 7, ":m:p"},    // a complement without determiner
      {"l’ adresse courriel que vous avez", 6, ":f:s"},              // a noun in apposition
      {"les mesures que le ministre du site a", 8, ":f:p"},          // a long subject
      {"les mesures que vous nous avez", 6, ":f:p"},                 // « nous » object: the verb is 2p
      {"les mesures que nous avons", 5, ":f:p"},                     // « nous » subject
      {"les mesures que vous n’ avez plus", 6, ":f:p"},              // « ne » before the auxiliary
      {"celles que vous avez", 4, ":f:p"},                           // a pronoun antecedent
      {"la liste des fichiers que vous avez", 7, ""},                // liste or fichiers: in doubt
      {"la liste de fichiers que vous avez", 7, ""},                 // a noun of quantity
      {"la liste de configuration que vous avez", 7, ":f:s"},        // a kind, not a quantity
      {"le nombre de pages que j’ ai", 7, ""},                       // the same
      {"la liste de la configuration que vous avez", 8, ":f:s"},     // both agree: no doubt
      {"les heures que j’ ai", 5, ""},                               // time: « que » is no object
      {"l’ idée que j’ ai", 5, ""},                                  // a clause after « idée »
      {"les mêmes fichiers que vous avez", 6, ""},                   // a comparison
      {"plus de pages que vous avez", 6, ""},                        // the same
      {"ce que vous avez", 4, ""},                                   // no noun before « que »
      {"les mesures de ce que vous avez", 6, ""},                    // the same, after a noun
      {"le site ou l’ adresse que vous avez", 7, ""},                // a coordination: masculine
      {"quelque chose que vous avez", 5, ""},                        // « quelque chose » is masculine
      {"les fichiers vous avez", 4, ""},                             // no « que »
      {"les mesures qu’ a", 4, ":f:p"},                              // the subject after the participle
      {"les fichiers les plus récents que vous avez", 8, ":m:p"},    // a superlative
      {"les vignettes des fichiers que vous avez", 7, ""},           // two plurals: both suggested
      {"cette lettre , je l’ ai", 6, ":f:s"},                        // « l’ » for the phrase that opens
      {"cette semaine , je l’ ai", 6, ""},                           // a noun of time
      {"si la page , je l’ ai", 7, ""},                              // the phrase does not open the sentence
      {"la lettre , le site l’ a", 7, ""},                           // a noun subject
      {"les pages , je l’ ai", 6, ""},                               // a plural phrase is not « l’ »
      {"la plupart du site , je l’ ai", 8, ""},                      // a noun of quantity
      {"ma lettre , je l’ ai", 6, ""},                               // « ma » may call someone
      {"est inférieure à la valeur que vous avez", 8, ":f:s"},       // an adjective read as a noun
      {"les fichiers inférieurs à la valeur que vous avez", 8, ""},  // a noun before it: in doubt
  };
  ParserFixture f = words();
  for (const Case& c : cases) {
    const Parser& p = f.parse(c.sentence);
    EXPECT_EQ(object_gender_number(p, static_cast<std::int64_t>(c.auxiliary)), c.expected) << c.sentence;
  }
}

TEST(LikelySubjectTest, GenderAndNumberOfTheLikelySubject) {
  struct Case {
    const char* sentence;
    std::size_t verb;  // token position of the form of « être » (0 is "<start>")
    const char* expected;
  };
  const Case cases[] = {
      {"la réunion de lundi , prévue depuis un mois , est", 11, ":f:s"},  // an aside between commas
      {"la valeur ( du index ) est", 7, ":f:s"},                          // an aside in parentheses
      {"le caractère , qui est", 5, ":m:s"},                              // « qui » after a comma
      {"la valeur de le caractère , qui est", 8, ":f:s"},                 // the head, not the complement
      {"une facture qui ne peut pas être", 7, ":f:s"},                    // « qui », a modal and « ne … pas »
      {"une facture signée ne peut pas être", 7, ":f:s"},                 // the nearest noun after a participle
      {"la route entre les deux villages , sera", 8, ":f:s"},             // not « deux » after a plural article
      {"elle ne veut pas être", 5, ":f:s"},                               // a subject pronoun
      {"ce qui est", 3, ":m:s"},                                          // « ce qui »: masculine
      {"rien ne sont", 3, ""},                                            // « rien » is singular
      {"la sous-fenêtre est", 3, ":f:s"},                                 // an unknown word: its article
      {"dans la valeur , dest est", 6, ":m:s"},                           // an unknown subject: no noun before
      {"dans la valeur , NULL sont", 6, ":m:p"},                          // a symbol: the verb's number
      {"la valeur , ____ est", 5, ":m:s"},                                // a word masked by a text rule
      {"la valeur dest est", 4, ":f:s"},                                  // a name in apposition: the noun
      {"la sous-fenêtre dest est", 4, ":f:s"},                            // after an unknown noun as well
      {"la valeur a été", 4, ":f:s"},                                     // « a » read as a noun too
      {"les pages doivent être", 4, ":f:p"},                              // « pages », both genders listed
      {"les élèves doivent être", 4, ""},                                 // other nouns of both: no guess
      {"la valeur sont", 3, ""},                                          // the verb's number must match
      {"vous soyez", 2, ""},                                              // « vous » tells no gender
      {"est", 1, ""},                                                     // nothing before
      {"la page et la plage sont", 6, ":f:p"},                            // two feminine nouns joined
      {"le point et la page sont", 6, ":m:p"},                            // a masculine one: masculine
      {"la page et la plage est", 6, ":f:s"},                             // a singular verb: the nearest
      {"où sont ranger les fichiers", 2, ":m:p"},                         // inverted after « où »
      {"où est ranger la page", 2, ":f:s"},                               // the determiner's number
      {"où sont ranger la page", 2, ""},                                  // not the verb's number
  };
  ParserFixture f = words();
  for (const Case& c : cases) {
    const Parser& p = f.parse(c.sentence);
    EXPECT_EQ(likely_subject_gender_number(p, static_cast<std::int64_t>(c.verb)), c.expected) << c.sentence;
  }
}

}  // namespace
}  // namespace elvarin::grammar::functions
