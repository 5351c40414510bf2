// The hand-written matchers against the backtracking engine running their pattern.
#include "grammar/native_patterns.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "grammar/pattern.h"
#include "grammar/rules.h"

namespace elvarin::grammar {
namespace {

using Spans = std::vector<std::vector<std::pair<std::size_t, std::size_t>>>;

Spans spans_of(const std::vector<Caps>& matches) {
  Spans out;
  for (const Caps& m : matches) {
    auto& row = out.emplace_back();
    for (const regex::Span& s : m.spans) row.emplace_back(s.start, s.end);
  }
  return out;
}

// The pattern's successive matches by the backtracking engine alone (its matches are never
// empty), with a budget no text here can spend.
Spans reference(std::string_view text) {
  static const auto re = regex::Regex::backtracking(native::kLaterRepeat);
  Spans out;
  std::vector<regex::Span> g;
  regex::Budget budget(std::uint64_t{1} << 50);
  for (std::size_t pos = 0; pos <= text.size() && re->find_at(text, pos, g, budget); pos = g[0].end) {
    auto& row = out.emplace_back();
    for (const regex::Span& s : g) row.emplace_back(s.start, s.end);
  }
  return out;
}

TEST(LaterRepeats, SameMatchesAsThePattern) {
  const char* cases[] = {
      "Le jardin est grand. Le jardin est beau.",
      "Le jardin est grand. Il est beau.",
      "jardin jardins Jardin jardin",         // plural and capital are other words
      "jardin-potager jardin, abc2 abc abc",  // hyphens join words; a digit ends none
      "été l’été étés été_ été",              // accents, apostrophe, underscore
      "chat\nchat chat\r chat",               // the pattern does not look past a line feed
      "ab ab ab",                             // under three letters
      "",
  };
  for (const char* text : cases) EXPECT_EQ(spans_of(native::later_repeats(text)), reference(text)) << text;
}

TEST(LaterRepeats, SameMatchesOnRandomParagraphs) {
  const char* pieces[] = {"maison", "Maison", "chat", "été", "œuvre", "la", "de",    "-",       " ", " ",
                          ", ",     ". ",     "’",    "2",   "_",     "\n", "chat-", "maisons", "x"};
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int n = static_cast<int>(random() % 40);
    for (int i = 0; i < n; ++i) text += pieces[random() % std::size(pieces)];
    ASSERT_EQ(spans_of(native::later_repeats(text)), reference(text)) << text;
  }
}

// The rules written with the pattern get the matcher: a changed pattern text would lose it.
TEST(LaterRepeats, TheRepeatRulesUseTheMatcher) {
  const Rules rules = Rules::load();
  std::vector<std::string_view> found;
  for (const auto* groups : {&rules.paragraph_groups, &rules.sentence_groups}) {
    for (const RuleGroup& g : *groups) {
      const auto* regex_group = std::get_if<RegexGroup>(&g);
      if (regex_group == nullptr) continue;
      for (const RegexRule& rule : regex_group->rules) {
        if (rule.pattern.compiled().find_all != nullptr) found.push_back(rule.rule_id);
      }
    }
  }
  EXPECT_EQ(found, (std::vector<std::string_view>{"redondances_paragraphe", "redondances_phrase"}));
}

}  // namespace
}  // namespace elvarin::grammar
