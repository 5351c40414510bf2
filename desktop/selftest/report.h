// The self-test's report: progress lines and one line per check on the output stream, the
// labels of the failed checks kept in order for the summary. Every line is flushed at once,
// so a log shows how far a run got even when it is stopped. UI thread only.
#ifndef ELVARIN_DESKTOP_SELFTEST_REPORT_H_
#define ELVARIN_DESKTOP_SELFTEST_REPORT_H_

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::desktop::selftest {

class Report {
 public:
  // Writes to `out`, which must outlive the report.
  explicit Report(std::FILE* out = stdout) : out_(out) {}

  // One line, with its line feed.
  void line(std::string_view text);
  // "  [ok]    " or "  [ÉCHEC] " followed by the label; a failure is remembered.
  void check(std::string_view label, bool ok);
  // "Résultat : {} vérifications réussies, {} échec(s)", then "  échec : {}" per failure.
  void summary();

  std::size_t passed() const { return passed_; }
  const std::vector<std::string>& failures() const { return failures_; }
  // 1 when a check failed, else 0.
  int exit_status() const { return failures_.empty() ? 0 : 1; }

 private:
  std::FILE* out_;
  std::size_t passed_ = 0;
  std::vector<std::string> failures_;
};

}  // namespace elvarin::desktop::selftest

#endif  // ELVARIN_DESKTOP_SELFTEST_REPORT_H_
