// Signs named in prose and rows of program output through the whole engine: the findings that
// go.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/engine.h"
#include "prose_code/output_tables.h"
#include "core/tests/isolated_engine.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::core {
namespace {

// The whole engine: the typography and number rules stay off these signs and cells, and keep
// their findings on the prose around them and on the holes of the text.
class SignsAndTables : public testing::IsolatedEngineTest {};

TEST_F(SignsAndTables, FindingsKeptOrGone) {
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases = {
      {"Les caractères |, &, ;, <, > doivent être protégés.", {}},
      {"Un { ou un , peuvent être protégés par une barre.", {}},
      {"Il est lancé par les commandes internes . ou source.", {}},
      {"Le point . remplace n’importe quel caractère.", {}},
      {"4K... 8K- : 704 704 0.2%", {}},
      {"054 44 2C , 154 108 6C l 055 45 2D - 155 109 6D m", {}},
      {"La forme $'chaîne' est lue comme $\"chaîne\".", {}},
      {"Le fichier va dans le répertoire . Les autres restent.", {"typo_espace_avant_point « . »"}},
      {"Il part demain . ou pas.", {"typo_espace_avant_point « . »"}},
      {"Les tailles sont 512, 1024, 2048, 4096, 8192 ou 16384 octets.", {"num_grand_nombre_soudé « 16384 »"}},
      {"Il a dit \"bonjour\" en entrant.",
       {"typo_guillemets_typographiques_doubles_ouvrants « \" »",
        "typo_guillemets_typographiques_doubles_fermants « \" »"}},
  };
  for (const auto& [text, expected] : cases) {
    std::vector<std::string> got = testing::rule_findings(engine(), text);
    // The finding's text of a space before a sign holds the space: compare without it.
    for (std::string& f : got)
      if (const std::size_t q = f.find("«  "); q != std::string::npos) f.erase(q + 2, 1);
    EXPECT_EQ(got, expected) << text;
  }
}

}  // namespace
}  // namespace elvarin::core
