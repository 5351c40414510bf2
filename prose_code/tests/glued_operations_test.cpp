// Operations glued between names of code: taken whole, French words joined by a sign left.
#include "prose_code/glued_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/white_space.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

std::vector<std::string> taken(std::string_view p) { return testing::span_texts(p, glued_operations(Paragraph(p))); }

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

}  // namespace
}  // namespace elvarin::prose_code
