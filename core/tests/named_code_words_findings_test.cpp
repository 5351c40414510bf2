// Code announced by a naming noun through the whole engine: the findings that go or stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/white_space.h"
#include "core/engine.h"
#include "core/tests/isolated_engine.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::core {
namespace {

class NamedCodeWordFindings : public testing::IsolatedEngineTest {};

bool flags(const std::vector<std::string>& findings, std::string_view word) {
  const std::string marked = "« " + std::string(word) + " »";
  return std::any_of(findings.begin(), findings.end(), [&](const std::string& f) { return f.ends_with(marked); });
}

// A paragraph and the word whose finding goes (first list) or stays (second list).
TEST_F(NamedCodeWordFindings, GoneOrKept) {
  const std::vector<std::pair<std::string_view, std::string_view>> gone = {
      {"Cette fonction convertit les entiers long C en octets.", "long"},
      {"L'exception inexact est levée lorsque le résultat a dû être arrondi.", "inexact"},
      {"La commande interne local ne peut être utilisée que dans une fonction.", "local"},
      {"Afficher le fichier issue en cours sur le terminal.", "issue"},
  };
  for (const auto& [text, word] : gone) EXPECT_FALSE(flags(testing::rule_findings(engine(), text), word)) << text;
  const std::vector<std::pair<std::string_view, std::string_view>> kept = {
      {"Les entiers long sont rares dans ce programme.", "long"},
      {"Une exception levé par la fonction interrompt le calcul.", "levé"},
      {"Les options suivante sont acceptées par le programme.", "suivante"},
      {"Un fichier issue du serveur est copié.", "issue"},
  };
  for (const auto& [text, word] : kept) EXPECT_TRUE(flags(testing::rule_findings(engine(), text), word)) << text;
}

}  // namespace
}  // namespace elvarin::core
