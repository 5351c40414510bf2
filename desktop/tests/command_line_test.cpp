// The command line: what each argument list asks for, and the program's answers and exit
// statuses run for real (no window is shown for any of them).
#include "common/ascii.h"
#include "common/build_kind.h"
#include "desktop/app/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <unistd.h>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace elvarin::desktop::app {
namespace {

using Args = std::vector<std::string_view>;

// Optional texts as pointers (null: none), so the table holds no optional temporaries.
std::optional<std::string> text_or_none(const char* text) {
  return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
}

TEST(CommandLine, FileArgumentsOptionsAndDoubleDash) {
  const std::string invalid_utf8 = "-\xff";
  const struct {
    Args args;
    const char* file;
    bool self_test;
    const char* screenshots;
  } cases[] = {
      {{}, nullptr, false, nullptr},
      {{"a.txt", "b.txt"}, "b.txt", false, nullptr},
      {{"-"}, "-", false, nullptr},
      {{""}, "", false, nullptr},
      {{invalid_utf8}, invalid_utf8.c_str(), false, nullptr},
      {{"a.txt", "--", "-b.txt"}, "-b.txt", false, nullptr},
      {{"a.txt", "--"}, nullptr, false, nullptr},
      {{"--", "a.txt", "b.txt"}, "a.txt", false, nullptr},
      {{"--", "--help"}, "--help", false, nullptr},
      {{"--screenshots", "/tmp/x"}, nullptr, false, "/tmp/x"},
      {{"--self-test", "--screenshots"}, nullptr, true, nullptr},
      {{"--screenshots", "--version", "f"}, "f", false, "--version"},
  };
  for (const auto& c : cases) {
    const CommandLine got = read_command_line(c.args);
    ASSERT_TRUE(std::holds_alternative<Start>(got)) << c.args.size();
    const Start expected{text_or_none(c.file), c.self_test, text_or_none(c.screenshots)};
    EXPECT_EQ(std::get<Start>(got), expected) << (c.args.empty() ? "" : c.args.back());
  }
}

TEST(CommandLine, HelpVersionAndUnknownOptionsAnswerWhereverTheyStand) {
  EXPECT_TRUE(std::holds_alternative<ShowVersion>(read_command_line(Args{"-V", "fichier.txt"})));
  EXPECT_TRUE(std::holds_alternative<ShowHelp>(read_command_line(Args{"fichier.txt", "--help"})));
  EXPECT_TRUE(std::holds_alternative<ShowHelp>(read_command_line(Args{"-h", "-x"})));
  for (std::string_view bad : {"-x", "--aide", "-é", "-H"}) {
    const CommandLine got = read_command_line(Args{"a.txt", bad, "--help"});
    ASSERT_TRUE(std::holds_alternative<UnknownOption>(got)) << bad;
    EXPECT_EQ(std::get<UnknownOption>(got).argument, bad);
  }
}

struct Outcome {
  int status;
  std::string output;  // standard output and error, in that order
};

// Runs the program with `arguments`, after the shell words in `prefix` (environment, timeout).
Outcome run_program(const std::string& arguments, const std::string& prefix = "") {
  const std::string command = prefix + " " + std::string(ELVARIN_PROGRAM) + " " + arguments +
                              " 2>/tmp/elvarin_cl_err_" + std::to_string(::getpid());
  Outcome outcome{-1, {}};
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) outcome.output.append(buffer.data(), n);
  const int raw = ::pclose(pipe);
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  const std::string err_path = "/tmp/elvarin_cl_err_" + std::to_string(::getpid());
  if (std::FILE* err = std::fopen(err_path.c_str(), "r")) {
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), err)) outcome.output.append(buffer.data(), n);
    std::fclose(err);
  }
  std::remove(err_path.c_str());
  return outcome;
}

TEST(CommandLine, ProgramAnswersAndExitStatuses) {
  const std::string usage = std::string(usage_text()) + "\n";
  const struct {
    const char* arguments;
    int status;
    std::string output;
  } cases[] = {
      {"-V fichier.txt", 0, "Elvarin 0.1.1 BETA\n"},
      {"fichier.txt --help", 0, usage},
      {"-x", 2, "elvarin : option inconnue « -x »\n\n" + usage},
      {"--aide -h", 2, "elvarin : option inconnue « --aide »\n\n" + usage},
  };
  for (const auto& c : cases) {
    const Outcome got = run_program(c.arguments);
    EXPECT_EQ(got.status, c.status) << c.arguments;
    EXPECT_EQ(got.output, c.output) << c.arguments;
  }
}

// Without its temporary folder the self-test stops before its first line: status 1 and the
// reason on the standard error stream, no summary.
TEST(CommandLine, SelfTestWithoutItsTemporaryFolderStopsAtOnce) {
  const Outcome got = run_program("--self-test", "TMPDIR=/nonexistent-elvarin-folder");
  EXPECT_EQ(got.status, 1);
  EXPECT_TRUE(got.output.starts_with("elvarin : auto-test : dossier temporaire : ")) << got.output;
  EXPECT_EQ(got.output.find("Résultat"), std::string::npos) << got.output;
}

TEST(CommandLine, EmptyTimingVariableReportsTheFirstFrameOnceInWholeMilliseconds) {
  // The program runs until the last window closes: the timeout ends it after some frames
  // (a sanitizer build takes seconds to its first frame, more on a loaded machine).
  const std::string timeout = per_build("timeout 4", "timeout 30");
  const Outcome got = run_program("--screenshots /tmp/ignored", "ELVARIN_TIMING= QT_QPA_PLATFORM=offscreen " + timeout);
  const std::string line_start = "Elvarin : première image affichée ";
  const std::size_t at = got.output.find(line_start);
  ASSERT_NE(at, std::string::npos) << got.output;
  EXPECT_EQ(got.output.find(line_start, at + 1), std::string::npos) << got.output;
  std::size_t digits = at + line_start.size();
  while (digits < got.output.size() && ascii::digit(got.output[digits])) ++digits;
  EXPECT_GT(digits, at + line_start.size());
  const std::string line_end = " ms après le lancement\n";
  EXPECT_EQ(got.output.substr(digits, line_end.size()), line_end);
}

}  // namespace
}  // namespace elvarin::desktop::app
