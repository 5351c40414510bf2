// The hand-written matchers against the backtracking engine running their pattern.
#include "grammar/native_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "common/utf8.h"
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
Spans reference_of(std::string_view pattern, std::string_view text) {
  const auto re = regex::Regex::backtracking(pattern);
  Spans out;
  std::vector<regex::Span> g;
  regex::Budget budget(std::uint64_t{1} << 50);
  for (std::size_t pos = 0; pos <= text.size() && re->find_at(text, pos, g, budget); pos = g[0].end) {
    auto& row = out.emplace_back();
    for (const regex::Span& s : g) row.emplace_back(s.start, s.end);
  }
  return out;
}

Spans reference(std::string_view text) { return reference_of(native::kLaterRepeat, text); }

// A random text of `max_pieces` pieces at most.
std::string random_text(std::mt19937& random, std::span<const char* const> pieces, int max_pieces) {
  std::string text;
  const int n = static_cast<int>(random() % static_cast<unsigned>(max_pieces));
  for (int i = 0; i < n; ++i) text += pieces[random() % pieces.size()];
  return text;
}

// The native search answers as the pattern on `rounds` random texts of the pieces.
void expect_same_answers(native::Search search, const regex::Regex& re, std::span<const char* const> pieces,
                         unsigned seed, int rounds, int max_pieces) {
  std::mt19937 random(seed);
  for (int round = 0; round < rounds; ++round) {
    const std::string text = random_text(random, pieces, max_pieces);
    ASSERT_EQ(search(text), re.search(text)) << text;
  }
}

// The rules of typographie.rules as written: a no-break space is written as its escape there.
std::string typography_rules() {
  std::ifstream in(std::string(ELVARIN_SOURCE_ROOT) + "/grammar/rules/typographie.rules");
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string as_written(std::string_view pattern) {
  std::string out(pattern);
  for (std::size_t at = out.find("\u00A0"); at != std::string::npos; at = out.find("\u00A0", at))
    out.replace(at, 2, "\\u00A0");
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
    const std::string text = random_text(random, pieces, 40);
    ASSERT_EQ(spans_of(native::later_repeats(text)), reference(text)) << text;
  }
}

Spans close_quote_reference(std::string_view text) { return reference_of(native::kUnpairedCloseQuote, text); }

TEST(UnpairedCloseQuotes, SameMatchesAsThePattern) {
  const char* cases[] = {
      "Il a dit « oui » puis “non” hier.",        // no French quote after: flagged
      "Il a dit « oui, “non” » hier.",            // inside French quotes: left alone
      "« “a” “b” » “c” « d » “e” » f”",           // each decided by the next French quote
      "”” « ”» ”",                                // side by side, and right before »
      "“Tu viens ?” demanda-t-elle.\n“Oui” » ”",  // a line feed is no end for the pattern
      "» ” « ” ûû”",                              // other characters sharing bytes with « »
      "no quote at all",
      "",
  };
  for (const char* text : cases)
    EXPECT_EQ(spans_of(native::unpaired_close_quotes(text)), close_quote_reference(text)) << text;
}

TEST(UnpairedCloseQuotes, SameMatchesOnRandomParagraphs) {
  const char* pieces[] = {"”", "“", "«", "»", " ", "mot", "\u00A0", "é", "\n", "û", "\u2019"};
  std::mt19937 random(7);
  for (int round = 0; round < 500; ++round) {
    const std::string text = random_text(random, pieces, 30);
    ASSERT_EQ(spans_of(native::unpaired_close_quotes(text)), close_quote_reference(text)) << text;
  }
}

Spans unclosed_quote_reference(std::string_view text) { return reference_of(native::kUnclosedSingleQuote, text); }

TEST(UnclosedSingleQuotes, SameMatchesAsThePattern) {
  const char* cases[] = {
      "Il a dit ‘oui et il est parti.",   // no closing quote: flagged
      "Il a dit ‘oui’ et il est parti.",  // closed: left alone
      "‘a ‘b’ ‘c l’homme",                // only the last is unclosed: l’ is an apostrophe
      "mot‘ ‘‘‘x’’ ‘y",                   // glued to a word, nested, then one open
      "‘a’b ‘c’",                         // a quote before a letter does not close
      "ûû‘ ’‘",                           // characters sharing bytes with the quotes
      "‘a\n’",                            // a line feed is no end for the pattern
      "no quote at all",
      "",
  };
  for (const char* text : cases)
    EXPECT_EQ(spans_of(native::unclosed_single_quotes(text)), unclosed_quote_reference(text)) << text;
}

