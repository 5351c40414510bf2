/*
 * Checks the tokenizer in three ways: exact tables of expected tokens, rules that hold for any
 * text, and comparison with a slow reference. The tables mostly compare values and kinds, and a
 * few tests add indexes and byte offsets. expect_invariants serves texts too large to list token
 * by token. reference() rebuilds the tokens from the patterns alone, and gen_tokens must agree
 * with it. Two tokenizers, one French and one with the default list, are shared by the tests; the
 * thread test builds a fresh one of its own.
 */
#include "spell/tokenizer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/utf8.h"
#include "spell/word_classes.h"

namespace elvarin::spell::tokenizer {
namespace {

using K = TokenKind;

// A token without its index and offsets, which keeps table rows short. The defaulted equality lets
// gtest compare whole vectors.
struct TextKind {
  std::string value;
  TokenKind kind;
  friend bool operator==(const TextKind&, const TextKind&) = default;
};

// gtest picks this up when a comparison fails; the kind prints as its enum number.
std::ostream& operator<<(std::ostream& os, const TextKind& p) {
  return os << "{\"" << p.value << "\", " << static_cast<int>(p.kind) << "}";
}

// Passing false leaves out the start and end markers, so expected lists hold text tokens only. The
// value is the folded one: "e" followed by U+0301 compares as "é".
std::vector<TextKind> texts_and_kinds(const Tokenizer& tok, std::string_view text) {
  std::vector<TextKind> out;
  for (const Token& t : tok.gen_tokens(text, false)) out.push_back({t.value, t.kind});
  return out;
}

// A local static, built on first use and kept, so the tests share one instance and its compiled
// patterns.
const Tokenizer& french() {
  static const Tokenizer tok("fr");
  return tok;
}

// Stands for the default list: DefaultList checks that french() is false for it.
const Tokenizer& standard() {
  static const Tokenizer tok("en");
  return tok;
}

// The guarantees of gen_tokens: markers first and last, tokens in order without overlap,
// every non-space character covered, no space inside a token but an HTML tag or a Windows
// path, indexes without gaps.
void expect_invariants(std::string_view text, const std::vector<Token>& tokens) {
  // Both markers must exist before front() and back() are read. A failed ASSERT leaves this helper
  // only; the calling test goes on with its next text.
  ASSERT_GE(tokens.size(), 2u);
  EXPECT_EQ(tokens.front(), (Token{"<start>", 0, 0, 0, K::Info}));
  // The end marker is an empty range at the byte length of the source, even when spaces follow the
  // last token.
  EXPECT_EQ(tokens.back(), (Token{"<end>", tokens.size() - 1, text.size(), text.size(), K::Info}));
  // End of the previous token: every byte before it is accounted for.
  std::size_t pos = 0;
  // Visits what lies between the markers. With nothing there, as for a blank text, the last loop
  // checks the whole text.
  for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
    const Token& t = tokens[i];
    ASSERT_EQ(t.index, i);
    ASSERT_LT(t.start, t.end);
    ASSERT_LE(t.end, text.size());
    ASSERT_GE(t.start, pos) << "overlap at token " << i;
    ASSERT_NE(t.kind, K::Info);
    // Only spaces between tokens.
    while (pos < t.start) {
      // A byte that does not decode fails here as well: it has to be a token, not a gap.
      const auto c = utf8::decode(text, pos);
      ASSERT_TRUE(c && word_classes::is_space(c->cp)) << "uncovered byte " << pos;
      pos += c->len;
    }
    for (std::size_t p = t.start; p < t.end;) {
      const auto c = utf8::decode(text, p);
      if (!c) {
        // Ill-formed bytes come out one by one, so a token that holds one is exactly one byte long
        // and there is nothing more to decode.
        ASSERT_EQ(t.end - t.start, 1u);
        break;
      }
      if (t.kind != K::Html && t.kind != K::FolderWin) {
        ASSERT_FALSE(word_classes::is_space(c->cp)) << "space inside token " << i;
      }
      p += c->len;
    }
    // Holds even where the source is broken, because a bad byte gets U+FFFD as its value.
    ASSERT_TRUE(utf8::is_valid(t.value));
    pos = t.end;
  }
  // Without this pass, a tokenizer that stopped early would go unnoticed: the end marker alone
  // does not show that the tail was read.
  while (pos < text.size()) {
    const auto c = utf8::decode(text, pos);
    ASSERT_TRUE(c && word_classes::is_space(c->cp)) << "uncovered byte " << pos;
    pos += c->len;
  }
}

// Offsets count bytes, end excluded. "L’" takes 1 + 3 bytes, so "élève" starts at 4; its two
// accented letters take 2 bytes each, 7 in all, and it ends at 11.
TEST(Tokenizer, WorkedSentence) {
  const std::string text = "L’élève arrive à 10h30, le 1er mai ; il paie 3,5 € !";
  // Guards the offsets below: saving this source with decomposed accents would change the length
  // and shift them.
  ASSERT_EQ(text.size(), 59u);
  const std::vector<Token> want = {
      {"<start>", 0, 0, 0, K::Info},  {"L’", 1, 0, 4, K::WordElided}, {"élève", 2, 4, 11, K::Word},
      {"arrive", 3, 12, 18, K::Word}, {"à", 4, 19, 21, K::Word},      {"10h30", 5, 22, 27, K::Hour},
      {",", 6, 27, 28, K::Punc},      {"le", 7, 29, 31, K::Word},     {"1er", 8, 32, 35, K::WordOrdinal},
      {"mai", 9, 36, 39, K::Word},    {";", 10, 40, 41, K::Punc},     {"il", 11, 42, 44, K::Word},
      {"paie", 12, 45, 49, K::Word},  {"3,5", 13, 50, 53, K::Num},    {"€", 14, 54, 57, K::Sign},
      {"!", 15, 58, 59, K::Punc},     {"<end>", 16, 59, 59, K::Info},
  };
  EXPECT_EQ(french().gen_tokens(text, true), want);
}

// Many rows set a form beside a near miss, where the longer reading fails and shorter tokens take
// over: "10h30" is one hour, but "10h30x" gives "10" and "h30x". An edit to one pattern can
// therefore move the boundaries of another kind.
TEST(Tokenizer, FrenchKinds) {
  struct Case {
    std::string text;
    std::vector<TextKind> want;
  } cases[] = {
      // Words, elisions and apostrophes.
      {"aujourd’hui porte-monnaie", {{"aujourd’hui", K::Word}, {"porte-monnaie", K::Word}}},
      {"qu’est-ce", {{"qu’", K::WordElided}, {"est-ce", K::Word}}},
      {"l'a jusqu’à", {{"l'", K::WordElided}, {"a", K::Word}, {"jusqu’", K::WordElided}, {"à", K::Word}}},
      {"Lorsqu’il", {{"Lorsqu’", K::WordElided}, {"il", K::Word}}},
      {"'mot' ’", {{"'", K::Other}, {"mot", K::Word}, {"'", K::Other}, {"’", K::Punc}}},
      {"mot- fin-", {{"mot", K::Word}, {"-", K::Sign}, {"fin", K::Word}, {"-", K::Sign}}},
      // Numbers.
      {"3.14 3.", {{"3.14", K::Num}, {"3", K::Num}, {".", K::Punc}}},
      {"1,000,000", {{"1,000", K::Num}, {",", K::Punc}, {"000", K::Num}}},
      {"-5 123abc", {{"-", K::Sign}, {"5", K::Num}, {"123", K::Num}, {"abc", K::Word}}},
      {"\u0663\u0664,\u0665", {{"\u0663\u0664,\u0665", K::Num}}},  // Arabic-Indic digits
      // Hours.
      {"12h 1h5", {{"12", K::Num}, {"h", K::Word}, {"1", K::Num}, {"h5", K::Word}}},
      {"14:05 9h05m30s 10H30.", {{"14:05", K::Hour}, {"9h05m30s", K::Hour}, {"10H30", K::Hour}, {".", K::Punc}}},
      {"10h30x", {{"10", K::Num}, {"h30x", K::Word}}},
      // Ordinals.
      {"1ers 1ier 2e 2ème 3ᵉ 2nde",
       {{"1ers", K::WordOrdinal},
        {"1ier", K::WordOrdinal},  // misspelt, left whole for the ordinal rule
        {"2e", K::WordOrdinal},
        {"2ème", K::WordOrdinal},
        {"3ᵉ", K::WordOrdinal},
        {"2nde", K::WordOrdinal}}},
      {"2ex", {{"2", K::Num}, {"ex", K::Word}}},
      // Acronyms and links.
      {"C.N.R.S. U.S", {{"C.N.R.S.", K::WordAcronym}, {"U", K::Word}, {".", K::Punc}, {"S", K::Word}}},
      {"a.b.c", {{"a.b.", K::WordAcronym}, {"c", K::Word}}},
      {"https://exemple.org/a?b=1 www.debian.org",
       {{"https://exemple.org/a?b=1", K::Link}, {"www.debian.org", K::Link}}},
      {"moi@exemple.ca", {{"moi@exemple.ca", K::Link}}},
      {"nom@a.", {{"nom", K::Word}, {"@a", K::Hashtag}, {".", K::Punc}}},
      // Hashtags, tags and signs.
      {"#motclé @nom", {{"#motclé", K::Hashtag}, {"@nom", K::Hashtag}}},
      {"@ # <", {{"@", K::Sign}, {"#", K::Sign}, {"<", K::Sign}}},
      {"<b>x</b >", {{"<b>", K::Html}, {"x", K::Word}, {"</b >", K::Html}}},
      {"<a\n>", {{"<", K::Sign}, {"a", K::Word}, {">", K::Sign}}},
      {"[b]", {{"[", K::Punc}, {"b", K::Word}, {"]", K::Punc}}},
      // Paths.
      {"/home/user/docs /binaire a/b",
       {{"/home/user/docs", K::FolderUnix},
        {"/bin", K::FolderUnix},
        {"aire", K::Word},
        {"a", K::Word},
        {"/", K::Sign},
        {"b", K::Word}}},
      {"C:\\Program Files (x86)\\Elvarin\\bin", {{"C:\\Program Files (x86)\\Elvarin\\bin", K::FolderWin}}},
      {"d:\\docs\\notes.txt", {{"d:\\docs\\notes.txt", K::FolderWin}}},
      // Symbols, emoji, underscores, other characters.
      {"\u2600\u2600 \U0001F600\U0001F600 __",
       {{"\u2600", K::Symbol}, {"\u2600", K::Symbol}, {"\U0001F600\U0001F600", K::Emoji}, {"__", K::Underscore}}},
      {"a\u200Bb", {{"a", K::Word}, {"\u200B", K::Other}, {"b", K::Word}}},
      {"e\u0301t\u0301 \u0301", {{"ét\u0301", K::Word}, {"\u0301", K::Word}}},
      // Spaces: no-break, narrow no-break, line feed, tab.
      {"a\u00A0b\u202Fc\nd\te", {{"a", K::Word}, {"b", K::Word}, {"c", K::Word}, {"d", K::Word}, {"e", K::Word}}},
  };
  for (const auto& c : cases) EXPECT_EQ(texts_and_kinds(french(), c.text), c.want) << c.text;
}

// Here digits alone and "1er" are plain words and "l’homme" stays whole, while decimals and hours
// keep their kinds.
TEST(Tokenizer, DefaultList) {
  EXPECT_FALSE(standard().french());
  EXPECT_TRUE(french().french());
  // The language code is compared exactly: neither another case nor a region suffix selects the
  // French list.
  EXPECT_FALSE(Tokenizer("FR").french());
  EXPECT_FALSE(Tokenizer("fr-CA").french());
  struct Case {
    std::string text;
    std::vector<TextKind> want;
  } cases[] = {
      {"123 1er", {{"123", K::Word}, {"1er", K::Word}}},
      {"3,5 10h30", {{"3,5", K::Num}, {"10h30", K::Hour}}},
      {"l’homme", {{"l’homme", K::Word}}},
      {"3.", {{"3", K::Word}, {".", K::Punc}}},
  };
  for (const auto& c : cases) EXPECT_EQ(texts_and_kinds(standard(), c.text), c.want) << c.text;
}

// Folding shortens the value but not the source range: "déjà" is 6 bytes as a value and covers 8
// in the text, two accents of 2 bytes each being absorbed.
TEST(Tokenizer, CombiningAccentFoldedWithSourceOffsets) {
  const auto tokens = french().gen_tokens("de\u0301ja\u0300 vu", false);
  ASSERT_EQ(tokens.size(), 2u);
  // Indexes start at 1 even when no markers are returned, since 0 belongs to the start marker.
  EXPECT_EQ(tokens[0], (Token{"déjà", 1, 0, 8, K::Word}));
  EXPECT_EQ(tokens[0].value.size(), 6u);
  EXPECT_EQ(tokens[1], (Token{"vu", 2, 9, 11, K::Word}));
}

// Blank includes no-break, narrow no-break and ideographic spaces. The end marker still carries
// the full byte length, so for the empty text both markers sit at 0.
TEST(Tokenizer, EmptyAndBlankTexts) {
  for (std::string_view text : {"", " ", "\u00A0\u202F\n\t \u3000"}) {
    EXPECT_TRUE(french().gen_tokens(text, false).empty());
    const auto tokens = french().gen_tokens(text, true);
    const std::vector<Token> want = {{"<start>", 0, 0, 0, K::Info}, {"<end>", 1, text.size(), text.size(), K::Info}};
    EXPECT_EQ(tokens, want);
  }
}

// One token per bad byte, not one per run: the cut sequence E2 80 gives two. Each value is the
// 3-byte U+FFFD, while its source range stays 1 byte.
TEST(Tokenizer, IllFormedBytesAreTokensOfTheirOwn) {
  const std::string text = "ab\xFF\xC3 c\xE2\x80";
  const std::vector<Token> want = {
      {"ab", 1, 0, 2, K::Word}, {"\uFFFD", 2, 2, 3, K::Other}, {"\uFFFD", 3, 3, 4, K::Other},
      {"c", 4, 5, 6, K::Word},  {"\uFFFD", 5, 6, 7, K::Other}, {"\uFFFD", 6, 7, 8, K::Other},
  };
  EXPECT_EQ(french().gen_tokens(text, false), want);
}

// Appends whole units until the size is reached, so no character is cut and the result may run
// over: "ab." for 65,536 bytes gives 65,538. The unit must not be empty, or the loop would never
// end.
std::string repeat(std::string_view unit, std::size_t bytes) {
  std::string s;
  while (s.size() < bytes) s.append(unit);
  return s;
}

// Most texts repeat the start of a pattern, as "<a" with no closing ">", or spoil its end, as a
// long number followed by "erx". Only the invariants are checked, not the exact tokens.
TEST(Tokenizer, HostileTextsKeepTheGuarantees) {
  const std::string texts[] = {
      "\uFFFD",
      repeat("a", 1 << 20),
      repeat("<a", 1 << 18),
      repeat("</a", 1 << 18),
      repeat("a_", 1 << 18) + ".bb.",
      repeat("ab.", 1 << 18),
      repeat("1", 1 << 18) + "erx",
      repeat("www.", 1 << 16),
      repeat("l’", 1 << 16),
      repeat("/bin", 1 << 16),
      repeat("\x01\x02\x1B\x7F", 1 << 10),
      repeat("\U0001F469\u200D\U0001F4BB\uFE0F\U0001F3FD", 1 << 10),
      repeat("e\u0301\u0302\u0303", 1 << 10),
      repeat("[", 1 << 10) + repeat("]", 1 << 10),
      "\xED\xA0\x80 \xF4\x90\x80\x80 \xC0\xAF",  // surrogate, above U+10FFFF, overlong
      "<a href=\"x\">C:\\Program Files\\x</a >",
  };
  for (const auto& text : texts) {
    SCOPED_TRACE(text.substr(0, 16));
    // The markers are requested because expect_invariants starts by checking them.
    expect_invariants(text, french().gen_tokens(text, true));
    expect_invariants(text, standard().gen_tokens(text, true));
  }
}

TEST(Tokenizer, LongTextsMakeFewTokens) {
  // One token per repeated unit at most: the tests stay linear only if no entry scans
  // far and then takes little.
  EXPECT_EQ(french().gen_tokens(repeat("a", 1 << 20), false).size(), 1u);
  // The final ">" makes the whole run a single tag: the match starts at the first "<" and takes
  // the later ones with it.
  EXPECT_EQ(french().gen_tokens(repeat("<a", 1 << 16) + ">", false).size(), 1u);
  EXPECT_EQ(french().gen_tokens(repeat("ab.", 1 << 16), false).size(), 1u);
}

// Reference tokenizer: every entry by its compiled pattern, at every position, no shortcut.
std::vector<TextKind> reference(const Tokenizer& tok, std::string_view text) {
  std::vector<TextKind> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Unlike decode, this call reports no failure, so the reference is meant for well-formed text
    // only.
    const auto c = utf8::decode_valid(text, pos);
    if (word_classes::is_space(c.cp)) {
      pos += c.len;
      continue;
    }
    std::size_t len = 0;
    TokenKind kind = K::Other;
    // The first entry that takes anything wins, in list order; a longer match further down does
    // not count. Reordering the patterns can therefore change the tokens.
    for (std::size_t i = 0; i < tok.patterns().size() && len == 0; ++i) {
      // No match and an empty match both give 0, and the next entry is tried.
      len = tok.anchored(i).match_prefix(text.substr(pos)).value_or(0);
      kind = tok.patterns()[i].kind;
    }
    EXPECT_GT(len, 0u) << text.substr(pos, 20);
    // Advancing by zero would loop forever; the failure is already recorded, so the tokens found
    // so far are returned.
    if (len == 0) return out;
    TextKind p{std::string(text.substr(pos, len)), kind};
    out.push_back(p);
    pos += len;
  }
  return out;
}

