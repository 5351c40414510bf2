#include "desktop/model/view_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace elvarin::desktop::views {
namespace {

using ::testing::ElementsAre;

TEST(EntryView, TextsOfAnEntry) {
  dictionary::Entry entry;
  entry.word = "chanter";
  entry.pos_title = "verbe";
  entry.gram_tags = {"transitif", "intransitif"};
  entry.ipa = "ʃɑ̃.te";
  entry.variants = {"chanté"};
  entry.source = "Wiktionnaire";
  entry.url = "https://fr.wiktionary.org/wiki/chanter";
  entry.senses = {{1,
                   "Former des sons musicaux.",
                   {"figuré"},
                   {"musique"},
                   {{"Elle chante juste.", std::nullopt}, {"Il chantait faux.", "Zola"}}}};
  const EntryView view = entry_view(entry);
  EXPECT_EQ(view.tags, "transitif, intransitif");
  EXPECT_EQ(view.pronunciation, "\\ʃɑ̃.te\\");
  EXPECT_EQ(view.variants, "chanté");
  EXPECT_EQ(view.source, "Wiktionnaire — https://fr.wiktionary.org/wiki/chanter");
  ASSERT_EQ(view.senses.size(), 1U);
  EXPECT_EQ(view.senses[0].label, "figuré, musique");
  EXPECT_THAT(view.senses[0].examples, ElementsAre("Elle chante juste.", "Il chantait faux. — Zola"));
}

TEST(EntryView, PronunciationsAndEmptyFields) {
  struct Case {
    std::optional<std::string> ipa;
    std::string shown;
  } cases[] = {{std::nullopt, ""},   {"", ""},        {"/ʃa/", "/ʃa/"}, {"[ʃa]", "[ʃa]"},
               {"\\ʃa\\", "\\ʃa\\"}, {"ʃa", "\\ʃa\\"}};
  for (const Case& c : cases) {
    dictionary::Entry entry;
    entry.ipa = c.ipa;
    entry.source = "Wiktionnaire";
    const EntryView view = entry_view(entry);
    EXPECT_EQ(view.pronunciation, c.shown);
    EXPECT_EQ(view.tags, "");
    EXPECT_EQ(view.variants, "");
    EXPECT_EQ(view.source, "Wiktionnaire");  // no page link: the name alone
  }
}

}  // namespace
}  // namespace elvarin::desktop::views
