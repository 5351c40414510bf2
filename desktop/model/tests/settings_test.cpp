/*
 * Checks that settings survive the trip to JSON text and back, and that a damaged text costs as
 * little as possible. Most tests write a text, parse it through read_ok, then compare both the
 * settings obtained and the list of rejected keys. The others call push_recent, set_rule_option
 * and window_theme directly on a fresh object. The tests share no state, so they can run in any
 * order.
 */
#include "desktop/model/settings.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace elvarin::desktop {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Compared byte for byte, so key order, the two-space indent, the decimal in 12.0 and the missing
// final line feed are all fixed here. A new default key changes this text and the line count
// below.
constexpr std::string_view kDefaultText =
    "{\n"
    "  \"profile\": \"Quebec\",\n"
    "  \"variant\": \"All\",\n"
    "  \"realtime\": true,\n"
    "  \"check_spelling\": true,\n"
    "  \"check_grammar\": true,\n"
    "  \"check_typography\": true,\n"
    "  \"check_style\": true,\n"
    "  \"show_regional\": true,\n"
    "  \"long_sentence_words\": 40,\n"
    "  \"theme\": \"Auto\",\n"
    "  \"font_size\": 12.0,\n"
    "  \"wrap\": true,\n"
    "  \"show_panel\": true,\n"
    "  \"recent_files\": [],\n"
    "  \"ignored\": [],\n"
    "  \"rule_options\": {}\n"
    "}";

// Uses EXPECT because ASSERT needs a function returning void. After a failed parse the caller gets
// default settings, so it goes on and reports its own mismatches instead of reading an empty
// result.
SettingsReading read_ok(std::string_view text) {
  auto reading = read_settings(text);
  EXPECT_TRUE(reading.has_value()) << text;
  return reading ? *reading : SettingsReading{};
}

TEST(Settings, DefaultsAreTheEighteenLines) {
  const std::string text = Settings{}.to_json();
  EXPECT_EQ(text, kDefaultText);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 17);  // 18 lines, no final line feed
}

TEST(Settings, FullSettingsRoundTripInTheirLayout) {
  Settings s;
  s.profile = core::Profile::International;
  s.variant = core::SpellingVariant::Reform1990;
  s.check_style = false;
  s.long_sentence_words = 25;
  s.theme = Theme::Dark;
  // 13.5 has an exact binary form, so the written text is short and the equality after reading
  // holds.
  s.font_size = 13.5F;
  // Accents and guillemets must come out as plain UTF-8, while the quote and the backslash must be
  // escaped.
  s.recent_files = {"/home/léa/lettre « A ».txt", "/tmp/a\"b\\c"};
  // JSON forbids a raw tab inside a string, so it has to be written as \t.
  s.ignored = {{"spell", "Kebec"}, {"typo_esp", "\t"}};
  // Given as neg then apos, but the map sorts its keys, so the text lists apos first.
  s.rule_options = {{"neg", false}, {"apos", true}};
  const std::string text = s.to_json();
  EXPECT_NE(text.find("  \"font_size\": 13.5,\n"), std::string::npos);
  EXPECT_NE(text.find("  \"recent_files\": [\n    \"/home/léa/lettre « A ».txt\",\n    \"/tmp/a\\\"b\\\\c\"\n  ],\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  \"ignored\": [\n    {\n      \"rule_id\": \"spell\",\n      \"text\": \"Kebec\"\n    },\n"
                      "    {\n      \"rule_id\": \"typo_esp\",\n      \"text\": \"\\t\"\n    }\n  ],\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  \"rule_options\": {\n    \"apos\": true,\n    \"neg\": false\n  }\n}"), std::string::npos)
      << text;
  const auto back = read_ok(text);
  // Comparing whole objects also covers the fields whose text is not searched for above, such as
  // the profile and the theme.
  EXPECT_EQ(back.settings, s);
  EXPECT_THAT(back.rejected, IsEmpty());
}

