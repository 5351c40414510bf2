// The ellipsis of a synopsis line: taken after a command and its operands, left in prose.
#include "prose_code/synopsis_ellipses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/white_space.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

std::vector<std::string> taken(std::string_view p) { return testing::span_texts(p, synopsis_ellipses(Paragraph(p))); }

TEST(SynopsisEllipses, TakenOrLeft) {
  const testing::TextCases cases = {
      {"tarcat fichiers ...", {"..."}},
      {"nom numéro alias ...", {"..."}},
      {"xfrob get_state chemin ... Afficher l'état des fichiers donnés.", {"..."}},
      {"xfrob set_state [ -p mode ] état chemin ... Écrire l'état.", {"..."}},
      // Prose: a function word, a mark of the sentence, a capital first, words after it.
      {"et ainsi de suite ...", {}},
      {"voir plus bas ...", {}},
      {"Il attend, puis ... rien.", {}},
      {"attendez, puis ...", {}},
      {"tarcat fichiers ... puis quitter", {}},
      {"Fixer la taille à 100, 200, ... 900 ko.", {}},
      // Glued to the operand, or a fourth dot: no ellipsis alone.
      {"tarcat fichiers...", {}},
      {"tarcat fichiers ....", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(taken(text), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