TEST(UnclosedSingleQuotes, SameMatchesOnRandomParagraphs) {
  const char* pieces[] = {"‘", "’", " ", "mot", "l", "\u00A0", "é", "\n", "“", "2", "_"};
  std::mt19937 random(5);
  for (int round = 0; round < 500; ++round) {
    const std::string text = random_text(random, pieces, 30);
    ASSERT_EQ(spans_of(native::unclosed_single_quotes(text)), unclosed_quote_reference(text)) << text;
  }
}

// The rule as it was written before: its quote pattern, then no opening quote in the text
// before the match.
Spans unopened_quote_before_reference(std::string_view text) {
  const auto opening = regex::Regex::backtracking("‘");
  Spans out;
  for (auto& row : reference_of(native::kUnopenedSingleQuote.substr(std::string_view("\\G[^‘]*?\\K").size()), text))
    if (!opening->search(text.substr(0, row[0].first))) out.push_back(row);
  return out;
}

Spans unopened_quote_reference(std::string_view text) { return reference_of(native::kUnopenedSingleQuote, text); }

TEST(UnopenedSingleQuotes, SameMatchesAsThePattern) {
  const char* cases[] = {
      "Il a dit oui’ et il est parti.",      // no opening quote: flagged
      "Il a dit ‘oui’ et il est parti.",     // opened: left alone
      "a’ b’ ‘c’ d’",                        // only those before the first opening quote
      "l’ L’ qu’ Qu’ lorsqu’ presqu’ ail’",  // elided words, and a word ending like one
      "oui.’ non!’ 2’ _’ ’ a’b a’’",         // after punctuation, a digit, alone, before a letter
      "ûû’ é’ ‘’",                           // characters sharing bytes with the quotes
      "a’\nb’",                              // a line feed is no end for the pattern
      "no quote at all",
      "",
  };
  for (const char* text : cases) {
    EXPECT_EQ(spans_of(native::unopened_single_quotes(text)), unopened_quote_reference(text)) << text;
    EXPECT_EQ(unopened_quote_reference(text), unopened_quote_before_reference(text)) << text;
  }
}

TEST(UnopenedSingleQuotes, SameMatchesOnRandomParagraphs) {
  const char* pieces[] = {"‘", "’", " ", "mot", "l", "qu", "\u00A0", "é", "\n", ".", "2", "_", "presqu"};
  std::mt19937 random(9);
  for (int round = 0; round < 500; ++round) {
    const std::string text = random_text(random, pieces, 30);
    ASSERT_EQ(spans_of(native::unopened_single_quotes(text)), unopened_quote_reference(text)) << text;
    ASSERT_EQ(unopened_quote_reference(text), unopened_quote_before_reference(text)) << text;
  }
}

// Nothing is timed: the matcher counts the bytes its searches read, which grow with the
// paragraph and not with its square, with or without an opening quote at the end.
TEST(UnopenedSingleQuotes, ReadsGrowWithTheParagraph) {
  for (const char* end : {"", "‘"}) {
    std::vector<std::size_t> read;
    for (std::size_t n : {2'000u, 8'000u}) {
      std::string text;
      for (std::size_t i = 0; i < n; ++i) text += "mot’ ";
      text += end;
      std::size_t bytes = 0;
      EXPECT_EQ(native::unopened_single_quotes(text, &bytes).size(), n);
      read.push_back(bytes);
    }
    EXPECT_GT(read[0], 0u);
    EXPECT_LE(read[1], 5 * read[0]) << read[0] << " then " << read[1] << " bytes";
  }
}

TEST(OpenFrenchQuoteAtEnd, SameAnswerAsThePattern) {
  const auto re = regex::Regex::linear(native::kOpenFrenchQuoteAtEnd);
  ASSERT_TRUE(re);
  const char* cases[] = {"", "«", "»", "« a", "« a »", "« a » b « c", "»«", "«»", "a “b” c", "ûû« û", "« a\nb"};
  for (const char* text : cases) EXPECT_EQ(native::open_french_quote_at_end(text), re->search(text)) << text;
  const char* pieces[] = {"«", "»", "“", "”", " ", "mot", "û", "\u00A0", "\n"};
  expect_same_answers(&native::open_french_quote_at_end, *re, pieces, 5, 500, 30);
}

