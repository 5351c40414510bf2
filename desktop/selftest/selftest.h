// `elvarin --self-test [--screenshots DOSSIER]`: the whole desktop program checked end to
// end on the headless platform, in a private temporary folder, acting like a user; one
// report line per check on the standard output, then the summary.
//
// Builds its own application object: call from main, before any Qt object exists.
#ifndef ELVARIN_DESKTOP_SELFTEST_SELFTEST_H_
#define ELVARIN_DESKTOP_SELFTEST_SELFTEST_H_

#include <chrono>
#include <filesystem>
#include <optional>

namespace elvarin::desktop::selftest {

// 0 when every check passed, 1 when one failed or a precondition did not hold (the
// temporary folder, the creation or the showing of the main window, the sample file; the
// process then stops with the error on the standard error stream, without the summary).
// `started`: when the process started. `program`: argv[0], for the application object.
// With the variable of quit_scenarios.h set, this process is the program that the self-test
// quits instead: `file` opened, the scenario's user acting, the program's own exit status.
int run(const std::optional<std::filesystem::path>& screenshots, std::chrono::steady_clock::time_point started,
        char* program, const std::optional<std::filesystem::path>& file = std::nullopt);

}  // namespace elvarin::desktop::selftest

#endif  // ELVARIN_DESKTOP_SELFTEST_SELFTEST_H_