TEST(Settings, TextsWithoutAnObjectAreRefusedButBlankTextGivesDefaults) {
  // In turn: an array, a bare string, an unclosed object, a second value after the first, a
  // repeated key, and a byte that is not UTF-8.
  for (std::string_view bad : {"[]", "\"Auto\"", "{", "{} {}", "{\"wrap\": true, \"wrap\": false}", "\xFF{}"})
    EXPECT_FALSE(read_settings(bad).has_value()) << bad;
  // The last text starts with a UTF-8 byte order mark, which must be skipped and not refused.
  for (std::string_view blank : {"", "  \r\n\t", "{}", "\xEF\xBB\xBF{}"}) {
    const auto r = read_ok(blank);
    EXPECT_EQ(r.settings, Settings{}) << blank;
    EXPECT_THAT(r.rejected, IsEmpty());
  }
}

// One bad value drops that key alone: every other key, known or not, is kept.
TEST(Settings, OneBadValueDropsOnlyItsKey) {
  // Enum names are case-sensitive ("dark" is not Dark). A fraction or a negative word count is
  // rejected, unlike 0, which is clamped in a later test.
  struct Case {
    std::string_view member;
    std::string_view key;
  } cases[] = {
      {R"("theme": "dark")", "theme"},
      {R"("font_size": "12")", "font_size"},
      {R"("long_sentence_words": 40.5)", "long_sentence_words"},
      {R"("long_sentence_words": -1)", "long_sentence_words"},
      {R"("realtime": null)", "realtime"},
      {R"("profile": "quebec")", "profile"},
      {R"("recent_files": "/a")", "recent_files"},
      {R"("rule_options": [])", "rule_options"},
  };
  for (const Case& c : cases) {
    // Doubled braces are literal ones for fmt. The bad member sits between good keys, so the
    // reader must carry on past it; wrap is false because its default, true, would prove nothing.
    const std::string text = fmt::format(R"({{"wrap": false, {}, "recent_files2": [1, {{"a": null}}],)"
                                         R"( "ignored": [{{"rule_id": "spell", "text": "Kebec"}}]}})",
                                         c.member);
    const auto r = read_ok(text);
    EXPECT_THAT(r.rejected, ElementsAre(c.key)) << c.member;
    EXPECT_FALSE(r.settings.wrap) << c.member;
    EXPECT_THAT(r.settings.ignored, ElementsAre(IgnoredItem{"spell", "Kebec"})) << c.member;
    // The unknown key begins like the known recent_files, so matching on a prefix would show up
    // here.
    ASSERT_EQ(r.settings.unknown.count("recent_files2"), 1U) << c.member;
    // The unknown key is written back as it was.
    EXPECT_NE(r.settings.to_json().find("  \"recent_files2\": [\n    1,\n    {\n      \"a\": null\n    }\n  ]\n}"),
              std::string::npos)
        << r.settings.to_json();
  }
}

TEST(Settings, BadItemsOfListsAreDroppedAlone) {
  // The first ignored item lacks its text and the third has a number as rule_id. The second is
  // kept although it carries an extra member.
  const auto r = read_ok(R"({"recent_files": ["/a", 3, "/b"],
    "ignored": [{"rule_id": "spell"}, {"rule_id": "spell", "text": "Kebec", "note": 1}, {"text": "x", "rule_id": 2}],
    "rule_options": {"neg": true, "apos": "oui", "nbsp": false}})");
  EXPECT_THAT(r.settings.recent_files, ElementsAre("/a", "/b"));
  EXPECT_THAT(r.settings.ignored, ElementsAre(IgnoredItem{"spell", "Kebec"}));
  EXPECT_EQ(r.settings.rule_options, (std::map<std::string, bool>{{"neg", true}, {"nbsp", false}}));
  // Two ignored items were bad, yet the key is reported once.
  EXPECT_THAT(r.rejected, UnorderedElementsAre("recent_files", "ignored", "rule_options"));
}

