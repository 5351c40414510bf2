// Every example of the rule source behaves as written (see rule_examples.h).
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "grammar/tests/rule_examples.h"

namespace elvarin::grammar {
namespace {

TEST(RuleExamples, EveryExampleBehavesAsWritten) {
  const ExampleRun run = run_rule_examples(ELVARIN_RULE_EXAMPLES);
  ASSERT_TRUE(run.error.empty()) << run.error;
  EXPECT_GT(run.checked, 0u);
  EXPECT_TRUE(run.failures.empty()) << run.failures.size() << " exemples en échec sur " << run.checked << " :\n"
                                    << fmt::format("{}", fmt::join(run.failures, "\n"));
}

}  // namespace
}  // namespace elvarin::grammar
