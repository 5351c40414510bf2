// Dots glued inside code, against the dots of prose.
#include "prose_code/glued_dots.h"

#include <gtest/gtest.h>

#include <vector>

namespace elvarin::prose_code {
namespace {

std::vector<std::size_t> dots_of(std::string_view text) {
  std::vector<std::size_t> out;
  for (const CodeSpan& s : glued_dots(Paragraph(text))) {
    EXPECT_EQ(text.substr(s.start, s.end - s.start), "...") << text;
    EXPECT_EQ(s.kind, CodeKind::Pattern);
    out.push_back(s.start);
  }
  return out;
}

TEST(GluedDots, DotsInsideCode) {
  const std::pair<std::string_view, std::vector<std::size_t>> cases[] = {
      {"pas de partie =... ici", {15}},
      {"la forme urn:ietf:... pour", {18}},
      {"la séquence (33[...m) à la fin", {17}},
      {"le code [...m final", {9}},
      {"x=... et y=...", {2, 11}},
      {"x=.... y=...", {9}},                                        // after a run of four
      {"Un motif peut utiliser *, ? et [...] comme joker.", {32}},  // a class named after signs
      {"les jokers * ou [...] pour", {17}},
      {"les signes *, ?, [...] et les autres", {18}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(dots_of(text), expected) << text;
}

TEST(GluedDots, DotsOfProseStay) {
  const std::string_view cases[] = {
      "Le texte cité [...] reprend plus loin.",  // the cut of a quotation
      "Résultat :... rien du tout.",             // a colon of the sentence
      "Voici:... la suite",                      // one colon
      "le site http://exemple:... ouvert",       // signs between the colons
      "Il a dit : ... et puis rien.",
      "la forme urn:ietf:.... et la suite",        // four dots
      "Il a dit oui et [...] puis il est parti.",  // a cut after a word
      "(voir plus haut) et [...] la suite",
      "Qui viendra ? Et [...] pourquoi",
      "la fin. et [...] encore",
      "=....",
      "...",
      "",
  };
  for (std::string_view text : cases) EXPECT_TRUE(dots_of(text).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
