/*
 * Runs tables of inputs and expected results through the spelling normalizer and through the two
 * decoders that turn a word and a compact code into a lemma. Rows are independent, and a failure
 * prints its input.
 */
#include "spell/str_transform.h"

#include <gtest/gtest.h>

namespace elvarin::spell::str_transform {
namespace {

TEST(StrTransform, SpellingNormalization) {
  const struct {
    std::string_view in, out;
  } cases[] = {
      {"hello", "hello"},
      {"ﬁn", "fin"},
      {"ﬀ ﬂ ﬃ ﬄ", "ff fl ffi ffl"},
      {"ﬅ", "ft"},
      {"ﬆ", "st"},
      {"l'eau", "l\u2019eau"},
      {"e\u0301t\u00e9", "été"},
      {"ſ", "s"},
      {"'", "\u2019"},
      {"É", "É"},
      {"", ""},
      {"A\u030A", "\u00C5"},
  };
  for (const auto& c : cases) EXPECT_EQ(spelling_normalization(c.in), c.out) << c.in;
}

// The first character of a code is the cut, the rest is appended: "2l" on "chevaux" removes "ux"
// and adds "l". The count goes on past "9" in character order, so ":" cuts ten. A cut longer than
// the word empties it.
TEST(StrTransform, SuffixCodes) {
  const struct {
    std::string_view word, code, lemma;
  } cases[] = {
      // Characters are cut, not bytes: "â" is one character of "chantâmes".
      {"chantâmes", "4er", "chanter"},
      {"chantâmes", "5er", "chaner"},
      {"avais", "3oir", "avoir"},
      {"suis", "4être", "être"},
      {"mot", "0x", "motx"},
      {"mots", "9", ""},
      {"mot", "0", "mot"},
      {"mot", "", "mot"},
      {"yeux", "4œil", "œil"},
      {"abcdefghijkl", ":X", "abX"},
      {"été", "1", "ét"},
      {"chevaux", "2l", "cheval"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(change_word_with_suffix_code(c.word, c.code), c.lemma) << c.word << " " << c.code;
}

// The slash separates the start of the word from its end: "2/2re" on "défaits" drops "dé", then
// "ts", and adds "re". Without a slash the code is the lemma itself, except "0", which changes
// nothing.
TEST(StrTransform, AffixCodes) {
  const struct {
    std::string_view word, code, lemma;
  } cases[] = {
      {"défaire", "2/0", "faire"}, {"lire", "0re/0", "relire"}, {"lisons", "0/4re", "lire"},   {"x", "abc", "abc"},
      {"mot", "/", "mot"},         {"mot", "0", "mot"},         {"défaits", "2/2re", "faire"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(change_word_with_affix_code(c.word, c.code), c.lemma) << c.word << " " << c.code;
}

}  // namespace
}  // namespace elvarin::spell::str_transform
