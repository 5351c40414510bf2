#include "common/literal_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace elvarin {
namespace {

// The index answers as one search per string does, over strings that share their first bytes,
// strings of no byte and of one, strings at the very end of a text and beyond ASCII.
TEST(LiteralIndex, AgreesWithASearchPerString) {
  const std::vector<std::string> literals = {"char", "chars", "ch", "c",  "",       "dépanneur", "ne",
                                             "neuf", "é",     "zz", "ar", "pas de", "\xC3"};
  const LiteralIndex index(literals);
  ASSERT_EQ(index.size(), literals.size());
  const std::string_view texts[] = {
      "",     "c", "char", "une auto, un char et des chars", "le dépanneur du coin est neuf", "pas de zz", "pas d",
      "rien", "é", "zzz"};
  std::vector<bool> held;
  for (const std::string_view text : texts) {
    index.find(text, held);
    ASSERT_EQ(held.size(), literals.size());
    for (std::size_t i = 0; i < literals.size(); ++i)
      EXPECT_EQ(held[i], text.find(literals[i]) != std::string_view::npos)
          << "« " << text << " » / « " << literals[i] << " »";
  }
}

TEST(LiteralIndex, AnEmptyIndexHoldsNothing) {
  std::vector<bool> held = {true};
  LiteralIndex().find("texte", held);
  EXPECT_TRUE(held.empty());
}

}  // namespace
}  // namespace elvarin
