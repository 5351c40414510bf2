// The self-test's report, its idle watch with the program's timers, and its sandbox.
#include "desktop/app/timer_registry.h"
#include "desktop/headless.h"
#include "desktop/selftest/idle_watch.h"
#include "desktop/selftest/report.h"
#include "desktop/selftest/sandbox.h"
#include "desktop/selftest/script.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace elvarin::desktop::selftest {
namespace {

using namespace std::chrono_literals;

// What a report writes, read back.
class Captured {
 public:
  // The stream keeps the addresses of data_ and size_ and writes to them when flushed or closed,
  // so the object must stay where it was built.
  Captured() : file_(::open_memstream(&data_, &size_)) {}
  // Closing comes first because it still writes to the buffer; the buffer then belongs to the
  // caller, who frees it.
  ~Captured() {
    std::fclose(file_);
    std::free(data_);
  }
  std::FILE* file() { return file_; }
  // data_ and size_ are valid only after a flush. The stream stays open, so more can be written
  // and read again.
  std::string text() {
    std::fflush(file_);
    return std::string(data_, size_);
  }

 private:
  // Declared before file_ so that these initialisers run before open_memstream fills the two
  // fields; in the other order they would overwrite its results.
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

// A failed check shows up twice, in its place and again under the summary. The plain heading line
// gets no indent and is not counted.
TEST(SelftestReport, LinesSummaryAndStatus) {
  Captured out;
  Report report(out.file());
  report.line("Elvarin — auto-test sans affichage");
  report.check("rendu de la fenêtre principale", true);
  report.check("zoom avant", false);
  report.check("thème sombre", true);
  report.check("fenêtre « À propos »", false);
  report.summary();
  EXPECT_EQ(out.text(),
            "Elvarin — auto-test sans affichage\n"
            "  [ok]    rendu de la fenêtre principale\n"
            "  [ÉCHEC] zoom avant\n"
            "  [ok]    thème sombre\n"
            "  [ÉCHEC] fenêtre « À propos »\n"
            "Résultat : 2 vérifications réussies, 2 échec(s)\n"
            "  échec : zoom avant\n"
            "  échec : fenêtre « À propos »\n");
  // Two checks failed, yet the status is 1: it tells failure from success and is not a count.
  EXPECT_EQ(report.exit_status(), 1);
}

TEST(SelftestReport, AllPassedEndsWithTheSummaryAlone) {
  Captured out;
  Report report(out.file());
  report.check("zoom avant", true);
  report.summary();
  EXPECT_EQ(out.text(), "  [ok]    zoom avant\nRésultat : 1 vérifications réussies, 0 échec(s)\n");
  EXPECT_EQ(report.exit_status(), 0);
}

// Five calls register four distinct timers. Three run, so three are pending; destroying one leaves
// two, sorted by remaining time and not by order of registration.
TEST(TimerRegistry, RunningTimersSoonestFirstAndForgottenOnceGone) {
  app::TimerRegistry registry;
  QTimer slow, fast, stopped;
  auto gone = std::make_unique<QTimer>();
  registry.add("lente", slow);
  registry.add("rapide", fast);
  // The first name wins: the list below shows "lente" for this timer.
  registry.add("lente encore", slow);  // the same timer: kept once
  registry.add("arrêtée", stopped);
  registry.add("détruite", *gone);
  slow.start(5000);
  fast.start(1000);
  // No events are processed before the count, so this timer is still running there although its
  // delay is short.
  gone->start(10);
  EXPECT_EQ(registry.pending().size(), 3u);
  gone.reset();
  const auto pending = registry.pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].name, "rapide");
  EXPECT_EQ(pending[1].name, "lente");
  EXPECT_LE(pending[0].remaining, 1100ms);  // a coarse timer may come 5 % late
  // The bound is far below 5000 ms so that a slow machine does not fail the test.
  EXPECT_GT(pending[1].remaining, 2000ms);
}

