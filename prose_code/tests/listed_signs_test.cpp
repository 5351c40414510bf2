// Signs named in prose and rows of program output: what the two readers take as code and what
// they leave to the typography and number rules.
#include "prose_code/listed_signs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "prose_code/output_tables.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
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
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, listed_signs(Paragraph(text))), expected) << text;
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
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, output_table_cells(Paragraph(text))), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
