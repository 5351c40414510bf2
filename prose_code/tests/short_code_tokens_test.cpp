// Key chords and drive letters: what the reader takes and what it leaves to the words and the
// punctuation rules.
#include "prose_code/short_code_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/white_space.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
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
    EXPECT_EQ(span_texts(text, short_code_tokens(Paragraph(text))), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
