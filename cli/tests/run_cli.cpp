/*
 * Starts the program with its three standard streams redirected to files, waits for it, then reads
 * the output files back into an Outcome. With files rather than pipes, the parent has nothing to
 * drain while the child writes, so a large output cannot block the child. The files are named
 * after the input, so two simultaneous runs need inputs at different paths.
 */
#include "cli/tests/run_cli.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

extern char** environ;

namespace elvarin::cli::testing {

namespace {

// A file that cannot be opened reads as an empty string.
std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The sanitizer settings of the test's own environment, passed on to the program.
std::vector<std::string> sanitizer_options() {
  std::vector<std::string> out;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view var(*e);
    if (var.starts_with("ASAN_") || var.starts_with("UBSAN_") || var.starts_with("LSAN_") || var.starts_with("TSAN_"))
      out.emplace_back(var);
  }
  return out;
}

// The pointers stay valid only as long as `texts` lives and is not changed; the closing null marks
// the end of the list for posix_spawn.
std::vector<char*> c_strings(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

Outcome run_cli(const std::vector<std::string>& args, const std::filesystem::path& input,
                const std::vector<std::string>& env, const std::filesystem::path& output) {
  const std::filesystem::path out_file = output.empty() ? std::filesystem::path(input.string() + ".out") : output;
  const std::filesystem::path err_file = input.string() + ".err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  std::vector<std::string> argv_texts{ELVARIN_CLI_PATH};
  argv_texts.insert(argv_texts.end(), args.begin(), args.end());
  std::vector<std::string> env_texts = env;
  for (auto& option : sanitizer_options()) env_texts.push_back(std::move(option));
  auto argv = c_strings(argv_texts);
  auto envp = c_strings(env_texts);

  Outcome outcome;
  pid_t pid = 0;
  // posix_spawn returns the error number itself, hence strerror(spawned) and not errno below.
  const int spawned = posix_spawn(&pid, ELVARIN_CLI_PATH, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << ELVARIN_CLI_PATH << ": " << std::strerror(spawned);
    return outcome;
  }
  int wstatus = 0;
  // A signal that interrupts the wait is not the end of the child, so the wait starts again.
  while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal, as after an abort, keeps status -1.
  if (WIFEXITED(wstatus)) outcome.status = WEXITSTATUS(wstatus);
  if (output.empty()) {
    outcome.out = slurp(out_file);
    std::filesystem::remove(out_file);
  }
  outcome.err = slurp(err_file);
  std::filesystem::remove(err_file);
  return outcome;
}

}  // namespace elvarin::cli::testing
