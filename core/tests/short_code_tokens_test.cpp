// Key chords and drive letters: what the reader takes, what it leaves to the words and the
// punctuation rules, and the findings that go or stay in the engine.
#include "core/short_code_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/white_space.h"
#include "core/engine.h"
#include "core/tests/isolated_engine.h"
#include "core/tests/span_texts.h"

namespace elvarin::core {
namespace {

using Cases = testing::TextCases;
using testing::span_texts;

TEST(ShortCodeTokens, TakenOrLeft) {
  const Cases cases = {
      {"Le raccourci M-- crée un argument négatif pour la commande suivante.", {"M--"}},
      {"Tapez C-x puis C-s pour enregistrer, ou M-x, selon l'éditeur.", {"C-x", "C-s", "M-x"}},
      {"La frappe du caractère de suspension (généralement ^Y, Contrôle-Y) arrête le processus.", {"Contrôle-Y"}},
      {"Le premier disque dur est C:, le deuxième D: et ainsi de suite.", {"C:"}},
      // More than one key, a word, or a capital before a colon that ends a clause.
      {"Le robot C-3PO parle, et les Meta-données sont copiées.", {}},
      {"Il faut contrôle-y avant de partir.", {}},
      {"Voici la liste A: les fichiers, puis la liste B.", {}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, short_code_tokens(text, split_white_space(text))), expected) << text;
}

class ShortCodeTokenFindings : public testing::IsolatedEngineTest {};

TEST_F(ShortCodeTokenFindings, GoneOrKept) {
  const Cases cases = {
      {"Le raccourci M-- crée un argument négatif pour la commande suivante.", {}},
      {"Le premier disque dur est C:, le deuxième D: et ainsi de suite.", {}},
      // A dash of an aside after a chord stays a finding.
      {"Appuyez sur M-x - puis tapez le nom - pour lancer une commande.",
       {"typo_tiret_incise « - »", "typo_tiret_incise « - »"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

}  // namespace
}  // namespace elvarin::core
