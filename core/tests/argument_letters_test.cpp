// Lone letters naming the arguments of a documented function: taken as names only beside a
// call written with its parentheses, so that a lost apostrophe elsewhere stays a finding.
#include "core/argument_letters.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/engine.h"
#include "core/tests/isolated_engine.h"

namespace elvarin::core {
namespace {

std::vector<std::string> letters(std::string_view p) {
  spell::tokenizer::Tokenizer tokenizer("fr");
  const auto tokens = tokenizer.gen_tokens(p, false);
  const std::vector<CodeSpan> found = find_code_spans(p, tokens, [](std::string_view) { return true; });
  std::vector<std::string> out;
  for (const CodeSpan& s : argument_letters(p, found)) out.emplace_back(p.substr(s.start, s.end - s.start));
  return out;
}

TEST(ArgumentLetters, NamesBesideACall) {
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases = {
      {"isascii() vérifie si c est un caractère ASCII.", {"c"}},
      {"La fonction strspn() lit le début de s, puis (d).", {"s", "d"}},
      {"Si c est une lettre, toupper() la renvoie en capitale.", {"c"}},
      // Letters that are French words, and letters French does not elide, stay.
      {"Ici f() renvoie y et a une valeur x.", {}},
      // No call: a manual page reference, or none at all.
      {"Voir dup(2) : si c est fermé, rien ne change.", {}},
      {"Pour lui, c est fini et j ai compris.", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(letters(text), expected) << text;
}

class ArgumentLettersInProse : public testing::IsolatedEngineTest {};

TEST_F(ArgumentLettersInProse, ApostropheFindings) {
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases = {
      {"isascii() vérifie si c est un caractère ASCII.", {}},
      {"La fonction strspn() renvoie la longueur du début de s constitué de ces octets.", {}},
      {"Pour lui, c est fini.", {"typo_apostrophe_manquante_prudence2 « c  »"}},
      {"Voir dup(2) : si c est fermé, rien ne change.", {"typo_apostrophe_manquante_prudence2 « c  »"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

}  // namespace
}  // namespace elvarin::core
