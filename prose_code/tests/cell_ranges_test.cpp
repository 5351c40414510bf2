// Ranges of spreadsheet cells in prose, against numbers and words with colons.
#include "prose_code/cell_ranges.h"

#include <gtest/gtest.h>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using testing::span_texts;
using testing::TextCases;

TEST(CellRanges, RangesOfCells) {
  const TextCases cases = {
      {"du total des données de A1:A50.", {"A1:A50"}},
      {"les plages $B$2:$C$10 et AA3:AB7, puis", {"$B$2:$C$10", "AA3:AB7"}},
      {"(C1:D3)", {"C1:D3"}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, cell_ranges(Paragraph(text))), expected) << text;
}

TEST(CellRanges, ProseStays) {
  const std::string_view cases[] = {
      "le port 8000:25 du serveur",  // numbers only
      "à 12h30:45 précises",         // a time
      "voir Ps 23:1 et Jn 3:16",     // references of verses
      "la norme ISO9001:2015",       // too many letters
      "le mot A1:Abc",               // a word after the colon
      "la clé xA1:A5 est",           // glued to a letter
  };
  for (std::string_view text : cases) EXPECT_TRUE(cell_ranges(Paragraph(text)).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
