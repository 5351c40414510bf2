// A table cell holding a number alone, against numbers in prose.
#include "core/number_cells.h"

#include <gtest/gtest.h>

#include "core/tests/span_texts.h"

namespace elvarin::core {
namespace {

using testing::span_texts;
using testing::TextCases;

TEST(NumberCells, NumbersAloneAreCells) {
  const TextCases cases = {
      {"16711935", {"16711935"}},  // a colour code
      {"191970", {"191970"}},      // hexadecimal digits of a colour
      {"1234567890", {"1234567890"}},
      // A number in prose, with its unit, signed or grouped stays the text's.
      {"Le coût est de 50000 unités.", {}},
      {"50000 unités", {}},
      {"-15000", {}},
      {"12 850", {}},
      {"", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(span_texts(text, number_cell(text)), expected) << text;
}

}  // namespace
}  // namespace elvarin::core
