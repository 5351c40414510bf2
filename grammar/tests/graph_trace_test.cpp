// The GRAPH lines of the ELVA_GC_DEBUG trace, on the real rule base and lexicon. A binary
// of its own: the variable is read once per process, so it is set before any check runs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/regex.h"
#include "grammar/engine.h"
#include "grammar/rules.h"
#include "grammar/spell_lexicon.h"
#include "spell/spellchecker.h"

namespace elvarin::grammar {
namespace {

TEST(GraphTrace, DescribesTokensRulesConditionsAndDisambiguation) {
  ::setenv("ELVA_GC_DEBUG", "1", 1);
  const auto speller = spell::SpellChecker::with_dictionaries(
      "fr", spell::spellchecker::embedded_dictionary(spell::SpellingVariant::All));
  const GrammarChecker checker{Rules::load(), spell_lexicon::make(speller)};
  ::testing::internal::CaptureStderr();
  checker.parse("Il hésite et le montre enfin.", checker.option_defaults(), "CA");
  const std::string trace = ::testing::internal::GetCapturedStderr();

  // The REGEX lines come first, unchanged; then the graphs of the sentence.
  const auto first_graph = trace.find("GRAPH ");
  ASSERT_NE(first_graph, std::string::npos) << trace;
  EXPECT_EQ(trace.find("REGEX ", first_graph), std::string::npos) << trace;
  EXPECT_TRUE(trace.starts_with("REGEX ") || trace.starts_with("GRAPH ")) << trace;
  for (
      const char* expected : {
          R"(GRAPH graphe0 : 9 jeton\(s\)\n)",
          R"(GRAPH   5 « montre » WORD : >montre/:N:f:s/\* \| >montrer/[^\n]*\n)",
          R"(GRAPH intergraphe23a : [^\n]*\n)",
          R"(GRAPH règle #\d+s? : jetons 4–5 « le montre »\n)",
          R"(GRAPH   condition _g_cond_ig23a_1 \(ig23a__da_le_montre__b1_a1_1\) : vraie\n)",
          R"(GRAPH   désambiguïsation _g_da_ig23a_1 : 5 « montre » avant >montre/:N:f:s/\* \| [^\n]* ; après >montrer/[^\n]*\n)",
      }) {
    const auto re = regex::Regex::compile(expected);
    ASSERT_TRUE(re) << re.error();
    EXPECT_TRUE(re->search(trace)) << expected << "\n" << trace;
  }
  // After the disambiguation the noun reading is gone from the next graph's tokens.
  const auto after = trace.find("GRAPH intergraphe23b");
  ASSERT_NE(after, std::string::npos);
  const std::string rest = trace.substr(after);
  EXPECT_EQ(rest.find(">montre/:N:f:s"), std::string::npos) << rest;
}

}  // namespace
}  // namespace elvarin::grammar
