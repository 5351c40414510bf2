// Markup of the formula editor: lines of it and quoted pieces, against prose naming commands.
#include "prose_code/formula_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace elvarin::prose_code {
namespace {

std::vector<std::string> markup_of(std::string_view text) {
  std::vector<std::string> out;
  for (const CodeSpan& s : formula_markup(Paragraph(text))) {
    EXPECT_EQ(s.kind, CodeKind::Pattern);
    out.emplace_back(text.substr(s.start, s.end - s.start));
  }
  return out;
}

using Texts = std::vector<std::string>;

TEST(FormulaMarkup, LinesAndQuotedPieces) {
  const std::vector<std::pair<std::string_view, Texts>> cases = {
      {"left lbrace ... right rbrace", {"left lbrace ... right rbrace"}},
      {"\"Exemple supplémentaire.\" newline a+b newline \"\"c-d",
       {"\"Exemple supplémentaire.\" newline a+b newline \"\"c-d"}},
      {"nospace{e1 e2 ...}", {"nospace{e1 e2 ...}"}},
      {"%SIGMA_g^{{}+{}}lsup 3", {"%SIGMA_g^{{}+{}}lsup 3"}},
      {"Les commandes permettent de placer des indices, voir \"a csub y csup x\". Comparez \"(((a)))\", \"( "
       "stack{a#b#c})\".",
       {"\"a csub y csup x\"", "\"( stack{a#b#c})\""}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(markup_of(text), expected) << text;
}

TEST(FormulaMarkup, ProseStays) {
  const std::string_view cases[] = {
      // Prose naming a command: its words are left to the checks, unquoted commands too.
      "Insère une nouvelle ligne dans le document. Vous pouvez également saisir newline dans la fenêtre.",
      "Comparez \"(((a)))\" et \"(a over b)\" pour voir la différence.",  // no command of the markup
      "Le bloc stacked et le mot newlines ne sont pas des commandes.",
      "left right over",
      "",
  };
  for (std::string_view text : cases) EXPECT_EQ(markup_of(text), Texts{}) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