// Cuts each token out of the source by its offsets instead of using its value, because reference()
// folds nothing: a decomposed "é" would differ otherwise. This also puts the offsets to the test.
std::vector<TextKind> source_texts_and_kinds(const Tokenizer& tok, std::string_view text) {
  std::vector<TextKind> out;
  for (const Token& t : tok.gen_tokens(text, false))
    out.push_back({std::string(text.substr(t.start, t.end - t.start)), t.kind});
  return out;
}

// The fixed lines crowd together look-alike apostrophes, superscript ordinals, characters at the
// edges of symbol ranges, and dotted names that end in different ways.
std::vector<std::string> sample_lines() {
  std::vector<std::string> lines = {
      "L’élève arrive à 10h30, le 1er mai ; il paie 3,5 € !",
      "Voir https://www.debian.org/doc/ ou écrire à moi@exemple.ca, #debian @aoki <b>gras</b > [i]x[/i]",
      "C:\\Program Files (x86)\\Jeu\\x /usr/share/doc/ /binaire a/b c.d.e. U.S ſ.K.",
      "Ⅻ ½ ² 2ᵉʳˢ 3ʳᵉ 4ᵈᵉˢ 5ⁿᵈ 1ÈRES 12H30m05S 7:45 ⩾ ⩽ ฿ ÷ ¬ «guillemets» “x” ‘y’ …",
      "ſ’il K:\\dos Ç’a été d’‵abord quelqu’un presqu’île jusqu‛au l´an l′été l՚x lꞌy LꞋz",
      "\u2600\u27BF\U0001F650\U0001F8FF\U0001F300\U0001F64F\U0001F680\U0001F9FF_a_ __ e\u0301",
      "a.b@c.de ab.cd.e ab.cd.ef ab.cd.e/ ab.cd.e. www.x http://y ab@cd@ef.g h@ij.kl.m 12.ab.cd.ef",
  };
  // If the file cannot be opened, getline fails at once and the fixed lines are used alone.
  std::ifstream in(std::string(ELVARIN_SOURCE_ROOT) + "/../shared/corpus/technique-fr.txt");
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Tokenizer, DirectRecognizersAndTestsAgreeWithThePatterns) {
  const auto lines = sample_lines();
  // The shared corpus adds real prose when it sits beside the repository.
  ASSERT_FALSE(lines.empty());
  // Both lists are compared, since a shortcut may agree with the patterns of one and not of the
  // other. The first line that differs ends the test and is printed.
  for (const Tokenizer* tok : {&french(), &standard()}) {
    for (const auto& line : lines) {
      ASSERT_EQ(source_texts_and_kinds(*tok, line), reference(*tok, line)) << line;
    }
  }
}

TEST(Tokenizer, SharedAcrossThreads) {
  const Tokenizer tok("fr");  // fresh: the threads race for the first compilations
  const auto lines = sample_lines();
  // One slot per thread, all created before the first thread starts: the outer vector never
  // reallocates and no two threads write to the same element, so no lock is needed.
  std::vector<std::vector<std::vector<Token>>> results(8);
  {
    // This block ends before the results are read: destroying the jthreads joins them.
    std::vector<std::jthread> threads;
    for (auto& r : results) {
      // Capturing r by reference reaches the element of results itself, which outlives the loop
      // and the threads.
      threads.emplace_back([&tok, &lines, &r] {
        for (const auto& line : lines) r.push_back(tok.gen_tokens(line, true));
      });
    }
  }
  for (const auto& r : results) EXPECT_EQ(r, results.front());
  // Equal results could all be wrong in the same way, so one line is also compared with the shared
  // tokenizer.
  EXPECT_EQ(results.front().front(), french().gen_tokens(lines.front(), true));
}

}  // namespace
}  // namespace elvarin::spell::tokenizer
