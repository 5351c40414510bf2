// Table markup at the start of a paragraph: what the reader takes, what it leaves to the rules,
// and the findings that go or stay in the whole engine.
#include "core/table_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine.h"
#include "core/tests/isolated_engine.h"
#include "core/tests/span_texts.h"

namespace elvarin::core {
namespace {

using Cases = testing::TextCases;
using testing::span_texts;

TEST(TableMarkup, TakenOrLeft) {
  const Cases cases = {
      {"tab(:); c s s lb2 l2 l. Attributs rta_type:Type de valeur:Description", {"tab(:); c s s lb2 l2 l.", ":", ":"}},
      {"l c c l ____ lB c c l. Signal Norme Action SIGCLD - Ign Synonyme pour SIGCHLD",
       {"l c c l ____ lB c c l.", "-"}},
      {"tab(:) allbox; c s l lx. Lecture:POLLIN:T{ Arrivée de données. T}",
       {"tab(:) allbox; c s l lx.", ":", ":", "T{", "T}"}},
      // Prose, and a format that does not open the paragraph: left to the rules.
      {"La commande l s. Elle liste les fichiers - sauf les cachés.", {}},
      {"Le tableau suit : c s s l. Les colonnes - trois - sont alignées.", {}},
      {"Voici la liste : a, b et c.", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(span_texts(text, table_markup(text)), expected) << text;
}

class TableMarkupFindings : public testing::IsolatedEngineTest {};

TEST_F(TableMarkupFindings, GoneOrKept) {
  const Cases cases = {
      {"l c c l ____ lB c c l. Signal Norme Action SIGCLD - Ign Synonyme pour SIGCHLD", {}},
      {"tab(:); c s s lb2 l2 l. Attributs rta_type:Type de valeur:Description", {}},
      {"Le paquet est prêt - il reste à le publier.", {"typo_tiret_incise « - »"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

}  // namespace
}  // namespace elvarin::core
