#include "common/sentences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace elvarin::sentences {
namespace {

using Spans = std::vector<Span>;

struct Case {
  std::string_view text;
  Spans spans;
};

// The grammar's sentences: after final signs before a capital, and after « : » and « ; ».
TEST(Sentences, BeforeCapital) {
  const Case cases[] = {
      {"", {{0, 0}}},
      {"Bonjour.", {{0, 8}}},
      {"Fin. début", {{0, 11}}},
      {"Fin. Début", {{0, 5}, {5, 11}}},
      {"Il pleut : il vente", {{0, 11}, {11, 19}}},
      {"Quoi ?! Non… Oui", {{0, 8}, {8, 15}, {15, 18}}},
      // A closing quote before the spaces, an opening one and a dash after them.
      {"Il dit « non. » « Éh bien", {{0, 17}, {17, 29}}},
      {"Fin.\u00A0— Alors", {{0, 6}, {6, 15}}},
      {"Fin.Début", {{0, 10}}},
      {"a; b;c", {{0, 3}, {3, 6}}},
      // A tab, a form feed, a vertical tab, a line separator or a next-line after the final
      // sign parts sentences as a space does; without a final sign, or before a small letter,
      // it does not.
      {"Fin.\tDébut", {{0, 5}, {5, 11}}},
      {"Fin.\fDébut", {{0, 5}, {5, 11}}},
      {"Fin.\vDébut", {{0, 5}, {5, 11}}},
      {"Fin.\u2028Début", {{0, 7}, {7, 13}}},
      {"Fin.\u0085Début", {{0, 6}, {6, 12}}},
      {"Fin ?\t\t« Début", {{0, 7}, {7, 16}}},
      {"Fin\tDébut", {{0, 10}}},
      {"Fin.\tdébut", {{0, 11}}},
      // Dialogue: « ? » before a closing quote and a verb in lower case ends nothing.
      {"« Tu viens\u00A0? » demanda-t-il. Il part.", {{0, 32}, {32, 40}}},
      {"Fin.", {{0, 4}}},
      {"Fin. ", {{0, 5}}},
      // An ill-formed byte is no sign, no space and no capital.
      {"Fin. \xFF Début", {{0, 13}}},
      {"Fin.\xFF Début", {{0, 12}}},
  };
  for (const Case& c : cases) EXPECT_EQ(split(c.text, Cut::BeforeCapital), c.spans) << c.text;
}

// The style notes' sentences: a final sign and its closing signs before white space.
TEST(Sentences, AtFinalSign) {
  const Case cases[] = {
      {"", {}},
      {"   ", {}},
      {"Il mesure 3.5 mètres. Puis il part.", {{0, 22}, {22, 36}}},
      {"Il part (enfin.) Puis il revient.", {{0, 16}, {16, 33}}},
      {"Non ! » Il part.", {{0, 5}, {5, 17}}},
      {"Fin…", {{0, 6}}},
      {"Fin.   ", {{0, 4}}},
      {"etc., et M.Dupont", {{0, 17}}},
      {"Fin. début", {{0, 4}, {4, 11}}},
      {"Fin !\u00A0»", {{0, 5}, {5, 9}}},
      {"Il dit : oui", {{0, 12}}},
  };
  for (const Case& c : cases) EXPECT_EQ(split(c.text, Cut::AtFinalSign), c.spans) << c.text;
}

// The next end from inside a text: the signs and spaces it takes in, found from any
// character start before them.
TEST(Sentences, NextEndFromAPosition) {
  const std::string text = "Un. Deux ?! Trois : quatre";
  EXPECT_EQ(next_end(text, 0, Cut::BeforeCapital), (Span{2, 4}));
  EXPECT_EQ(next_end(text, 4, Cut::BeforeCapital), (Span{9, 12}));
  EXPECT_EQ(next_end(text, 10, Cut::BeforeCapital), (Span{10, 12}));  // from the second sign
  EXPECT_EQ(next_end(text, 12, Cut::BeforeCapital), (Span{18, 20}));
  EXPECT_EQ(next_end(text, 20, Cut::BeforeCapital), std::nullopt);
  EXPECT_EQ(next_end(text, 0, Cut::AtFinalSign), (Span{2, 3}));
  EXPECT_EQ(next_end(text, 4, Cut::AtFinalSign), (Span{9, 11}));
  EXPECT_EQ(next_end(text, 11, Cut::AtFinalSign), std::nullopt);
}

TEST(Sentences, StartsSentence) {
  const struct {
    std::string_view before;
    bool starts;
  } cases[] = {
      {"", true},        {"   ", true},       {"Fin. ", true},  {"Fin !", true},      {"Fin ?\t", true},
      {"Fin… ", true},   {"Il dit : ", true}, {"« ", true},     {"\"", true},         {"“", true},
      {"— ", true},      {"– ", true},        {"Le ", false},   {"Le chat, ", false}, {"(", false},
      {"Fin ; ", false}, {"»", false},        {"\xFF ", false}, {"3.5 ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(starts_sentence(c.before), c.starts) << c.before;
}

}  // namespace
}  // namespace elvarin::sentences
