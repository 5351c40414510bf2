// Turning the event loop in tests until something holds.
#ifndef ELVARIN_DESKTOP_TESTS_EVENT_LOOP_H_
#define ELVARIN_DESKTOP_TESTS_EVENT_LOOP_H_

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace elvarin::desktop::testing {

// Turns the event loop until `done` holds; false after ten seconds.
inline bool turn_until(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 10'000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

}  // namespace elvarin::desktop::testing

#endif  // ELVARIN_DESKTOP_TESTS_EVENT_LOOP_H_