TEST(BracketAtEnd, SameAnswerAsThePattern) {
  const auto re = regex::Regex::linear(native::kBracketAtEnd);
  ASSERT_TRUE(re);
  const std::string forty(40, 'a');
  const std::string cases[] = {
      "",
      "]",
      "] ",
      "]\u00A0",
      "]  ",
      "] a",
      "[",
      "[a",
      "[" + forty,
      "[" + forty + "a",
      "[é" + forty.substr(1),
      "[é" + forty,
      "[a]",
      "[a\nb",
      "[[",
      "[[a",
      "x [" + forty.substr(2) + "ûû",
      "a ]\u00A0 ",
      "[ \u00A0",
  };
  for (const std::string& text : cases) EXPECT_EQ(native::bracket_at_end(text), re->search(text)) << text;
  const char* pieces[] = {"[", "]", " ", "\u00A0", "mot", "é", "\n", "û", "...", "aaaaaaaaaaaaaaaaaaaa"};
  expect_same_answers(&native::bracket_at_end, *re, pieces, 13, 1000, 12);
}

// The searches of the last characters answer as the pattern does on the whole text, however
// long: a word glued before the noun, capitals, a line feed at the end, the long s that the
// pattern's case folding reads as « s ».
TEST(NamingWordsAtEnd, SameAnswerAsThePattern) {
  const auto key_noun = regex::Regex::compile(native::kKeyNounAtEnd);
  const auto sur = regex::Regex::compile(native::kSurAtEnd);
  ASSERT_TRUE(key_noun && sur);
  const std::string cases[] = {
      "",
      "touche ",
      "la touche ",
      "la touche",
      "la touche  ",
      "la Touches\u00A0",
      "atouche ",
      "é touche ",
      "_touche ",
      "le BOUTON ",
      "les signes \n",
      "des touches\n",
      "appuyez sur ",
      "appuyez Sur\u00A0",
      "assur ",
      "touchſ ",
      "toucheſ ",
      "appuyez ſur ",
      std::string(100, 'a') + " bouton ",
  };
  for (const std::string& text : cases) {
    EXPECT_EQ(native::key_noun_at_end(text), key_noun->search(text)) << text;
    EXPECT_EQ(native::sur_at_end(text), sur->search(text)) << text;
  }
  const char* pieces[] = {"touche", "Touches", "BOUTON", "signe", "sur", "Sur", "s", "a",
                          " ",      " ",       "\u00A0", "\n",    "é",   "ſ",   "-", "«"};
  expect_same_answers(&native::key_noun_at_end, *key_noun, pieces, 17, 2000, 14);
  expect_same_answers(&native::sur_at_end, *sur, pieces, 17, 2000, 14);
}

// The search of the last characters answers as the pattern on the whole text: six marks or
// seven, letters beyond the Latin ones, a line feed at the end, a long text before.
TEST(ShortParenthesisAtEnd, SameAnswerAsThePattern) {
  const auto re = regex::Regex::compile(native::kShortParenthesisAtEnd);
  ASSERT_TRUE(re);
  const std::string cases[] = {
      "",
      "(",
      "(e",
      "ami(e",
      "(re",
      "f(x",
      "(abcdef",
      "(abcdefg",
      "((abcdef",
      "(ab cd",
      "(l’a",
      "(l'a",
      "(a·b",
      "(v1.2-3",
      "(été",
      "(αβγ",
      "(日本語",
      "(e\n",
      "(e\n\n",
      "(_x",
      "(e)",
      std::string(100, 'a') + "(s",
      "(" + std::string(5, 'a') + "é",
      "(" + std::string(6, 'a') + "é",
  };
  for (const std::string& text : cases) EXPECT_EQ(native::short_parenthesis_at_end(text), re->search(text)) << text;
  // Every character of the blocks read by hand, after the parenthesis and among letters.
  for (const auto& [first, end] : {std::pair<char32_t, char32_t>{1, 0x250}, {0x2000, 0x2100}}) {
    for (char32_t c = first; c < end; ++c) {
      std::string one;
      utf8::append(one, c);
      for (const std::string& text : {"(" + one, "(a" + one + "b", "x" + one + "(e"}) {
        EXPECT_EQ(native::short_parenthesis_at_end(text), re->search(text)) << static_cast<unsigned>(c);
      }
    }
  }
  const char* pieces[] = {"(", ")", "a", "é", "ſ", "’", "'", "·", ".", "-", "_", "1", " ", "\n", "α", "日", "«"};
  expect_same_answers(&native::short_parenthesis_at_end, *re, pieces, 19, 3000, 14);
}

