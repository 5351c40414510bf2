// The program's own timers, each under a French name, so that the self-test can tell which
// of them keeps the program awake (Qt cannot list the timers of a process).
//
// Holds no timer: a timer destroyed simply leaves the list. UI thread only.
#ifndef ELVARIN_DESKTOP_APP_TIMER_REGISTRY_H_
#define ELVARIN_DESKTOP_APP_TIMER_REGISTRY_H_

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace elvarin::desktop::app {

class TimerRegistry {
 public:
  // Adds a timer; adding it again changes nothing.
  void add(std::string name, QTimer& timer);

  struct Pending {
    std::string name;
    std::chrono::milliseconds remaining;  // until it fires (0 when due)
    bool operator==(const Pending&) const = default;
  };
  // The running timers, the soonest first (ties in the order of adding).
  std::vector<Pending> pending() const;

 private:
  std::vector<std::pair<std::string, QPointer<QTimer>>> timers_;
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_TIMER_REGISTRY_H_
