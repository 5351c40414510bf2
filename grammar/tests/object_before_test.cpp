#include "grammar/functions/object_before.h"

#include <gtest/gtest.h>

#include <string>

#include "grammar/tests/helper_fixture.h"

namespace elvarin::grammar::functions {
namespace {

using testing::ParserFixture;

ParserFixture words() {
  return ParserFixture({
      {"la", {">le/:G:D:f:s/*", ">le/:G:Oo:O3:f:s/*"}},
      {"le", {">le/:G:D:m:s/*"}},
      {"les", {">le/:G:D:e:p/*"}},
      {"l’", {">le/:G:D:e:s/*"}},
      {"ce", {">ce/:G:D:m:s/*", ">ce/:G:Od:m:s/*"}},
      {"de", {">de/:G:R/*", ">du/:G:D:e:i/*"}},
      {"des", {">un/:G:D:e:p/*"}},
      {"du", {">du/:G:D:m:s/*"}},
      {"que", {">que/:G:Or/*", ">que/:G:Cs/*"}},
      {"j’", {">je/:G:Os:O1:e:s/*"}},
      {"vous", {">vous/:G:Os:O2:e:p/*"}},
      {"nous", {">nous/:G:Os:O1:e:p/*"}},
      {"ne", {">ne/:G:X/*"}},
      {"n’", {">ne/:G:X/*"}},
      {"plus", {">plus/:W/*"}},
      {"ai", {">avoir/:V0a:Ip:1s/*"}},
      {"a", {">avoir/:V0a:Ip:3s/*"}},
      {"avez", {">avoir/:V0a:Ip:2p/*"}},
      {"avons", {">avoir/:V0a:Ip:1p/*"}},
      {"fichiers", {">fichier/:N:m:p/*"}},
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
      {"celles", {">celui/:G:Od:f:p/*"}},
      {"mêmes", {">même/:A:e:p/*"}},
      {"idée", {">idée/:N:f:s/*"}},
      {"ou", {">ou/:G:Cc/*"}},
      {"quelque", {">quelque/:G:D:e:s/*"}},
      {"chose", {">chose/:N:f:s/*"}},
  });
}

TEST(ObjectBeforeTest, GenderAndNumberOfTheAntecedentOfQue) {
  struct Case {
    const char* sentence;
    std::size_t auxiliary;  // token position of the form of « avoir » (0 is "<start>")
    const char* expected;
  };
  const Case cases[] = {
      {"les fichiers que vous avez", 5, ":m:p"},
      {"les fichiers de configuration que vous avez", 7, ":m:p"},  // a complement without determiner
      {"l’ adresse courriel que vous avez", 6, ":f:s"},            // a noun in apposition
      {"les mesures que le ministre du site a", 8, ":f:p"},        // a long subject
      {"les mesures que vous nous avez", 6, ":f:p"},               // « nous » object: the verb is 2p
      {"les mesures que nous avons", 5, ":f:p"},                   // « nous » subject
      {"les mesures que vous n’ avez plus", 6, ":f:p"},            // « ne » before the auxiliary
      {"celles que vous avez", 4, ":f:p"},                         // a pronoun antecedent
      {"la liste des fichiers que vous avez", 7, ""},              // liste or fichiers: in doubt
      {"la liste de fichiers que vous avez", 7, ""},               // a noun of quantity
      {"la liste de configuration que vous avez", 7, ":f:s"},      // a kind, not a quantity
      {"le nombre de pages que j’ ai", 7, ""},                     // the same
      {"la liste de la configuration que vous avez", 8, ":f:s"},   // both agree: no doubt
      {"les heures que j’ ai", 5, ""},                             // time: « que » is no object
      {"l’ idée que j’ ai", 5, ""},                                // a clause after « idée »
      {"les mêmes fichiers que vous avez", 6, ""},                 // a comparison
      {"plus de pages que vous avez", 6, ""},                      // the same
      {"ce que vous avez", 4, ""},                                 // no noun before « que »
      {"les mesures de ce que vous avez", 6, ""},                  // the same, after a noun
      {"le site ou l’ adresse que vous avez", 7, ""},              // a coordination: masculine
      {"quelque chose que vous avez", 5, ""},                      // « quelque chose » is masculine
      {"les fichiers vous avez", 4, ""},                           // no « que »
  };
  ParserFixture f = words();
  for (const Case& c : cases) {
    const Parser& p = f.parse(c.sentence);
    EXPECT_EQ(object_gender_number(p, static_cast<std::int64_t>(c.auxiliary)), c.expected) << c.sentence;
  }
}

}  // namespace
}  // namespace elvarin::grammar::functions
