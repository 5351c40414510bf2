// Format codes of numbers on a line of their own, against prose and the cells around them.
#include "prose_code/number_formats.h"

#include <gtest/gtest.h>

namespace elvarin::prose_code {
namespace {

bool whole_code(std::string_view text) {
  const std::vector<CodeSpan> spans = number_format_code(Paragraph(text));
  if (spans.empty()) return false;
  EXPECT_EQ(spans.size(), 1U);
  EXPECT_EQ(spans[0].start, 0U);
  EXPECT_EQ(spans[0].end, text.size());
  return true;
}

TEST(NumberFormats, CodesOnTheirOwnLine) {
  const std::string_view cases[] = {
      "0.0,, \"million\"", ".#,, \"Million\"",
      "#,, \"Million\"",   "[BLUE][<0]#.0 \"°C\";[RED][>30]#.0 \"°C\";[BLACK]#.0 \"°C\"",
      "#,##0.00 [RED]",
  };
  for (std::string_view text : cases) EXPECT_TRUE(whole_code(text)) << text;
}

TEST(NumberFormats, ProseAndCellsStay) {
  const std::string_view cases[] = {
      "10,2 Million",        // a cell of the result
      "#VALEUR !",           // an error value, a word
      "# : facultatif.",     // prose after the sign
      "0.0316297814625926",  // a number
      "#,##0.00",            // no literal text or bracket: digits enough for the number rules
      "Les substituants # et 0 \"x\".",
      "[Rouge]#,##0",     // a bracket holding a word in lower case
      "0.0,, \"million",  // a quote left open
      "",
  };
  for (std::string_view text : cases) EXPECT_FALSE(whole_code(text)) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
