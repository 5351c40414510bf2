// The ellipsis of a synopsis line through the whole engine: the typography finding that goes or
// stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/white_space.h"
#include "core/tests/isolated_engine.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::core {
namespace {

class SynopsisEllipsisFindings : public testing::IsolatedEngineTest {};

bool flags_ellipsis(std::string_view text, const Engine& engine) {
  const std::vector<std::string> found = testing::rule_findings(engine, text);
  return std::any_of(found.begin(), found.end(), [](const std::string& f) { return f.ends_with("« ... »"); });
}

TEST_F(SynopsisEllipsisFindings, GoneOrKept) {
  EXPECT_FALSE(flags_ellipsis("tarcat fichiers ...", engine()));
  EXPECT_FALSE(flags_ellipsis("xfrob get_state chemin ... Afficher l'état des fichiers donnés.", engine()));
  EXPECT_TRUE(flags_ellipsis("Il attend, puis ... rien.", engine()));
  EXPECT_TRUE(flags_ellipsis("Fixer la taille à 100, 200, ... 900 ko.", engine()));
}

}  // namespace
}  // namespace elvarin::core
