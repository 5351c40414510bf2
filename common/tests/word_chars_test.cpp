#include "common/word_chars.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace elvarin {
namespace {

// What the checker's names and links (is_word_char), its words of prose (is_word_letter) and
// a finding kept through an edit (grows_word) each take as part of a word.
TEST(WordChars, OneTableForEveryReader) {
  const struct {
    char32_t c;
    bool word_char;
    bool word_letter;
    bool grows;
  } cases[] = {
      {U'a', true, true, true},       {U'Z', true, true, true},
      {U'é', true, true, true},       {U'Œ', true, true, true},
      {U'ß', true, true, true},       {U'ж', true, true, true},
      {U'\u0301', false, true, true},                                    // the accent of a decomposed « é »
      {U'\u036F', false, true, true}, {U'\u0483', false, false, false},  // a combining mark beyond the accents
      {U'5', true, true, true},       {U'٣', true, true, true},
      {U'²', true, true, true},  // a number, not a decimal digit
      {U'_', true, false, false},     {U'\'', false, false, true},
      {U'’', false, false, true},     {U'-', false, false, true},
      {U' ', false, false, false},    {U'\u00A0', false, false, false},
      {U',', false, false, false},    {U'.', false, false, false},
      {U'«', false, false, false},    {U'—', false, false, false},
      {U'\n', false, false, false},   {U'@', false, false, false},
  };
  for (const auto& c : cases) {
    const auto code = static_cast<std::uint32_t>(c.c);
    EXPECT_EQ(is_word_char(c.c), c.word_char) << code;
    EXPECT_EQ(is_word_letter(c.c), c.word_letter) << code;
    EXPECT_EQ(grows_word(c.c), c.grows) << code;
  }
}

}  // namespace
}  // namespace elvarin
