// Signs named in prose and rows of program output: what the two readers take as code, what
// they leave to the typography and number rules, and the findings that go in the whole engine.
#include "core/listed_signs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/engine.h"
#include "core/output_tables.h"
#include "core/tests/isolated_engine.h"
#include "core/tests/span_texts.h"

namespace elvarin::core {
namespace {

using Cases = testing::TextCases;
using testing::span_texts;

TEST(ListedSigns, NamedOrLeft) {
  const Cases cases = {
      {"Les caractères |, &, ;, <, > et ( doivent être protégés.", {"|", "&", ";", "<", ">"}},
      {"Évitez les signes *, ?, [, ] dans les noms.", {"*", "?", "[", "]"}},
      {"Un { ou un , peuvent être protégés par une barre.", {","}},
      {"Lancez-le avec les commandes internes . ou source pour le charger.", {"."}},
      {"Le répertoire parent se nomme .. tandis que . désigne le répertoire courant.", {"."}},
      {"Le point . remplace n’importe quel caractère.", {"."}},
      {"Si l’option est active, . reprend les captures.", {"."}},
      // Holes of the extraction: a dot before a capital ends the sentence, and so it may before
      // another word when nothing else names it; commas without a sign are the list's own.
      {"Le fichier va dans le répertoire . Les autres restent.", {}},
      {"Elle est définie par . calcule aussi la suite.", {}},
      {"Il est placé au point . spécifie ensuite l’angle.", {}},
      {"Il part demain . ou pas.", {}},
      {"Les scripts , , et sont lus dans cet ordre.", {}},
      {"Les valeurs a, b, c, d sont lues.", {}},
      {"Il le dit , et , ensuite , il part.", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(span_texts(text, listed_signs(text)), expected) << text;
}

TEST(OutputTables, CellsOrProse) {
  const Cases cases = {
      {"4K... 8K- : 704 704 0.2%", {"4K...", "8K-", ":", "704", "704", "0.2%"}},
      {"054 44 2C , 154 108 6C l", {"054", "44", "2C", ",", "154", "108", "6C", "l"}},
      {"11100010 10001001 = 0xe2 0x89", {"11100010", "10001001", "=", "0xe2", "0x89"}},
      {"241 161 A1 ¡ POINT D'EXCLAMATION INVERSÉ 242 162", {"241", "161", "A1", "¡", "242", "162"}},
      // A run of bare numbers inside prose: a table the extraction joined to its sentence.
      {"Les tailles -1 1200k 500k 914704 -2 2000k 877703 du corpus.",
       {"-1", "1200k", "500k", "914704", "-2", "2000k", "877703"}},
      // Numbers of prose: listed with commas, or a few among words.
      {"Les tailles sont 512, 1024, 2048, 4096, 8192 ou 16384 octets.", {}},
      {"Entre 1990 et 2005, 12000 paquets ont été ajoutés en 3 ans.", {}},
      {"La version 2.6.32 corrige 4 bogues, 3 fuites et 12 plantages.", {}},
      {"Les pages 128 129 et 389 391 en parlent.", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(span_texts(text, output_table_cells(text)), expected) << text;
}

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