TEST(Settings, NumbersAreClampedAndListsCut) {
  // Values out of range go to the nearest bound, 6 to 72 for the font and 5 to 500 for the words.
  // 1e39 is beyond the largest float (about 3.4e38), so it gives the default 12 and not 72.
  struct Case {
    std::string_view member;
    float font;
    std::size_t words;
  } cases[] = {
      {R"("font_size": 3)", 6.0F, 40},
      {R"("font_size": 100)", 72.0F, 40},
      {R"("font_size": 1e39)", 12.0F, 40},
      {R"("font_size": -1e39)", 12.0F, 40},
      {R"("font_size": 13.25)", 13.25F, 40},
      {R"("long_sentence_words": 0)", 12.0F, 5},
      {R"("long_sentence_words": 10000)", 12.0F, 500},
      {R"("long_sentence_words": 18446744073709551615)", 12.0F, 500},
  };
  for (const Case& c : cases) {
    const auto r = read_ok(fmt::format("{{{}}}", c.member));
    EXPECT_EQ(r.settings.font_size, c.font) << c.member;
    EXPECT_EQ(r.settings.long_sentence_words, c.words) << c.member;
  }
  // Builds /f0 to /f11; the cut keeps the first ten, so the last one left is /f9.
  std::string twelve = R"({"recent_files": [)";
  for (int i = 0; i < 12; ++i) twelve += fmt::format("{}\"/f{}\"", i ? ", " : "", i);
  const auto r = read_ok(twelve + "]}");
  ASSERT_EQ(r.settings.recent_files.size(), 10U);
  EXPECT_EQ(r.settings.recent_files.back(), "/f9");
}

TEST(Settings, TextsThatAreNotUtf8AreLeftOutOfTheFile) {
  Settings s;
  // 0xFF never occurs in UTF-8, and 0xC3 below opens a two-byte character that never ends.
  s.recent_files = {"/ok", "/bad\xFF"};
  s.ignored = {{"spell", "\xC3"}};
  // Had those bytes been written, read_ok would fail, since the reader refuses text that is not
  // UTF-8.
  const auto back = read_ok(s.to_json());
  EXPECT_THAT(back.settings.recent_files, ElementsAre("/ok"));
  EXPECT_THAT(back.settings.ignored, IsEmpty());
}

TEST(Settings, PushRecentMovesToTheHeadAndKeepsTen) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / fmt::format("elvarin-recent-{}", ::getpid());
  std::filesystem::create_directories(dir);
  // The temporary directory may be reached through a symbolic link, so the expected name is built
  // from the resolved folder.
  const auto file = std::filesystem::canonical(dir) / "a.txt";
  std::ofstream(dir / "a.txt") << "a";
  Settings s;
  s.push_recent(dir / "a.txt");
  s.push_recent("/n'existe/pas.txt");
  s.push_recent(dir / "." / "a.txt");  // the same file, named otherwise
  EXPECT_THAT(s.recent_files, ElementsAre(file.string(), "/n'existe/pas.txt"));
  s.push_recent("/n'existe//pas.txt");  // equal as a path
  // The entry moves to the head under its newest spelling, and the old spelling goes.
  EXPECT_THAT(s.recent_files, ElementsAre("/n'existe//pas.txt", file.string()));
  // Two entries plus nine make eleven, one above the limit, so a.txt falls off the end.
  for (int i = 0; i < 9; ++i) s.push_recent(fmt::format("/f{}", i));
  ASSERT_EQ(s.recent_files.size(), 10U);  // the eleventh, the oldest, went
  EXPECT_EQ(s.recent_files.front(), "/f8");
  EXPECT_EQ(s.recent_files.back(), "/n'existe//pas.txt");
  std::filesystem::remove_all(dir);
}

TEST(Settings, RuleOptionsHoldOnlyChoicesThatDifferFromTheDefault) {
  Settings s;
  // The arguments are the rule, the choice and the default: false against true is stored, false
  // against false is not.
  s.set_rule_option("neg", false, true);
  s.set_rule_option("apos", false, false);
  EXPECT_EQ(s.rule_options, (std::map<std::string, bool>{{"neg", false}}));
  // Going back to the default erases the stored entry instead of storing true.
  s.set_rule_option("neg", true, true);
  EXPECT_THAT(s.rule_options, IsEmpty());
}

TEST(Settings, ThemesAsTheWindowsNumberThem) {
  // The windows rely on these numbers, so reordering Theme must not change them.
  EXPECT_EQ(window_theme(Theme::Auto), 0);
  EXPECT_EQ(window_theme(Theme::Light), 1);
  EXPECT_EQ(window_theme(Theme::Dark), 2);
}

}  // namespace
}  // namespace elvarin::desktop
