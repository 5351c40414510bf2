// The About window's provenance text and lexical-database line.
#include "desktop/model/about_texts.h"

#include <gtest/gtest.h>

#include <vector>

namespace elvarin::desktop::views {
namespace {

// Checks the texts built from provenance records and from the state of the lexical database,
// comparing whole strings so that separators, line feeds and accents count. This helper builds the
// records: component and source are required, the other arguments default to empty, and the last
// field is a constant that appears in none of the expected lines.
dictionary::Provenance record(std::string component, std::string source, std::string version = "",
                              std::string date = "", std::string license = "", std::string url = "") {
  return {std::move(component), std::move(source), std::move(version), std::move(date), std::move(license),
          std::move(url),       "abc123"};
}

TEST(ProvenanceDetails, EachFieldOnlyWhenSet) {
  struct Case {
    dictionary::Provenance record;
    const char* line;
  };
  // The cases show what each optional field brings with it: the date its parentheses, the licence
  // its dash and label, the address a line of its own indented by three spaces. An unset field
  // leaves no stray space or punctuation behind.
  const Case cases[] = {
      {record("Lexique", "Wiktionnaire"), "• Lexique : Wiktionnaire"},
      {record("Lexique", "Wiktionnaire", "2.1", "2026-01-05", "CC BY-SA 4.0"),
       "• Lexique : Wiktionnaire 2.1 (2026-01-05) — licence CC BY-SA 4.0"},
      {record("Lexique", "Wiktionnaire", "", "2026-01-05"), "• Lexique : Wiktionnaire (2026-01-05)"},
      {record("Lexique", "Wiktionnaire", "", "", "MIT"), "• Lexique : Wiktionnaire — licence MIT"},
      {record("Lexique", "Wiktionnaire", "", "", "", "https://exemple.org/"),
       "• Lexique : Wiktionnaire\n   https://exemple.org/"},
      // Empty component and source still give their separators.
      {record("", ""), "•  : "},
  };
  for (const Case& c : cases) {
    const std::vector<dictionary::Provenance> one{c.record};
    EXPECT_EQ(provenance_details(one), c.line);
  }
}

TEST(ProvenanceDetails, RecordsJoinedWithoutTrailingLineFeed) {
  // The first record ends with an address line, so the test also covers the line feed between that
  // line and the next bullet.
  const std::vector<dictionary::Provenance> two{record("A", "a", "", "", "", "https://a.example/"), record("B", "b")};
  EXPECT_EQ(provenance_details(two), "• A : a\n   https://a.example/\n• B : b");
  EXPECT_EQ(provenance_details({}), "Aucune base lexicale n'est chargée pour l'instant.");
}

TEST(LexiconStatus, LoadingOpenAndMissing) {
  // The first flag decides alone: while it is false, the path is not shown even though the second
  // is true.
  EXPECT_EQ(lexicon_status({false, true, "/x.sqlite"}), "Base lexicale : chargement en cours…");
  EXPECT_EQ(lexicon_status({true, true, "/usr/share/elvarin/elvarin-fr-2026.sqlite"}),
            "Base lexicale : /usr/share/elvarin/elvarin-fr-2026.sqlite");
  // With the second flag false, the string is shown as the reason, and an empty one leaves the
  // label with its trailing space.
  EXPECT_EQ(lexicon_status({true, false, "fichier absent"}), "Base lexicale introuvable : fichier absent");
  EXPECT_EQ(lexicon_status({true, false, ""}), "Base lexicale introuvable : ");
  // A path that is not UTF-8 shows U+FFFD for its bad byte.
  EXPECT_EQ(lexicon_status({true, true, "/tmp/d\xE9j\xE0.sqlite"}), "Base lexicale : /tmp/d\uFFFDj\uFFFD.sqlite");
}

}  // namespace
}  // namespace elvarin::desktop::views
