/*
 * Pins the text that diagnostics_to_json and options_text produce. The JSON tests compare the
 * whole output, so key order, indentation and escapes all count. The options tests only compare
 * texts with one another: equal options must give equal texts and any changed field a different
 * one, since analyses are shared between calls on the strength of that text.
 */
#include "core/types.h"

#include <gtest/gtest.h>

namespace elvarin::core {
namespace {

// The span is 6 bytes but 5 characters long, so swapped byte and character fields would show. The
// url and register stay unset and must come out as null.
Diagnostic spelling_finding() {
  Diagnostic d;
  d.start = 3;
  d.end = 9;
  d.start_char = 3;
  d.end_char = 8;
  d.category = Category::Spelling;
  d.severity = Severity::Error;
  d.rule_id = "spell";
  d.message = "Mot inconnu : « élevé »";
  d.explanation = "Ce mot n’est pas dans le dictionnaire.";
  d.suggestions = {"élève", ""};
  d.text = "éleve\t";
  return d;
}

TEST(DiagnosticsJson, EmptyListIsTwoCharacters) { EXPECT_EQ(diagnostics_to_json({}), "[]"); }

TEST(DiagnosticsJson, ByteForByteLayout) {
  Diagnostic regional;
  regional.category = Category::Regional;
  regional.severity = Severity::Suggestion;
  regional.rule_id = "qc_lexique";
  regional.message = "«\u00a0x\u00a0»";
  regional.url = "https://exemple.ca/\"a\"\\b";
  regional.register_ = Register::Anglicism;
  regional.text = std::string("a\x01", 2);
  const Diagnostic list[] = {spelling_finding(), regional};
  const std::string expected = R"([
  {
    "start": 3,
    "end": 9,
    "start_char": 3,
    "end_char": 8,
    "category": "Spelling",
    "severity": "Error",
    "rule_id": "spell",
    "message": "Mot inconnu : « élevé »",
    "explanation": "Ce mot n’est pas dans le dictionnaire.",
    "url": null,
    "suggestions": [
      "élève",
      ""
    ],
    "register": null,
    "text": "éleve\t"
  },
  {
    "start": 0,
    "end": 0,
    "start_char": 0,
    "end_char": 0,
    "category": "Regional",
    "severity": "Suggestion",
    "rule_id": "qc_lexique",
    "message": "«NBSPxNBSP»",
    "explanation": null,
    "url": "https://exemple.ca/\"a\"\\b",
    "suggestions": [],
    "register": "Anglicism",
    "text": "a\u0001"
  }
])";
  std::string with_nbsp = expected;
  for (std::size_t at; (at = with_nbsp.find("NBSP")) != std::string::npos;) with_nbsp.replace(at, 4, "\u00a0");
  EXPECT_EQ(diagnostics_to_json(list), with_nbsp);
}

TEST(OptionsText, CanonicalAndSensitiveToEveryField) {
  AnalysisOptions a, b;
  EXPECT_EQ(options_text(a), options_text(b));
  b.rule_options["neg"] = true;
  EXPECT_NE(options_text(a), options_text(b));
  a.rule_options["neg"] = false;
  EXPECT_NE(options_text(a), options_text(b));

  // Insertion order must not reach the text.
  AnalysisOptions c, d;
  c.rule_options["b"] = true;
  c.rule_options["a"] = false;
  d.rule_options["a"] = false;
  d.rule_options["b"] = true;
  EXPECT_EQ(options_text(c), options_text(d));

  const auto base = options_text(AnalysisOptions{});
  AnalysisOptions e;
  e.long_sentence_words = 41;
  EXPECT_NE(options_text(e), base);
  e = {};
  e.variant = SpellingVariant::Classic;
  EXPECT_NE(options_text(e), base);
  e = {};
  e.check_style = false;
  EXPECT_NE(options_text(e), base);
  // A key holding a quote cannot imitate two keys.
  AnalysisOptions f, g;
  // Unescaped, this single key would print as "a": true, "b": true, exactly what the two keys of g
  // give.
  f.rule_options["a\": true, \"b"] = true;
  g.rule_options["a"] = true;
  g.rule_options["b"] = true;
  EXPECT_NE(options_text(f), options_text(g));
}

}  // namespace
}  // namespace elvarin::core
