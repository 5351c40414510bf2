// The ways of quitting that the self-test tries on the program run as a separate process (a
// program that quits cannot report on its own end), and the lines that process writes.
//
// The self-test starts `elvarin --self-test -- FICHIER` with the scenario's name in
// kScenarioVariable; that process runs the program as a user starts it (its event loop, its
// windows, on the headless platform) and a scripted user acts on it, writing
// kActionLine just before the action whose effect is measured (the self-test times the end of
// the process from there), kRestPrefix and a number of events after a question it kept
// open, and kFailurePrefix and the step when a step could not be done (it then quits).
#ifndef ELVARIN_DESKTOP_SELFTEST_QUIT_SCENARIOS_H_
#define ELVARIN_DESKTOP_SELFTEST_QUIT_SCENARIOS_H_

#include <optional>
#include <string_view>

namespace elvarin::desktop::selftest {

enum class QuitScenario {
  Menu,     // Fichier → Quitter on an unchanged document
  CtrlQ,    // Ctrl+Q on an unchanged document
  Save,     // a typed "x", Fichier → Quitter, « Enregistrer »
  Discard,  // a typed "x", Ctrl+Q, « Ne pas enregistrer »
  Cancel,   // a typed "x", Fichier → Quitter, « Annuler », a rest, then Ctrl+Q, « Ne pas enregistrer »
  Windows,  // the Dictionary, Settings and About windows open, the main window closed
};

inline constexpr const char* kScenarioVariable = "ELVARIN_AUTOTEST_ENFANT";
inline constexpr std::string_view kActionLine = "enfant : action";
inline constexpr std::string_view kRestPrefix = "enfant : repos ";
inline constexpr std::string_view kFailurePrefix = "enfant : échec ";
// What the scenarios type into the document before quitting.
inline constexpr std::string_view kTypedText = "x";

std::string_view scenario_name(QuitScenario scenario);
std::optional<QuitScenario> scenario_named(std::string_view name);

}  // namespace elvarin::desktop::selftest

#endif  // ELVARIN_DESKTOP_SELFTEST_QUIT_SCENARIOS_H_
