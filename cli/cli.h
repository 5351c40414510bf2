// elvarin-cli: checks files and standard input, answers word questions, measures the
// engine and runs the mail pre-send checks.
#ifndef ELVARIN_CLI_CLI_H_
#define ELVARIN_CLI_CLI_H_

#include <string>
#include <vector>

#include "cli/arguments.h"
#include "core/types.h"

namespace elvarin::cli {

// The arguments after the program name → exit status 0, 1 or 2 (2 also when the standard
// output could not be written).
int main(std::vector<std::string> args);

// The options of "verifier": the defaults, then the profile, style, regional and variant options.
core::AnalysisOptions verify_options(const Arguments& args);

}  // namespace elvarin::cli

#endif  // ELVARIN_CLI_CLI_H_
