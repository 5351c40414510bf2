/*
 * Checks the case mappings where changing one character for another is not enough: letters that
 * grow, digraphs with a title-case form, and the Greek final sigma. Tables of inputs and expected
 * results drive both tests.
 */
#include "common/case_map.h"

#include <gtest/gtest.h>

#include "common/utf8.h"

namespace elvarin::case_map {
namespace {

TEST(CaseMap, LowerKeepsTheCharactersLowerCasingLeaves) {
  // The digraph ǅ counts as changed although it is not upper case: it is a title-case form and
  // lowers to ǆ.
  const struct {
    char32_t c;
    bool kept;
  } cases[] = {
      {U'a', true},  {U'é', true},  {U'’', true},  {U'1', true},  {U'ß', true},   // unchanged
      {U'A', false}, {U'É', false}, {U'Σ', false}, {U'İ', false}, {U'ǅ', false},  // lowered
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lower_keeps(c.c), c.kept) << static_cast<unsigned>(c.c);
    std::string one;
    utf8::append(one, c.c);
    EXPECT_EQ(lower(one) == one, c.kept) << one;  // agrees with lower() itself
  }
}

// One table serves six functions through a pointer. In "ΑΣ" the sigma ends the word and becomes ς;
// lowering the rest cut off from its first letter would give σ, since the final form needs a
// letter before it.
TEST(CaseMap, FullMappingsOfWholeTextsAndFirstCharacters) {
  struct Case {
    std::string (*fn)(std::string_view);
    std::string_view in, out;
  } cases[] = {
      {lower, "ÉCOLE ΟΔΟΣ", "école οδος"},  // final sigma
      {lower, "ABC-12", "abc-12"},
      {upper, "straße œuvre", "STRASSE ŒUVRE"},
      {upper, "", ""},
      {title_first_lower_rest, "éCOLE", "École"},
      {title_first_lower_rest, "ßa", "Ssa"},
      {title_first_lower_rest, "ΑΣ", "Ας"},  // final sigma sees the first letter
      {title_first_lower_rest, "ΑΣΑ", "Ασα"},
      {title_first_lower_rest, "", ""},
      {title_first_lower_rest, "ǆemal", "ǅemal"},  // digraph: title case, not upper case
      {title_first_lower_rest, "ﬁn", "Fin"},
      {upper_first_lower_rest, "éCOLE", "École"},
      {upper_first_lower_rest, "ßa", "SSa"},
      {upper_first_lower_rest, "ǆUNGLA", "Ǆungla"},  // upper case, not title case
      {upper_first_lower_rest, "ΑΣ", "Ας"},
      {upper_first_lower_rest, "", ""},
      {upper_first, "ßa", "SSa"},
      {lower_first, "Voiture", "voiture"},
      {lower_first, "ÉCOLE", "éCOLE"},
      {lower_first, "\u0130le", "i\u0307le"},
      {lower_first, "", ""},
      {lower_first,
       "\xFF"
       "ABC",
       "\xFF"
       "ABC"},  // an ill-formed first byte is kept
  };
  for (const auto& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << c.in;
  // Title case raises only the first letter of the expansion, where upper case gives "SS".
  EXPECT_EQ(title("ß"), "Ss");
}

}  // namespace
}  // namespace elvarin::case_map
