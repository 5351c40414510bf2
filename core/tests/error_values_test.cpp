// Error values of a spreadsheet's cells written in prose, against exclamations and questions.
#include "core/error_values.h"

#include <gtest/gtest.h>

#include "core/tests/span_texts.h"

namespace elvarin::core {
namespace {

using testing::span_texts;
using testing::TextCases;

TEST(ErrorValues, ValuesOfCellsAreCode) {
  const TextCases cases = {
      {"la fonction renvoie l'erreur #NUM!.", {"#NUM!"}},
      {"Calc affiche #NOM?. Corrigez le nom.", {"#NOM?"}},
      {"une division par zéro donne #DIV/0! dans la cellule", {"#DIV/0!"}},
      {"La recherche renvoie #N/A.", {"#N/A"}},
      {"(#REF!, #VALEUR! ou #NULL!)", {"#REF!", "#VALEUR!", "#NULL!"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(span_texts(text, error_values(text)), expected) << text;
}

TEST(ErrorValues, ProseStays) {
  const std::string_view cases[] = {
      "Quelle surprise!.",                // an exclamation
      "Vraiment?.",                       // a question
      "le canal #Montréal! est ouvert",   // a channel name in mixed case
      "le numéro #12! est gagnant",       // a number
      "les signes # et ! sont réservés",  // signs named apart
      "l'erreur #VALEUR ! survient",      // the sign apart: the checker reads it as a word and a sign
      "le code C#!",                      // no sign before the letters
      "#N/Aussi",                         // a longer word
  };
  for (std::string_view text : cases) EXPECT_TRUE(error_values(text).empty()) << text;
}

}  // namespace
}  // namespace elvarin::core
