// A program started by the self-test as a separate process, whose exit it can watch: a
// program that quits cannot report on its own end. Its standard output comes back through
// a pipe, line by line; its standard error stream is the self-test's.
//
// Owns the process: the destructor kills one still running (SIGKILL) and reaps it. UI
// thread only (any single thread).
#ifndef ELVARIN_DESKTOP_SELFTEST_CHILD_PROCESS_H_
#define ELVARIN_DESKTOP_SELFTEST_CHILD_PROCESS_H_

#include <sys/types.h>

#include <chrono>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace elvarin::desktop::selftest {

class ChildProcess {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts `program` with `args` (after its name) in this process's environment, with the
  // `variables` added or replaced. Error: French text.
  static std::expected<ChildProcess, std::string> start(
      const std::filesystem::path& program, const std::vector<std::string>& args,
      const std::vector<std::pair<std::string, std::string>>& variables);
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&&) = delete;
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  // The next line of its output (without its line feed), waiting at most until `deadline`;
  // none at the deadline or once its output has ended.
  std::optional<std::string> read_line(Clock::time_point deadline);
  // Its exit status once it has ended, waiting at most until `deadline` (none while it
  // runs): the exit code, or 128 + the signal that ended it.
  std::optional<int> wait(Clock::time_point deadline);
  // The share of one processor its threads used during `interval` (1 = one processor busy
  // all along); none once it has ended.
  std::optional<double> processor_share(std::chrono::milliseconds interval) const;
  // Ends it at once (SIGKILL) and reaps it; nothing once it has ended.
  void kill();

 private:
  ChildProcess(pid_t pid, int output) : pid_(pid), output_(output) {}
  std::optional<long long> processor_ticks() const;

  pid_t pid_ = -1;      // -1 once reaped or moved from
  int output_ = -1;     // the read end of its standard output
  std::string buffer_;  // read, not yet returned
  std::optional<int> status_;
};

}  // namespace elvarin::desktop::selftest

#endif  // ELVARIN_DESKTOP_SELFTEST_CHILD_PROCESS_H_
