// Operations glued between names of code: taken whole, French words joined by a sign left, and
// the elision finding that goes or stays in the engine.
#include "core/glued_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/white_space.h"
#include "core/tests/isolated_engine.h"
#include "core/tests/span_texts.h"

namespace elvarin::core {
namespace {

std::vector<std::string> taken(std::string_view p) {
  return testing::span_texts(p, glued_operations(p, split_white_space(p)));
}

TEST(GluedOperations, TakenOrLeft) {
  const testing::TextCases cases = {
      {"Le contenu au-delà de offset+len est déplacé.", {"offset+len"}},
      {"Il lit la case de idx*size+1, puis la suivante.", {"idx*size+1"}},
      {"Le reste vaut n%m.", {"n%m"}},
      // French words, a number first, a lone sign, another sign or one name: left.
      {"La taille de entrée+sortie ne change pas.", {}},
      {"Il faut 2+2 octets.", {}},
      {"Le langage c++ est compilé.", {}},
      {"Le fichier entree/sortie est lu.", {}},
      {"Un code a-b est refusé.", {}},
      {"Le total offset+ est faux.", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(taken(text), expected) << text;
}

class GluedOperationFindings : public testing::IsolatedEngineTest {};

bool flags(const Engine& engine, std::string_view text, std::string_view words) {
  const std::string marked = "« " + std::string(words) + " »";
  const std::vector<std::string> found = testing::rule_findings(engine, text);
  return std::any_of(found.begin(), found.end(), [&](const std::string& f) { return f.ends_with(marked); });
}

TEST_F(GluedOperationFindings, GoneOrKept) {
  EXPECT_FALSE(flags(engine(), "Le tampon est vidé au-delà de offset+len et la taille diminue.", "de offset"));
  EXPECT_TRUE(flags(engine(), "La taille de entrée+sortie ne change pas.", "de entrée"));
  EXPECT_TRUE(flags(engine(), "Le tampon est vidé au-delà de offset et la taille diminue.", "de offset"));
}

}  // namespace
}  // namespace elvarin::core