// The condition of the opening-quote rule gets the search: a changed pattern would lose it.
TEST(OpenFrenchQuoteAtEnd, TheRuleConditionUsesIt) {
  EXPECT_NE(Pat(std::string(native::kOpenFrenchQuoteAtEnd)).compiled().search, nullptr);
  EXPECT_NE(typography_rules().find("si not before(\"" + std::string(native::kOpenFrenchQuoteAtEnd) + "\")"),
            std::string::npos);
}

// The condition of the rule on « ... » gets the search (the rule writes the no-break space as
// an escape).
TEST(BracketAtEnd, TheRuleConditionUsesIt) {
  EXPECT_NE(Pat(std::string(native::kBracketAtEnd)).compiled().search, nullptr);
  EXPECT_NE(typography_rules().find("not before(\"" + as_written(native::kBracketAtEnd) + "\")"), std::string::npos);
}

// The conditions of the rule on hyphens used as dashes get the searches.
TEST(NamingWordsAtEnd, TheRuleConditionUsesThem) {
  const std::string rules = typography_rules();
  for (const std::string_view pattern : {native::kKeyNounAtEnd, native::kSurAtEnd}) {
    EXPECT_NE(Pat(std::string(pattern)).compiled().search, nullptr) << pattern;
    EXPECT_NE(rules.find("before(\"" + as_written(pattern) + "\")"), std::string::npos) << pattern;
  }
}

// The condition of the rule on a closing parenthesis glued to the next word gets the search.
TEST(ShortParenthesisAtEnd, TheRuleConditionUsesIt) {
  EXPECT_NE(Pat(std::string(native::kShortParenthesisAtEnd)).compiled().search, nullptr);
  EXPECT_NE(typography_rules().find("si not before(\"" + std::string(native::kShortParenthesisAtEnd) + "\")"),
            std::string::npos);
}

// A pattern with a hand-written search gets its engine's form at its first find: the find
// gives the engine's match.
TEST(NativePatterns, PatternsWithASearchStillFind) {
  const std::string_view patterns[] = {native::kOpenFrenchQuoteAtEnd, native::kBracketAtEnd, native::kKeyNounAtEnd,
                                       native::kSurAtEnd, native::kShortParenthesisAtEnd};
  const std::string_view texts[] = {"« oui", "voir [note", "la touche ", "appuyez sur ", "les ami(e", "rien"};
  for (const std::string_view pattern : patterns) {
    const Pat pat{std::string(pattern)};
    const auto re = regex::Regex::compile(pattern);
    ASSERT_TRUE(re) << pattern;
    for (const std::string_view text : texts) {
      std::vector<regex::Span> spans;
      const bool found = re->find_at(text, 0, spans);
      const auto caps = pat.find_at(text, 0);
      ASSERT_EQ(caps.has_value(), found) << pattern << " " << text;
      if (found) {
        EXPECT_EQ(caps->spans[0].start, spans[0].start) << pattern << " " << text;
      }
      EXPECT_EQ(pat.search(text), found) << pattern << " " << text;
    }
  }
}

// The rules written with the patterns get the matchers: a changed pattern text would lose them.
TEST(NativePatterns, TheRulesUseTheMatchers) {
  const Rules rules = Rules::load();
  std::vector<std::string_view> found;
  for (const auto* groups : {&rules.paragraph_groups, &rules.sentence_groups}) {
    for (const RuleGroup& g : *groups) {
      const auto* regex_group = std::get_if<RegexGroup>(&g);
      if (regex_group == nullptr) continue;
      for (const RegexRule& rule : regex_group->rules) {
        if (rule.pattern->compiled().find_all != nullptr) found.push_back(rule.rule_id);
      }
    }
  }
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string_view>{
                       "redondances_paragraphe", "redondances_phrase", "typo_cohérence_guillemets_doubles_fermants",
                       "typo_guillemet_simple_fermant_non_ouvert", "typo_guillemet_simple_ouvrant_non_fermé"}));
}

}  // namespace
}  // namespace elvarin::grammar
