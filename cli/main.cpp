// elvarin-cli: the French writing checker for scripts and other programs.
#include <string>
#include <vector>

#include "cli/cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return elvarin::cli::main(std::move(args));
}
