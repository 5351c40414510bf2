// GrammarChecker::parse end to end: the paragraph flow, positions in the paragraph as
// given after every kind of change, hostile input.
#include <gtest/gtest.h>

#include <thread>

#include "grammar/engine.h"
#include "grammar/tests/parse_fixture.h"

namespace elvarin::grammar {
namespace {

using namespace testing;

// A paragraph group and a sentence group of one error rule each.
RulesData two_passes(std::string paragraph_pattern, std::string sentence_pattern) {
  RulesData d;
  d.paragraph_groups = {RegexGroupData{"", {regex_rule(std::move(paragraph_pattern), "paragraphe", {regex_error(0)})}}};
  d.sentence_groups = {RegexGroupData{"", {regex_rule(std::move(sentence_pattern), "phrase", {regex_error(0)})}}};
  return d;
}

TEST(Parse, SentencesOfFewerThanThreeCharactersAreNotChecked) {
  const ParseFixture f(two_passes("Ok", "(?i)ok|bonjour"));
  EXPECT_TRUE(f.parse("").empty());
  EXPECT_EQ(found(f.parse("Ok")), (std::vector<Found>{{0, 2, "paragraphe"}}));
  EXPECT_EQ(found(f.parse("Bonjour.")), (std::vector<Found>{{0, 7, "phrase"}}));
  EXPECT_EQ(found(f.parse("Fin. Ok")), (std::vector<Found>{{5, 7, "paragraphe"}}));  // "Ok" alone
  EXPECT_EQ(found(f.parse("Fin. ok")), (std::vector<Found>{{5, 7, "phrase"}}));      // one sentence
}

// A longer sentence is not checked: one notice on its first word (cut at 64 bytes) says so.
TEST(Parse, SentencesLongerThan2999CharactersAreNotChecked) {
  const ParseFixture f(two_passes("^$", "x"));
  const std::string notice(kUnreadSentenceRule);
  EXPECT_EQ(found(f.parse(std::string(2998, 'a') + "x")), (std::vector<Found>{{2998, 2999, "phrase"}}));
  EXPECT_EQ(found(f.parse(std::string(2999, 'a') + "x")), (std::vector<Found>{{0, 64, notice}}));
  // The second sentence is short.
  EXPECT_EQ(found(f.parse(std::string(2999, 'a') + ". Bxy")),
            (std::vector<Found>{{0, 64, notice}, {3002, 3003, "phrase"}}));
}

// Zero-width and other format characters (U+200B, U+2060, the soft hyphen, U+FEFF) are
// characters of the sentence: past 2,999 of them its grammar is not read, and the notice
// says so, wherever they stand (in words, between them, at the end). They tell nothing of
// whether it reads as prose.
TEST(Parse, FormatCharactersCountInTheLengthAndTheNoticeIsGiven) {
  const ParseFixture f(two_passes("^$", "x"));
  const std::string notice(kUnreadSentenceRule);
  const std::string words[] = {"les", "enfants", "sont", "partis", "ce", "matin"};
  for (const std::string_view format : {"\u200B", "\u2060", "\u00AD", "\uFEFF"}) {
    const auto padded = [&](std::size_t each, bool inside) {
      std::string s;
      for (const std::string& w : words) {
        std::string pad;
        for (std::size_t i = 0; i < each; ++i) pad += format;
        s += inside ? w.substr(0, 2) + pad + w.substr(2) + " " : w + pad + " ";
      }
      return s + "x.";
    };
    for (const bool inside : {false, true}) {
      // Under the length, read; past it, one notice and nothing read.
      EXPECT_EQ(found(f.parse(padded(400, inside))).size(), 1u) << format.size() << inside;
      EXPECT_EQ(found(f.parse(padded(400, inside))).front().rule_id, "phrase") << format.size() << inside;
      const auto past = found(f.parse(padded(600, inside)));
      ASSERT_EQ(past.size(), 1u) << format.size() << inside;
      EXPECT_EQ(past.front().rule_id, notice) << format.size() << inside;
      EXPECT_EQ(past.front().start, 0u);
    }
    std::string at_end = "les enfants sont partis x";
    for (int i = 0; i < 3'000; ++i) at_end += format;
    EXPECT_EQ(found(f.parse(at_end)), (std::vector<Found>{{0, 3, notice}})) << format.size();
  }
}

// A table laid out on one line is no sentence: past the length the grammar reads, nothing is
// told of it; the prose beside it is read as ever.
TEST(Parse, ATableTooLongForTheGrammarHasNoNotice) {
  const ParseFixture f(two_passes("^$", "x"));
  std::string table, prose;
  for (int code = 100; table.size() < 3'000; ++code)
    table += std::to_string(code) + " A" + std::to_string(code) + " LETTRE MAJUSCULE ";
  while (prose.size() < 3'000) prose += "le mot suivant ";
  EXPECT_TRUE(f.parse(table).empty());
  EXPECT_EQ(found(f.parse(table + ". Bxy")), (std::vector<Found>{{table.size() + 3, table.size() + 4, "phrase"}}));
  EXPECT_EQ(found(f.parse(prose)), (std::vector<Found>{{0, 2, std::string(kUnreadSentenceRule)}}));
}

// Every error carries what the rule base declares of its option's findings; the notice of an
// unread sentence is a grammar warning.
TEST(Parse, ErrorsCarryTheFindingsOfTheirOption) {
  RulesData d;
  d.paragraph_groups = {RegexGroupData{"typo", {regex_rule("T", "t", {regex_error(0)})}},
                        RegexGroupData{"", {regex_rule("N", "n", {regex_error(0)})}},
                        RegexGroupData{"conf", {regex_rule("C", "c", {regex_error(0)})}}};
  d.option_findings = {{"typo", "style", "suggestion"}, {"", "typographie", "avertissement"}};
  const ParseFixture f(d);
  std::string text = "T N C";
  while (text.size() < 3'000) text += " le mot suivant";
  const auto errors = f.parse(text, {{"typo", true}, {"conf", true}});
  ASSERT_EQ(errors.size(), 4u);
  const std::vector<std::pair<std::string, FindingKind>> kinds = {
      {"t", {FindingCategory::Style, FindingSeverity::Suggestion}},
      {std::string(kUnreadSentenceRule), {FindingCategory::Grammar, FindingSeverity::Warning}},  // on « T »
      {"n", {FindingCategory::Typography, FindingSeverity::Warning}},
      {"c", {FindingCategory::Grammar, FindingSeverity::Error}}};  // "conf" is not declared here
  std::vector<std::pair<std::string, FindingKind>> got;
  for (const GrammarError& e : errors) got.emplace_back(e.rule_id, e.kind);
  EXPECT_EQ(got, kinds);
  EXPECT_EQ(f.checker().finding_kind("typo"), kinds[0].second);
  EXPECT_EQ(f.checker().finding_kind("notype"), kinds[2].second);
}

TEST(Parse, NormalisedTextMapsBackToTheParagraphAsGiven) {
  struct Case {
    const char* pattern;
    const char* text;
    Found expected;
  };
  const Case cases[] = {
      {"ai", "J'ai vu Jean.", {2, 4, "phrase"}},    // checked as "J’ai vu Jean."
      {"J’ai", "J'ai vu Jean.", {0, 4, "phrase"}},  // the three bytes of "’" come from one
      {"a  b", "a@@b c.", {0, 4, "phrase"}},        // "@@" is two spaces
      {"a@b", "a@b c.", {0, 3, "phrase"}},          // a lone "@" stays
      {"chat", "Le\u00A0chat mange.", {4, 8, "phrase"}},
      {"e-m", "une\u2011mise", {2, 7, "phrase"}},  // U+2011 is a hyphen
      {"t, v", "Le\u202Fchat, vert.", {8, 12, "phrase"}},
  };
  for (const auto& c : cases) {
    const ParseFixture f(two_passes("^$", c.pattern));
    EXPECT_EQ(found(f.parse(c.text)), (std::vector<Found>{c.expected})) << c.text;
  }
}

TEST(Parse, EveryPositionMapsBackAfterRewritesNormalisationAndAMerge) {
  // "xy l'abc pomme de terre !": the paragraph pass makes "xy" two bytes longer, the
  // normaliser makes "'" two bytes longer, the sentence pass makes "abc" three bytes
  // longer, a graph merges "pomme de terre", and a later graph flags the merged token.
  RulesData d;
  d.paragraph_groups = {RegexGroupData{"", {regex_rule("xy", "p_xy", {regex_rewrite(0, "xyzw")})}}};
  GraphData merge = accepting_graph("g1", {"g1__merge"}, 2);
  merge.nodes[0].values = {{"pomme", 3}};
  merge.nodes[3].values = {{"de", 4}};
  merge.nodes[4].values = {{"terre", 1}};
  GraphData flag = accepting_graph("g2", {"g2__e"});
  flag.nodes[0].values = {{"pomme de terre", 1}};
  d.sentence_groups = {
      RegexGroupData{"", {regex_rule("abc", "s_abc", {regex_rewrite(0, "abcdef")})}},
      GraphGroupData{{{"g1", "#1s"}, {"g2", "#2s"}}},
      RegexGroupData{"",
                     {regex_rule("!", "s_fin", {regex_error(0)}), regex_rule("abcdef", "s_def", {regex_error(0)}),
                      regex_rule("zw", "s_zw", {regex_error(0)})}},
  };
  d.graphs = {merge, flag};
  d.graph_actions = {graph_action("g1__merge", "~", 1, 3, "\u2423"), graph_error("g2__e", 1, 1)};
  d.links = {{"0", ""}};
  const ParseFixture f(d);
  //                                x0 y1 _2 l3 '4 a5 b6 c7 _8 pomme9 de15 terre18 _23 !24
  EXPECT_EQ(found(f.parse("xy l'abc pomme de terre !")), (std::vector<Found>{
                                                             {2, 2, "s_zw"},  // inserted text: at the span's end
                                                             {5, 8, "s_def"},
                                                             {9, 23, "g2__e"},
                                                             {24, 25, "s_fin"},
                                                         }));
}

TEST(Parse, AnErrorAfterALongerSentenceRewriteLandsOnItsPlace) {
  // The sentence rewrite adds two bytes; the error of the next rule in the second
  // sentence is still in place.
  RulesData d;
  d.sentence_groups = {RegexGroupData{
      "", {regex_rule("ab", "s_ab", {regex_rewrite(0, "abcd")}), regex_rule("z", "s_z", {regex_error(0)})}}};
  const ParseFixture f(d);
  EXPECT_EQ(found(f.parse("Un ab z. Deux ab z.")), (std::vector<Found>{{6, 7, "s_z"}, {17, 18, "s_z"}}));
}

TEST(Parse, ResultsAreSortedAndRepeatable) {
  RulesData d = two_passes("[a-z]+", "[A-Z]");
  const ParseFixture f(d);
  const auto first = f.parse("Le chat. Il dort.");
  EXPECT_EQ(first, f.parse("Le chat. Il dort."));
  EXPECT_EQ(found(first), (std::vector<Found>{{0, 1, "phrase"},
                                              {1, 2, "paragraphe"},
                                              {3, 7, "paragraphe"},
                                              {9, 10, "phrase"},
                                              {10, 11, "paragraphe"},
                                              {12, 16, "paragraphe"}}));
}

TEST(Parse, OneCheckerServesSeveralThreadsAtOnce) {
  GraphData g = accepting_graph("g", {"g__e"});
  g.nodes[0].regex_values = {{"^[a-z]+s$", std::nullopt, 1}};
  RulesData d =
      sentence_rules({g}, {graph_error("g__e", 1, 1, "\\1|x")}, {regex_rule("ab", "s_ab", {regex_rewrite(0, "abcd")})});
  d.paragraph_groups = {RegexGroupData{"", {regex_rule("'", "apostrophe", {regex_error(0, "’")})}}};
  const ParseFixture f(d);
  const std::string text = "L'ab des chats. Les ab verts et les chiens.";
  const auto expected = f.parse(text);
  ASSERT_EQ(expected.size(), 6u);
  std::vector<std::vector<GrammarError>> results(4);
  {
    std::vector<std::jthread> threads;
    for (auto& r : results) {
      threads.emplace_back([&] {
        for (int i = 0; i < 50; ++i) r = f.parse(text);
      });
    }
  }
  for (const auto& r : results) EXPECT_EQ(r, expected);
}

TEST(Parse, TextThatIsNotUtf8GivesNoError) {
  const ParseFixture f(two_passes("a", "a"));
  EXPECT_TRUE(f.parse("a\xFF a.").empty());
}

// Hostile input: each call must return.
TEST(Parse, ALongParagraphWithoutSentenceEnd) {
  GraphData gap{"g", std::vector<NodeData>(3)};
  gap.nodes[0].token_types = {{"*", 1}};
  gap.nodes[1].jump = 2;
  const std::uint32_t accepting = add_accepting(gap, {"g__e"});
  gap.nodes[2].values = {{"fin", accepting}};
  RulesData d = sentence_rules({gap}, {graph_error("g__e", 1, 0)});
  d.paragraph_groups = {RegexGroupData{"", {regex_rule("(\\w+) +\\1", "doublon", {regex_error(0)})}}};
  const ParseFixture f(d);

  std::string words;
  while (words.size() < 65'536) words += "mot ";
  const auto doubled = f.parse(words + "fin");
  // The paragraph pass runs; the sentence is too long for "fin", and its notice says so.
  EXPECT_EQ(doubled.size(), 8'193u);
  EXPECT_EQ(doubled.back().rule_id, "doublon");
  EXPECT_EQ(found({doubled.front()}), (std::vector<Found>{{0, 3, std::string(kUnreadSentenceRule)}}));

  // 10,000 punctuation tokens: in one range too long to check, then in ten sentences of a
  // thousand, where every token starts a match that waits at the gap for "fin".
  std::string commas;
  for (int i = 0; i < 10'000; ++i) commas += ", ";
  EXPECT_EQ(found(f.parse(commas)), (std::vector<Found>{{0, 1, std::string(kUnreadSentenceRule)}}));
  std::string sentences;
  for (int s = 0; s < 10; ++s) {
    sentences += "X";
    for (int i = 0; i < 1'000; ++i) sentences += ", ";
    sentences += "fin. ";
  }
  const auto waited = f.parse(sentences);
  EXPECT_EQ(waited.size(), 10u * 1'001u);  // from the start of each sentence and from each comma
  EXPECT_EQ(found({waited.front()}), (std::vector<Found>{{0, 2004, "g__e"}}));
}

TEST(Parse, ABacktrackingPatternIsStoppedByTheMatchLimit) {
  // The look-ahead sends the pattern to the backtracking engine, where it explodes; the
  // match limit ends it as no match, and the rules after it still run.
  RulesData d;
  d.paragraph_groups = {RegexGroupData{
      "", {regex_rule("(?=a)(a+)+$", "explosif", {regex_error(0)}), regex_rule("!", "fin", {regex_error(0)})}}};
  const ParseFixture f(d);
  EXPECT_EQ(found(f.parse(std::string(40, 'a') + "!")), (std::vector<Found>{{40, 41, "fin"}}));
}

}  // namespace
}  // namespace elvarin::grammar
