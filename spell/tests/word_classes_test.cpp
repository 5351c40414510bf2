#include "spell/word_classes.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "common/pystr.h"
#include "common/regex.h"
#include "common/utf8.h"
#include "spell/word_classes_from_icu.h"

namespace elvarin::spell::word_classes {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// Reads a class text back, checking its form: "\x{HEX}" escapes in upper case without
// leading zeros, ascending, ranges that neither touch nor overlap.
std::vector<Range> parse(std::string_view text) {
  std::vector<Range> out;
  std::size_t i = 0;
  auto escape = [&](char32_t& cp) {
    EXPECT_EQ(text.substr(i, 3), "\\x{");
    i += 3;
    const std::size_t close = text.find('}', i);
    const std::string_view hex = text.substr(i, close - i);
    EXPECT_FALSE(hex.empty());
    EXPECT_NE(hex.front(), '0') << hex;
    for (char h : hex) EXPECT_TRUE((h >= '0' && h <= '9') || (h >= 'A' && h <= 'F')) << hex;
    std::uint32_t v = 0;
    std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    cp = v;
    i = close + 1;
  };
  while (i < text.size() && !testing::Test::HasFailure()) {
    Range r{};
    escape(r.first);
    r.last = r.first;
    if (i < text.size() && text[i] == '-') {
      ++i;
      escape(r.last);
      EXPECT_LT(r.first, r.last);
    }
    if (!out.empty()) {
      EXPECT_GT(r.first, out.back().last + 1);
    }
    out.push_back(r);
  }
  return out;
}

// The first code point on which the two tests differ, if any.
template <class A, class B>
std::optional<std::uint32_t> first_difference(A a, B b) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (a(c) != b(c)) return static_cast<std::uint32_t>(c);
  }
  return std::nullopt;
}

bool contains(const std::vector<Range>& ranges, char32_t c) {
  for (const Range& r : ranges) {
    if (c >= r.first && c <= r.last) return true;
  }
  return false;
}

// The texts are written when the program is built: they must be those that the categories of
// the ICU it runs with give now, byte for byte.
TEST(WordClasses, CompiledInTextsAreThoseOfTheLinkedIcu) {
  const ClassTexts now = class_texts_from_icu();
  EXPECT_EQ(word_class(), now.word);
  EXPECT_EQ(word_letters_class(), now.letters);
  EXPECT_EQ(digit_class(), now.digit);
}

TEST(WordClasses, WordClassMatchesTheWordCharacters) {
  const std::string_view w = word_class();
  EXPECT_TRUE(w.starts_with("\\x{30}-\\x{39}\\x{41}-\\x{5A}\\x{5F}\\x{61}-\\x{7A}\\x{AA}\\x{B2}-\\x{B3}\\x{B5}"));
  EXPECT_TRUE(w.ends_with("\\x{30000}-\\x{3134A}\\x{31350}-\\x{323AF}"));
  const auto ranges = parse(w);
  EXPECT_EQ(first_difference([&](char32_t c) { return contains(ranges, c); }, pystr::char_isword), std::nullopt);
  EXPECT_FALSE(contains(ranges, U'-'));
  EXPECT_FALSE(contains(ranges, 0x301));
}

// The lexicographer's patterns write the word class as \w: the linear engine's class must
// hold the same characters (its Unicode tables are not ICU's).
TEST(WordClasses, TheLinearEnginesWordShorthandIsTheWordClass) {
  const auto shorthand = regex::Regex::linear("^\\w$");
  const auto written = regex::Regex::linear("^[" + std::string(word_class()) + "]$");
  ASSERT_TRUE(shorthand && written);
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string text = utf8::encode(c);
    ASSERT_EQ(shorthand->search(text), written->search(text)) << "U+" << std::hex << static_cast<unsigned>(c);
  }
}

TEST(WordClasses, WordLettersAddCombiningMarksAndDropUnderscore) {
  const auto words = parse(word_class());
  const auto letters = parse(word_letters_class());
  EXPECT_EQ(
      first_difference([&](char32_t c) { return contains(letters, c); },
                       [&](char32_t c) { return (c != U'_' && contains(words, c)) || (c >= 0x300 && c <= 0x36F); }),
      std::nullopt);
}

TEST(WordClasses, DigitClassIsTheDecimalDigits) {
  const std::string_view d = digit_class();
  EXPECT_TRUE(d.starts_with("\\x{30}-\\x{39}\\x{660}-\\x{669}"));
  EXPECT_TRUE(d.ends_with("\\x{1FBF0}-\\x{1FBF9}"));
  const auto ranges = parse(d);
  const auto nd = [](char32_t c) { return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER; };
  EXPECT_EQ(first_difference([&](char32_t c) { return contains(ranges, c); }, nd), std::nullopt);
  EXPECT_EQ(first_difference(is_digit, nd), std::nullopt);
  EXPECT_FALSE(is_digit(U'²'));
}

TEST(WordClasses, SpaceSetHasTwentyNineCharacters) {
  const auto ranges = parse(kSpaceClass);
  EXPECT_EQ(first_difference(is_space, [&](char32_t c) { return contains(ranges, c); }), std::nullopt);
  std::size_t count = 0;
  for (const Range& r : ranges) count += r.last - r.first + 1;
  EXPECT_EQ(count, 29u);
  EXPECT_TRUE(is_space(0xA0));
  EXPECT_TRUE(is_space(0x202F));
  EXPECT_FALSE(is_space(0x200B));
}

}  // namespace
}  // namespace elvarin::spell::word_classes
