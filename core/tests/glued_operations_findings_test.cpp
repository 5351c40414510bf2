// Operations glued between names of code through the whole engine: the elision finding that
// goes or stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/white_space.h"
#include "core/tests/isolated_engine.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::core {
namespace {

class GluedOperationFindings : public testing::IsolatedEngineTest {};

// Only the end of a finding is compared, so a finding of any rule counts: for "de offset" it must
// end in "« de offset »".
bool flags(const Engine& engine, std::string_view text, std::string_view words) {
  const std::string marked = "« " + std::string(words) + " »";
  const std::vector<std::string> found = testing::rule_findings(engine, text);
  return std::any_of(found.begin(), found.end(), [&](const std::string& f) { return f.ends_with(marked); });
}

TEST_F(GluedOperationFindings, GoneOrKept) {
  // With "+len" glued to it, "offset" belongs to an operation and the finding goes; the last case
  // drops "+len" and the finding comes back, so the operation alone makes the difference.
  EXPECT_FALSE(flags(engine(), "Le tampon est vidé au-delà de offset+len et la taille diminue.", "de offset"));
  EXPECT_TRUE(flags(engine(), "La taille de entrée+sortie ne change pas.", "de entrée"));
  EXPECT_TRUE(flags(engine(), "Le tampon est vidé au-delà de offset et la taille diminue.", "de offset"));
}

}  // namespace
}  // namespace elvarin::core
