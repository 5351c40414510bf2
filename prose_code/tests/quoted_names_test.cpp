// Quoted names of code values that French lacks, against French words and names in quotes.
#include "prose_code/quoted_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace elvarin::prose_code {
namespace {

// The words this small lexicon knows stand for the French dictionary.
const std::set<std::string, std::less<>> kFrench = {"Titre", "Bar", "Oui", "Non", "OU", "Nom", "NOM", "Standard", "de"};

bool name(std::string_view inner) {
  const KnownWord known = [](std::string_view w) { return kFrench.contains(w); };
  return foreign_code_name(inner, known);
}

TEST(QuotedNames, CapitalisedWordsAndKeywordsFrenchLacks) {
  const std::string_view cases[] = {
      "Donut", "Column", "Server", "Margin-Top", "Calc", "Sql", "DESC", "MACOSX", "DOUBLE PRECISION", "XMIX", "HTML...",
      "Dim.",  // an abbreviation the program writes, with its dot
  };
  for (std::string_view inner : cases) EXPECT_TRUE(name(inner)) << inner;
}

TEST(QuotedNames, FrenchAndOtherTextStayInQuotes) {
  const std::string_view cases[] = {
      "Titre",        // a French word
      "Bar",          // French too, unless it stands in a list of code values
      "OU",           // French in capitals
      "LibreOffice",  // two capitalised parts: a product or a style name
      "MOt",          // mixed case: a typing fault shown as example
      "Impress Remote",
      "Datatype is not supported",  // words in lower case after the first: a title or a message
      "Nom de champ",
      "mot",  // French, lower case
      "",
      "-",
      "A",             // no name
      "NOM DE CHAMP",  // one word in capitals that French has makes the rest French
      "GPL",
      "IS NULL",  // capitals too short to tell a keyword from an acronym
      "Défaut",   // not ASCII: a French word the lexicon lacks
  };
  for (std::string_view inner : cases) EXPECT_FALSE(name(inner)) << inner;
}

TEST(QuotedNames, ShortAcronyms) {
  const std::pair<std::string_view, bool> cases[] = {
      {"GPL", true}, {"XY", true}, {"DESC", false}, {"A", false}, {"Gpl", false}, {"G-P", false}, {"", false},
  };
  for (const auto& [inner, acronym] : cases) EXPECT_EQ(short_acronym(inner), acronym) << inner;
}

}  // namespace
}  // namespace elvarin::prose_code
