// Runs the built elvarin-cli in a process of its own, with a chosen environment, standard
// input and arguments, and collects its exit status and both output streams.
#ifndef ELVARIN_CLI_TESTS_RUN_CLI_H_
#define ELVARIN_CLI_TESTS_RUN_CLI_H_

#include <filesystem>
#include <string>
#include <vector>

namespace elvarin::cli::testing {

struct Outcome {
  int status = -1;  // the exit status, or -1 when the process did not exit normally
  std::string out;
  std::string err;
};

// Every variable of `env` ("NAME=value") and nothing else of the caller's environment but
// the sanitizers' options. Standard input is the file `input`; standard output goes to the
// file `output` when one is given (such as /dev/full), and is then not collected.
Outcome run_cli(const std::vector<std::string>& args, const std::filesystem::path& input,
                const std::vector<std::string>& env, const std::filesystem::path& output = {});

}  // namespace elvarin::cli::testing

#endif  // ELVARIN_CLI_TESTS_RUN_CLI_H_
