/*
 * Judges idleness from two sources: the registry's pending timers, and an event filter on the
 * application object that records the latest timer or update event. timer_pending() combines them,
 * and next_timer() puts them into words, the registry first.
 */
#include "desktop/selftest/idle_watch.h"

#include <QCoreApplication>
#include <QEvent>

#include <fmt/format.h>

namespace elvarin::desktop::selftest {

IdleWatch::IdleWatch(const app::TimerRegistry& timers, std::chrono::milliseconds quiet)
    : timers_(timers), quiet_(quiet) {
  QCoreApplication::instance()->installEventFilter(this);
}

IdleWatch::~IdleWatch() {
  // The application object may already be gone, in which case there is no filter to remove.
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool IdleWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Timer || event->type() == QEvent::UpdateRequest) {
    last_event_ = Clock::now();
    last_update_ = event->type() == QEvent::UpdateRequest;
    // Only the receiver's class and name are kept, not its pointer, since it may be destroyed
    // before next_timer() reports it.
    last_class_ = watched->metaObject()->className();
    last_name_ = watched->objectName();
  }
  // False lets the event go on to its receiver: the watch only observes.
  return false;
}

bool IdleWatch::timer_pending() const {
  if (!timers_.pending().empty()) return true;
  return last_event_ && Clock::now() - *last_event_ < quiet_;
}

std::string IdleWatch::next_timer() const {
  const auto pending = timers_.pending();
  if (!pending.empty()) return fmt::format("{} ms ({})", pending.front().remaining.count(), pending.front().name);
  if (!last_event_) return "aucune";
  const auto ago = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *last_event_);
  const std::string name = last_name_.isEmpty() ? std::string() : " « " + last_name_.toStdString() + " »";
  return fmt::format("inconnue (dernier événement de {} il y a {} ms : {}{})",
                     last_update_ ? "mise à jour" : "minuterie", ago.count(), last_class_, name);
}

}  // namespace elvarin::desktop::selftest
