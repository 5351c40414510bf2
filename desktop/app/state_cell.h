// The single-threaded home of the application state and its deferral routine.
//
// The state lives in one StateCell on the UI thread: handlers reach it through run_with(),
// which runs the action at once when nobody holds the state and otherwise on a later turn of
// the event loop (a zero-delay single-shot timer), so handlers never run inside each other.
// Worker threads reach it only through post(), which hands an owned value to the UI thread.
// Not thread-safe except post().
#ifndef ELVARIN_DESKTOP_APP_STATE_CELL_H_
#define ELVARIN_DESKTOP_APP_STATE_CELL_H_

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace elvarin::desktop::app {

template <class State>
class StateCell : public std::enable_shared_from_this<StateCell<State>> {
 public:
  using Action = std::function<void(State&)>;

  template <class... Args>
  static std::shared_ptr<StateCell> make(Args&&... args) {
    return std::shared_ptr<StateCell>(new StateCell(std::forward<Args>(args)...));
  }

  bool busy() const { return busy_; }
  // The state, for callers that know it is free (start-up, tests).
  State& state() { return state_; }

  // Runs `action` with the state held now, or once the state is free again; an action
  // deferred past the cell's end, or while no event loop exists, is dropped.
  void run_with(Action action) {
    if (!busy_) {
      Hold hold(busy_);
      action(state_);
      return;
    }
    if (QCoreApplication::instance() == nullptr) return;
    std::weak_ptr<StateCell> weak = this->weak_from_this();
    QTimer::singleShot(0, QCoreApplication::instance(), [weak, action = std::move(action)]() mutable {
      if (auto cell = weak.lock()) cell->run_with(std::move(action));
    });
  }

  // Answers at once: `ask` when the state is free, `fallback` when it is busy.
  template <class Result>
  Result ask_now(const std::function<Result(State&)>& ask, Result fallback) {
    if (busy_) return fallback;
    Hold hold(busy_);
    return ask(state_);
  }

 private:
  template <class... Args>
  explicit StateCell(Args&&... args) : state_(std::forward<Args>(args)...) {}

  struct Hold {
    explicit Hold(bool& flag) : flag_(flag) { flag_ = true; }
    ~Hold() { flag_ = false; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    bool& flag_;
  };

  bool busy_ = false;
  State state_;
};

// Called on any thread: delivers `value` to `completion` on the UI thread through the
// cell's run_with, in posting order. Dropped when no event loop exists or the cell is gone.
template <class State, class Value>
void post(std::weak_ptr<StateCell<State>> cell, Value value, std::function<void(State&, Value)> completion) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  auto owned = std::make_shared<Value>(std::move(value));
  QMetaObject::invokeMethod(
      app,
      [cell = std::move(cell), owned, completion = std::move(completion)] {
        auto strong = cell.lock();
        if (!strong) return;
        strong->run_with([owned, completion](State& state) { completion(state, std::move(*owned)); });
      },
      Qt::QueuedConnection);
}

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_STATE_CELL_H_
