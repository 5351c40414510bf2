// The user of a quit scenario (quit_scenarios.h), inside the program's own event loop: its
// steps are tried in order every 10 ms, each once it can be done (an item on screen, a
// question shown); a step that cannot be done within 10 s writes the failure line and ends
// the event loop. Input goes to the windows as a window system hands it over
// (input.h); the menu entries and the dialog's buttons are clicked where they are drawn.
//
// UI thread only; lives as long as the main window it is given (its child).
#ifndef ELVARIN_DESKTOP_SELFTEST_SCRIPTED_USER_H_
#define ELVARIN_DESKTOP_SELFTEST_SCRIPTED_USER_H_

#include "desktop/app/app_state.h"
#include "desktop/app/app_window.h"
#include "desktop/selftest/quit_scenarios.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace elvarin::desktop::selftest {

class ScriptedUser : public QObject {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kPoll{10};
  static constexpr std::chrono::seconds kStepLimit{10};
  // After a question was kept open: events counted during kRest, once kSettle has passed.
  static constexpr std::chrono::milliseconds kSettle{100};
  static constexpr std::chrono::milliseconds kRest{500};

  // Starts acting on the next turns of the event loop.
  ScriptedUser(std::shared_ptr<app::AppCell> cell, app::AppWindow& window, QuitScenario scenario);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Step {
    std::string name;           // for the failure line
    std::function<bool()> run;  // true once done
  };

  void tick();
  // The steps of each scenario, built from the ones below.
  std::vector<Step> steps_of(QuitScenario scenario);
  Step ready();
  Step type();
  Step until(std::string name, std::function<bool()> condition);
  Step say(std::string_view line);
  Step click(QString label);
  Step ctrl_q();
  Step command(QString name);
  Step rest();
  Step close_main();
  // The state, when no handler holds it (the steps run between handlers: always).
  app::AppState* free_state();

  std::shared_ptr<app::AppCell> cell_;
  app::AppWindow& window_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  Clock::time_point step_began_;
  QTimer poll_;
  // The rest: when counting began and ends, and what was counted.
  std::optional<Clock::time_point> rest_began_;
  bool counting_ = false;
  long events_ = 0;
};

}  // namespace elvarin::desktop::selftest

#endif  // ELVARIN_DESKTOP_SELFTEST_SCRIPTED_USER_H_
