// Table markup at the start of a paragraph: what the reader takes and what it leaves to the
// rules.
#include "prose_code/table_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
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
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, table_markup(Paragraph(text))), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
