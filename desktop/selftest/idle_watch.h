// Whether the program is idle: no timer of its own running (TimerRegistry) and, for the
// timers it cannot name (Qt's, the QML scenes'), no timer or update event delivered for
// the quiet interval. Qt cannot list a process's timers, so an application-wide event
// filter notes when the last such event was delivered and to whom.
//
// One watch at a time, on the UI thread, while the application object exists.
#ifndef ELVARIN_DESKTOP_SELFTEST_IDLE_WATCH_H_
#define ELVARIN_DESKTOP_SELFTEST_IDLE_WATCH_H_

#include "desktop/app/timer_registry.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <optional>
#include <string>

namespace elvarin::desktop::selftest {

class IdleWatch : public QObject {
 public:
  using Clock = std::chrono::steady_clock;
  // Longer than every repeating timer of the program and of Qt Quick's text fields.
  static constexpr std::chrono::milliseconds kQuiet{1200};

  // Watches the application's events from now on, and the program's own timers.
  IdleWatch(const app::TimerRegistry& timers, std::chrono::milliseconds quiet = kQuiet);
  ~IdleWatch() override;

  // A timer of the program runs, or a timer or update event came within the quiet interval.
  bool timer_pending() const;
  // For a developer: the program's next timer and when it fires, else the last timer or
  // update event seen and its receiver.
  std::string next_timer() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const app::TimerRegistry& timers_;
  std::chrono::milliseconds quiet_;
  std::optional<Clock::time_point> last_event_;
  bool last_update_ = false;     // an update request rather than a timer
  const char* last_class_ = "";  // the receiver's class (static text of its meta-object)
  QString last_name_;            // and its object name
};

}  // namespace elvarin::desktop::selftest

#endif  // ELVARIN_DESKTOP_SELFTEST_IDLE_WATCH_H_