// The quiet interval is short here; each wait is several times longer.
TEST(IdleWatch, TimersOfTheProgramAndEventsOfOthersKeepItAwake) {
  app::TimerRegistry registry;
  QTimer own, foreign;
  registry.add("clignotement du curseur", own);
  // Built after the registry, so it is destroyed before the registry it was given.
  const IdleWatch idle(registry, 60ms);
  headless::pump();
  std::this_thread::sleep_for(150ms);
  headless::pump();
  // A quiet starting point: 150 ms have passed against an interval of 60 ms, so any later activity
  // comes from the timers below.
  ASSERT_FALSE(idle.timer_pending()) << idle.next_timer();

  // Ten seconds is longer than the test runs, so this timer is seen through the registry, without
  // ever firing. Stopping it ends the pending state at once, with no quiet interval to wait for.
  own.start(10'000);
  EXPECT_TRUE(idle.timer_pending());
  EXPECT_NE(idle.next_timer().find("(clignotement du curseur)"), std::string::npos) << idle.next_timer();
  own.stop();
  EXPECT_FALSE(idle.timer_pending());

  // A timer nobody registered is seen by its events only.
  foreign.setObjectName("étrangère");
  foreign.start(5);
  // Long enough for the 5 ms timer to fall due before events are processed. It is then stopped, so
  // the watch has only the recent event to go by, and that counts until 60 ms have passed.
  std::this_thread::sleep_for(20ms);
  headless::pump();
  foreign.stop();
  EXPECT_TRUE(idle.timer_pending());
  EXPECT_NE(idle.next_timer().find("QTimer « étrangère »"), std::string::npos) << idle.next_timer();
  std::this_thread::sleep_for(150ms);
  headless::pump();
  EXPECT_FALSE(idle.timer_pending());
}

// Sets a variable for the scope, then puts back what was there.
class EnvScope {
 public:
  // The old value is copied into a string because setenv may invalidate the pointer from getenv.
  // The name is kept as a bare pointer, so it must outlive the scope; the tests pass literals. An
  // empty optional unsets the variable.
  EnvScope(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }
  // A variable that was absent is unset again, not left as an empty string.
  ~EnvScope() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  // A copy would restore the variable a second time, at the wrong moment.
  EnvScope(const EnvScope&) = delete;
  EnvScope& operator=(const EnvScope&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A null pointer must not reach std::string, so an absent variable gets a visible marker that also
// differs from an empty value.
std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "(absente)";
}

// The four scopes are declared before the sandbox's block, so they put the real environment back
// after the sandbox is gone.
TEST(SelftestSandbox, PrivateFolderAndAHomeOfItsOwn) {
  const EnvScope home("HOME", "/home/quelquun");
  const EnvScope config("XDG_CONFIG_HOME", "/home/quelquun/.config");
  // Left unset on purpose: the sandbox then has to derive the data folder from the old HOME,
  // giving /home/quelquun/.local/share.
  const EnvScope data("XDG_DATA_HOME", std::nullopt);
  const EnvScope runtime("XDG_RUNTIME_DIR", std::nullopt);
  // Kept outside the block so that the path can still be tested once the sandbox is destroyed.
  std::filesystem::path folder;
  {
    auto sandbox = Sandbox::create();
    ASSERT_TRUE(sandbox.has_value()) << sandbox.error();
    folder = sandbox->folder();
    EXPECT_EQ(folder, std::filesystem::temp_directory_path() / ("elvarin-autotest-" + std::to_string(::getpid())));
    struct stat info {};
    // lstat does not follow links, so a symbolic link to a folder would fail the directory check.
    ASSERT_EQ(::lstat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type but keeps the setuid, setgid and sticky bits, so these must be
    // clear too.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(env("HOME"), (folder / "home").string());
    EXPECT_EQ(env("XDG_CONFIG_HOME"), (folder / "home" / ".config").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "home" / ".config"));
    // The lexical database is still looked for in the user's data folder.
    EXPECT_EQ(env("XDG_DATA_HOME"), "/home/quelquun/.local/share");
    EXPECT_EQ(env("XDG_RUNTIME_DIR"), (folder / "run").string());
    EXPECT_EQ(sandbox->config(), folder / "config");
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
}

// Rows that only report their number: the report shows which ran.
RowResult row_reports(Script& s, int number) {
  s.report.check("ligne " + std::to_string(number), true);
  return {};
}
RowResult row_7(Script& s) { return row_reports(s, 7); }
// Sets skip_through to 12 while it runs: rows 9 and 12 are passed over, the bound included, and
// row 13 is the next to run.
RowResult row_8_without_suggestion(Script& s) {
  s.skip_through = 12;
  return row_reports(s, 8);
}
RowResult row_9(Script& s) { return row_reports(s, 9); }
RowResult row_12(Script& s) { return row_reports(s, 12); }
RowResult row_13(Script& s) { return row_reports(s, 13); }
// Returning an error ends the run: row 35 does not follow, and run_rows hands back this text
// unchanged.
RowResult row_34_stops(Script&) { return std::unexpected(std::string("écriture impossible")); }
RowResult row_35(Script& s) { return row_reports(s, 35); }

TEST(SelftestScript, SkippedRowsAndAStopAreHonoured) {
  auto window = app::AppWindow::create();
  ASSERT_TRUE(window.has_value());
  app::TimerRegistry timers;
  IdleWatch idle(timers);
  Captured out;
  Report report(out.file());
  Script script{.cell = nullptr,
                .window = **window,
                .report = report,
                .idle = idle,
                .screenshots = std::nullopt,
                .folder = {},
                .config = {},
                .first_render = false,
                .first_frame = {},
                .finding_key = std::nullopt,
                .skip_through = 0,
                .before_correction = {},
                .after_correction = {}};
  const Row table[] = {
      {7, row_7},  {8, row_8_without_suggestion}, {9, row_9}, {12, row_12}, {13, row_13}, {34, row_34_stops},
      {35, row_35}};
  const RowResult done = run_rows(script, table);
  ASSERT_FALSE(done.has_value());
  EXPECT_EQ(done.error(), "écriture impossible");
  EXPECT_EQ(out.text(), "  [ok]    ligne 7\n  [ok]    ligne 8\n  [ok]    ligne 13\n");
}

// The text helpers of the rows: « magazin » counted in rows 16 and 20 to 22, the personal
// word list's lines read in row 29.
TEST(SelftestScript, OccurrencesAndLines) {
  EXPECT_EQ(occurrences("au magazin.\nau magazin.", "magazin"), 2u);
  EXPECT_EQ(occurrences("magasin", "magazin"), 0u);
  EXPECT_EQ(occurrences("aaaa", "aa"), 2u);  // occurrences do not overlap
  // An empty needle would match everywhere without advancing, so it counts as no occurrence.
  EXPECT_EQ(occurrences("texte", ""), 0u);
  const struct {
    const char* text;
    bool found;
  } cases[] = {
      {"Ormane", true},        {"Ormane\n", true},   {"abc\r\nOrmane\r\n", true}, {"abc\nOrmane", true},
      {"Ormanes\n", false},    {" Ormane\n", false}, {"Ormane \n", false},        {"Orm\nane\n", false},
      {"Ormane\r\r\n", false}, {"", false},
  };
  // A line must equal the word exactly. One "\r" before the "\n" belongs to the line ending, so
  // "Ormane\r\r\n" keeps a stray "\r" and does not match; spaces are not trimmed, and a last line
  // needs no newline.
  for (const auto& c : cases) EXPECT_EQ(has_line(c.text, "Ormane"), c.found) << c.text;
}

// The table itself: every row of the script from 1 to 66, once each, in order.
TEST(SelftestScript, TableHoldsEveryRowInOrder) {
  int expected = 1;
  for (const Row& row : rows()) {
    EXPECT_EQ(row.number, expected);
    EXPECT_NE(row.run, nullptr);
    // Follows the row just read instead of counting, so one gap gives one failure: after 1, 2, 4
    // the next expected number is 5.
    expected = row.number + 1;
  }
  // Catches a table cut short at its end, which the loop alone would accept.
  EXPECT_EQ(expected, 67);  // the last row is 66
}

}  // namespace
}  // namespace elvarin::desktop::selftest
