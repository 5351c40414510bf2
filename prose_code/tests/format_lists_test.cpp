// The pieces a run of named formats is read from: the comma between two strings and the
// name glued to its digits.
#include "prose_code/format_lists.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace elvarin::prose_code {
namespace {

TEST(FormatLists, CommaGap) {
  const std::vector<std::pair<std::string_view, bool>> cases = {
      {", ", true},     {" , ", true},  {",", true},  {" et ", false},
      {", ou ", false}, {",, ", false}, {" ", false}, {"", false},
  };
  for (const auto& [between, expected] : cases) EXPECT_EQ(comma_gap(between), expected) << '[' << between << ']';
}

TEST(FormatLists, FormatShaped) {
  const std::vector<std::pair<std::string_view, bool>> cases = {
      {"24h short", true},        {"short 12h", true}, {"MP3", true},        {"Titre 1", false},
      {"Standard (long)", false}, {"1999", false},     {"Affichage", false}, {"", false},
  };
  for (const auto& [inner, expected] : cases) EXPECT_EQ(format_shaped(inner), expected) << inner;
}

}  // namespace
}  // namespace elvarin::prose_code
