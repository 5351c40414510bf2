// Runs every example written beside a rule through the grammar checker with the
// compiled-in rule base and the real all-spellings lexicon: a flagged example must be
// found at its span with its first suggestion, a correct one must not be flagged by its
// rule. Shared by the unit test and the fast `rule-examples` build target.
#ifndef ELVARIN_GRAMMAR_TESTS_RULE_EXAMPLES_H_
#define ELVARIN_GRAMMAR_TESTS_RULE_EXAMPLES_H_

#include <cstddef>
#include <string>
#include <vector>

namespace elvarin::grammar {

struct ExampleRun {
  std::size_t checked = 0;
  // One text per failing example: "FILE:LINE : what went wrong", then what was found.
  std::vector<std::string> failures;
  std::string error;  // the examples file could not be read
};

// Reads the examples file that the rule compiler writes (examples.json).
ExampleRun run_rule_examples(const char* examples_path);

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_TESTS_RULE_EXAMPLES_H_
