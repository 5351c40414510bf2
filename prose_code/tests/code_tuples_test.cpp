// Tuples of code names joined by bare commas, against lists of words missing their spaces.
#include "prose_code/code_tuples.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace elvarin::prose_code {
namespace {

// A small lexicon: the French words of the cases.
bool known(std::string_view w) {
  constexpr auto kWords = std::to_array<std::string_view>(
      {"mois", "jour", "heure", "minute", "seconde", "rate", "points", "pommes", "poires", "prunes", "rouge", "vert"});
  return std::find(kWords.begin(), kWords.end(), w) != kWords.end();
}

std::vector<std::string> tuples_of(std::string_view text) {
  std::vector<std::string> out;
  for (const CodeSpan& s : code_tuples(Paragraph(text, known))) {
    EXPECT_EQ(s.kind, CodeKind::Identifier) << text;
    out.push_back(std::string(text.substr(s.start, s.end - s.start)));
  }
  return out;
}

using Tuples = std::vector<std::string>;

TEST(CodeTuples, NamesJoinedByBareCommas) {
  const std::pair<std::string_view, Tuples> cases[] = {
      {"fmin,fmax,rate,points", {"fmin,fmax,rate,points"}},
      {"  fmin,fmax,rate  ", {"fmin,fmax,rate"}},
      {"une date entiere (annee,mois,jour,heure,minute,seconde) ou une date partielle (annee,mois,jour).",
       {"annee,mois,jour,heure,minute,seconde", "annee,mois,jour"}},
      {"les bornes (x_min,x_max,n2) du tracé", {"x_min,x_max,n2"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(tuples_of(text), expected) << text;
}

TEST(CodeTuples, WordsMissingTheirSpacesStay) {
  const std::string_view cases[] = {
      "Regardez (pommes,poires,prunes) avant de partir.",   // every word known
      "Indiquez la date (année,mois,jour) dans le champ.",  // French letters
      "Il y avait des pommes,fmin,prunes et bananes.",      // inside a sentence
      "(voir fmin,fmax,rate)",                              // a word before it
      "fmin,fmax",                                          // two names
      "fmin,,fmax,rate",                                    // an empty name
      "(fmin, fmax, rate)",                                 // spaces: prose's commas
      "(1,2,3)",
      "",
  };
  for (std::string_view text : cases) EXPECT_TRUE(tuples_of(text).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
