/*
 * Keeps named weak pointers to timers and lists the active ones by remaining time.
 */
#include "desktop/app/timer_registry.h"

#include <algorithm>

namespace elvarin::desktop::app {

void TimerRegistry::add(std::string name, QTimer& timer) {
  // Entries of destroyed timers are dropped here; pending() is const and merely skips them.
  std::erase_if(timers_, [](const auto& entry) { return entry.second.isNull(); });
  // Identity is the timer's address: a second add keeps the first name.
  for (const auto& entry : timers_)
    if (entry.second == &timer) return;
  timers_.emplace_back(std::move(name), QPointer<QTimer>(&timer));
}

std::vector<TimerRegistry::Pending> TimerRegistry::pending() const {
  std::vector<Pending> out;
  for (const auto& [name, timer] : timers_) {
    if (timer.isNull() || !timer->isActive()) continue;
    out.push_back({name, std::chrono::milliseconds(std::max(0, timer->remainingTime()))});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Pending& a, const Pending& b) { return a.remaining < b.remaining; });
  return out;
}

}  // namespace elvarin::desktop::app
