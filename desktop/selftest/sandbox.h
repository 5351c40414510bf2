// Where the self-test runs: the private folder "elvarin-autotest-{process id}" of the
// system's temporary folder (made afresh with mode 0700, see private_folder.h), removed with
// everything in it when the sandbox ends, and an environment that keeps the run inside it.
//
// The home folder and the XDG configuration folder point into the sandbox, so that nothing
// the program reads or detects there (the integration file, installed plug-ins) comes from
// the user's own; the data folder stays the user's, where the lexical database lives.
// Call before the application object is built: the environment is the process's.
#ifndef ELVARIN_DESKTOP_SELFTEST_SANDBOX_H_
#define ELVARIN_DESKTOP_SELFTEST_SANDBOX_H_

#include <expected>
#include <filesystem>
#include <string>

namespace elvarin::desktop::selftest {

class Sandbox {
 public:
  // The folder made and the environment set. Error: French text.
  static std::expected<Sandbox, std::string> create();
  ~Sandbox();
  Sandbox(Sandbox&& other) noexcept;
  Sandbox& operator=(Sandbox&&) = delete;
  Sandbox(const Sandbox&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  // The program's configuration folder (settings.json, the personal word list).
  std::filesystem::path config() const { return folder_ / "config"; }
  std::filesystem::path home() const { return folder_ / "home"; }
  // Removes the folder with everything in it now (errors ignored); then nothing at the end.
  void remove();

 private:
  explicit Sandbox(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::filesystem::path folder_;  // empty once moved from
};

}  // namespace elvarin::desktop::selftest

#endif  // ELVARIN_DESKTOP_SELFTEST_SANDBOX_H_
