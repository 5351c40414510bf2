// Rows 43 to 48: quitting, watched from outside. Each row starts the program as a separate
// process on a sample document (quit_scenarios.h), lets its scripted user quit one way, and
// checks that the process ends by itself with status 0 after the last action; one that does
// not is measured (its processor use tells a busy main thread) and killed.
#include "common/build_kind.h"
#include "desktop/selftest/child_process.h"
#include "desktop/selftest/quit_scenarios.h"
#include "desktop/selftest/script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>

namespace elvarin::desktop::selftest {

namespace {

namespace fs = std::filesystem;
using ChildClock = ChildProcess::Clock;

constexpr std::string_view kSample = "Texte de départ.\n";
constexpr std::chrono::seconds kActionWait{20};  // start, engine, the steps before the action
// The end of the process after the last action. A user sees the program end within a
// second (kEndGoal, measured in docs/measures/desktop.md), but on a loaded machine the
// child's teardown alone can take seconds, so the check allows kEndLimit: enough margin for
// the load, and still a failure for a program that never ends (a main thread that loops
// spins for ever). In the sanitizers' build the leak check at exit takes about a second.
constexpr std::chrono::milliseconds kEndGoal{1000};
constexpr std::chrono::seconds kEndLimit = per_build(std::chrono::seconds{10}, std::chrono::seconds{30});
constexpr std::chrono::milliseconds kBusyProbe{300};
// Events in the 500 ms rest of an idle program: the caret's blink and its frames, a few dozen.
// A main thread that loops delivers thousands.
constexpr long kRestEvents = 300;

struct Ended {
  bool acted = false;               // the action line came
  std::optional<long> rest_events;  // the rest line's count
  std::optional<int> status;        // the process ended within the limit after the action
  fs::path document;

  bool in_time() const { return acted && status == 0; }
};

std::optional<long> number_after(std::string_view line, std::string_view prefix) {
  if (!line.starts_with(prefix)) return std::nullopt;
  line.remove_prefix(prefix.size());
  long value = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  return value;
}

// Reads the child's lines up to its action line; says what went wrong otherwise.
void await_action(Script& s, ChildProcess& child, Ended& ended) {
  const ChildClock::time_point deadline = ChildClock::now() + kActionWait;
  while (auto line = child.read_line(deadline)) {
    if (*line == kActionLine) {
      ended.acted = true;
      return;
    }
    if (auto events = number_after(*line, kRestPrefix)) ended.rest_events = events;
    if (line->starts_with(kFailurePrefix)) s.report.line("  " + *line);
  }
  s.report.line("  le programme n'est pas arrivé à l'action du scénario");
}

Ended quit_scenario(Script& s, QuitScenario scenario) {
  const std::string name(scenario_name(scenario));
  const fs::path folder = s.folder / ("fin-" + name);
  Ended ended;
  ended.document = folder / "fin.txt";
  std::error_code ignored;
  fs::create_directories(folder / "config", ignored);
  std::ofstream(ended.document, std::ios::binary | std::ios::trunc) << kSample;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  auto child = ChildProcess::start(program, {"--self-test", "--", ended.document.string()},
                                   {{kScenarioVariable, name}, {"ELVARIN_CONFIG_DIR", (folder / "config").string()}});
  if (error || !child) {
    s.report.line("  lancement impossible : " + (error ? error.message() : child.error()));
    return ended;
  }
  await_action(s, *child, ended);
  if (!ended.acted) return ended;
  const ChildClock::time_point acted = ChildClock::now();
  const std::optional<int> status = child->wait(acted + kEndLimit);
  if (!status) {
    const auto share = child->processor_share(kBusyProbe);
    s.report.line(fmt::format("  le programme tourne encore {} s après l'action ; processeur : {} %", kEndLimit.count(),
                              share ? std::lround(*share * 100) : -1));
    child->kill();
    return ended;
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ChildClock::now() - acted);
  s.report.line(fmt::format("  fin du programme : statut {} en {} ms{}", *status, ms.count(),
                            ms > kEndGoal ? " (plus d'une seconde : machine chargée ?)" : ""));
  ended.status = status;
  return ended;
}

bool holds(const fs::path& path, std::string_view expected) { return read_file(path) == expected; }

// The label of a row, with the limit on the end of the process.
std::string within_limit(std::string_view what) { return fmt::format("{} en moins de {} s", what, kEndLimit.count()); }

}  // namespace

RowResult row_quit_menu(Script& s) {
  const Ended ended = quit_scenario(s, QuitScenario::Menu);
  s.report.check(within_limit("Fichier → Quitter : fin du programme (statut 0)"), ended.in_time());
  return {};
}

RowResult row_quit_ctrl_q(Script& s) {
  const Ended ended = quit_scenario(s, QuitScenario::CtrlQ);
  s.report.check(within_limit("Ctrl+Q : fin du programme (statut 0)"), ended.in_time());
  return {};
}

RowResult row_quit_save(Script& s) {
  const Ended ended = quit_scenario(s, QuitScenario::Save);
  s.report.check(within_limit("« Enregistrer » avant de quitter : fichier écrit, fin"),
                 ended.in_time() && holds(ended.document, std::string(kTypedText) + std::string(kSample)));
  return {};
}

RowResult row_quit_discard(Script& s) {
  const Ended ended = quit_scenario(s, QuitScenario::Discard);
  s.report.check(within_limit("« Ne pas enregistrer » : fichier intact, fin"),
                 ended.in_time() && holds(ended.document, kSample));
  return {};
}

RowResult row_quit_cancel(Script& s) {
  const Ended ended = quit_scenario(s, QuitScenario::Cancel);
  if (ended.rest_events)
    s.report.line(fmt::format("  après « Annuler » : {} événements en 500 ms", *ended.rest_events));
  s.report.check(
      "« Annuler » : le programme reste ouvert, au repos, puis se termine à la demande",
      ended.rest_events && *ended.rest_events < kRestEvents && ended.in_time() && holds(ended.document, kSample));
  return {};
}

RowResult row_quit_windows(Script& s) {
  const Ended ended = quit_scenario(s, QuitScenario::Windows);
  s.report.check(within_limit("fenêtre principale fermée, Dictionnaire, Paramètres et À propos ouverts : fin"),
                 ended.in_time());
  return {};
}

}  // namespace elvarin::desktop::selftest
