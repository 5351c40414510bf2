// The ellipsis of a synopsis line: taken after a command and its operands, left in prose, and
// the typography finding that goes or stays in the engine.
#include "core/synopsis_ellipses.h"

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
  return testing::span_texts(p, synopsis_ellipses(p, split_white_space(p)));
}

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

class SynopsisEllipsisFindings : public testing::IsolatedEngineTest {};

bool flags_ellipsis(std::string_view text, const Engine& engine) {
  const std::vector<std::string> found = testing::rule_findings(engine, text);
  return std::any_of(found.begin(), found.end(), [](const std::string& f) { return f.ends_with("« ... »"); });
}

TEST_F(SynopsisEllipsisFindings, GoneOrKept) {
  EXPECT_FALSE(flags_ellipsis("tarcat fichiers ...", engine()));
  EXPECT_FALSE(flags_ellipsis("xfrob get_state chemin ... Afficher l'état des fichiers donnés.", engine()));
  EXPECT_TRUE(flags_ellipsis("Il attend, puis ... rien.", engine()));
  EXPECT_TRUE(flags_ellipsis("Fixer la taille à 100, 200, ... 900 ko.", engine()));
}

}  // namespace
}  // namespace elvarin::core
