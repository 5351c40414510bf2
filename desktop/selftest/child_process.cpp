/*
 * Starts a program with its standard output on a pipe, then reads that output and follows the
 * process until it is reaped. Output and exit are tracked apart: wait() leaves the pipe open, so
 * lines can still be read after the process has been reaped. Both wait() and kill() reap, and both
 * set pid_ to -1 so that a number the system may reuse is not signalled or waited for again. Once
 * recorded, the status stays available to later calls of wait().
 */
#include "desktop/selftest/child_process.h"

#include "common/system_error.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

extern char** environ;

namespace elvarin::desktop::selftest {

namespace {

// waitpid() takes no time limit, so wait() checks without blocking and sleeps this long between
// checks; it may therefore return slightly after its deadline.
constexpr std::chrono::milliseconds kWaitPoll{2};

// The map gives each name one entry, so a passed variable replaces the inherited one instead of
// standing beside it.
std::vector<std::string> environment_with(const std::vector<std::pair<std::string, std::string>>& variables) {
  std::map<std::string, std::string> merged;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    // Only the first "=" separates: "A=b=c" is the name "A" with the value "b=c".
    const std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos) continue;
    merged[std::string(entry.substr(0, equals))] = std::string(entry.substr(equals + 1));
  }
  for (const auto& [name, value] : variables) merged[name] = value;
  std::vector<std::string> out;
  for (const auto& [name, value] : merged) out.push_back(name + "=" + value);
  return out;
}

// The pointers lead into the strings of `texts`, which must outlive the result and stay unchanged.
// The closing null marks the end of the array for posix_spawn().
std::vector<char*> c_strings(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

int decoded_status(int wstatus) {
  if (WIFEXITED(wstatus)) return WEXITSTATUS(wstatus);
  // A process ended by SIGKILL (9) gives 137, as a shell reports it.
  if (WIFSIGNALED(wstatus)) return 128 + WTERMSIG(wstatus);
  return -1;
}

}  // namespace

std::expected<ChildProcess, std::string> ChildProcess::start(
    const std::filesystem::path& program, const std::vector<std::string>& args,
    const std::vector<std::pair<std::string, std::string>>& variables) {
  int ends[2];
  // Both ends close when the new program is executed. The copy that dup2 makes on standard output
  // does not inherit that flag, so it is the one end the child keeps.
  if (::pipe2(ends, O_CLOEXEC) != 0) return std::unexpected("tube : " + system_error_text(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  std::vector<std::string> argv_texts{program.string()};
  argv_texts.insert(argv_texts.end(), args.begin(), args.end());
  std::vector<std::string> env_texts = environment_with(variables);
  auto argv = c_strings(argv_texts);
  auto envp = c_strings(env_texts);
  pid_t pid = -1;
  // posix_spawn() returns its error number, so the message below uses that value and not errno.
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  // The parent's write end is closed next, whether or not the start succeeded: while it stayed
  // open, read_line() could not see the end of the output.
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (spawned != 0) {
    ::close(ends[0]);
    return std::unexpected("lancement de « " + program.string() + " » : " + system_error_text(spawned));
  }
  return ChildProcess(pid, ends[0]);
}

// The source is left with -1 in both fields, so its destructor neither kills the process nor
// closes the pipe now owned here.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      output_(std::exchange(other.output_, -1)),
      buffer_(std::move(other.buffer_)),
      status_(other.status_) {}

ChildProcess::~ChildProcess() {
  kill();
  if (output_ >= 0) ::close(output_);
}

std::optional<std::string> ChildProcess::read_line(Clock::time_point deadline) {
  for (;;) {
    // Buffered lines come first, so they are returned even after the deadline or once the pipe is
    // closed. Text after the last line feed stays in the buffer.
    if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return line;
    }
    if (output_ < 0) return std::nullopt;
    // Recomputed on each turn, so interruptions and partial lines do not extend the deadline. The
    // cast truncates: less than one millisecond left counts as none.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd ready{output_, POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return std::nullopt;
    char chunk[512];
    const ssize_t got = ::read(output_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {  // its output has ended
      ::close(output_);
      output_ = -1;
      continue;
    }
    buffer_.append(chunk, static_cast<std::size_t>(got));
  }
}

std::optional<int> ChildProcess::wait(Clock::time_point deadline) {
  for (;;) {
    // Covers a repeated call after the end: the stored status is returned without another
    // waitpid().
    if (status_ || pid_ < 0) return status_;
    int wstatus = 0;
    const pid_t done = ::waitpid(pid_, &wstatus, WNOHANG);
    if (done == pid_) {
      status_ = decoded_status(wstatus);
      pid_ = -1;
      return status_;
    }
    // The process can no longer be waited for, so its number is given up and the status stays
    // empty.
    if (done < 0 && errno != EINTR) {
      pid_ = -1;
      return status_;
    }
    // Tested after waitpid(), so a deadline already past still allows one check.
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kWaitPoll);
  }
}

std::optional<long long> ChildProcess::processor_ticks() const {
  if (pid_ < 0) return std::nullopt;
  std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // After the command name in parentheses: state, then fields 4 to 13, then utime, stime.
  const std::size_t close = line.rfind(')');
  // The search runs from the right because a command name may itself contain a parenthesis.
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(close + 1));
  std::string skipped;
  // Eleven words are skipped, fields 3 to 13, which leaves the stream at fields 14 and 15.
  for (int i = 3; i <= 13; ++i) fields >> skipped;
  long long user = 0, system = 0;
  if (!(fields >> user >> system)) return std::nullopt;
  return user + system;
}

std::optional<double> ChildProcess::processor_share(std::chrono::milliseconds interval) const {
  const auto before = processor_ticks();
  const Clock::time_point began = Clock::now();
  std::this_thread::sleep_for(interval);
  const auto after = processor_ticks();
  if (!before || !after) return std::nullopt;
  // The elapsed time is measured because a sleep may last longer than asked. With 100 ticks per
  // second, 25 ticks over 0.5 s give 25 / 100 / 0.5 = 0.5. Several busy threads can give more than
  // 1.
  const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
  return static_cast<double>(*after - *before) / static_cast<double>(::sysconf(_SC_CLK_TCK)) / seconds;
}

void ChildProcess::kill() {
  if (pid_ < 0) return;
  ::kill(pid_, SIGKILL);
  int wstatus = 0;
  // Blocks until the process is reaped, retrying when a signal interrupts the call. A process that
  // had already ended by itself keeps its own exit status.
  while (::waitpid(pid_, &wstatus, 0) < 0 && errno == EINTR) {
  }
  status_ = decoded_status(wstatus);
  pid_ = -1;
}

}  // namespace elvarin::desktop::selftest
