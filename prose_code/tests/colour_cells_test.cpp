// The decimal code of a basic colour alone in a table cell, against other numbers alone (sizes,
// data, format examples) and numbers in prose, which the number rules still read.
#include "prose_code/colour_cells.h"

#include <gtest/gtest.h>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using testing::span_texts;
using testing::TextCases;

TEST(ColourCells, BasicColoursAloneAreCode) {
  const TextCases cases = {
      {"16711935", {"16711935"}},  // magenta: FF00FF
      {"16777215", {"16777215"}},  // white
      {"12632256", {"12632256"}},  // light grey: C0C0C0
      {"32768", {"32768"}},        // green: 008000
      // Other numbers alone, too big, with letters or blanks, or in prose stay numbers.
      {"18062", {}},
      {"125600", {}},
      {"1234567890", {}},
      {"16777216", {}},
      {"167772150", {}},
      {"Le code 16711935 donne du magenta.", {}},
      {"16711935 ", {}},
      {"", {}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, colour_cell(Paragraph(text))), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
