// rule_examples EXAMPLES_JSON: runs every example of the rule source (see rule_examples.h);
// exit status 1, with each failure on the standard error stream, when one fails.
#include <cstdio>

#include <fmt/format.h>

#include "grammar/tests/rule_examples.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage : rule_examples examples.json\n", stderr);
    return 2;
  }
  const elvarin::grammar::ExampleRun run = elvarin::grammar::run_rule_examples(argv[1]);
  if (!run.error.empty()) {
    std::fputs(fmt::format("rule_examples : {} : {}\n", argv[1], run.error).c_str(), stderr);
    return 2;
  }
  for (const std::string& f : run.failures) std::fputs((f + "\n").c_str(), stderr);
  std::fputs(fmt::format("exemples des règles : {} vérifiés, {} en échec\n", run.checked, run.failures.size()).c_str(),
             run.failures.empty() ? stdout : stderr);
  return run.failures.empty() ? 0 : 1;
}
