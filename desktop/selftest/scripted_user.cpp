/*
 * Plays a user who leads the program to its end, as a list of small steps built once from the
 * scenario. A timer tries the current step on each tick; a step that returns false is tried again
 * later, so waiting never blocks the event loop under observation. Progress, failures and event
 * counts go to the standard output as single lines. An event filter on the application object
 * supplies the count, which runs only while the rest step has it switched on.
 */
#include "desktop/selftest/scripted_user.h"

#include "desktop/selftest/input.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <string>

namespace elvarin::desktop::selftest {

namespace {

void write_line(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  // Output to a pipe is buffered in blocks; without the flush, a reader could get the line long
  // after the moment it marks.
  std::fflush(stdout);
}

// The first item on screen, in the window's tree, that shows `label` and can be clicked.
QQuickItem* clickable(QQuickItem* item, const QString& label) {
  // A hidden item ends the search of its whole branch, so an entry of a closed menu is not found.
  if (item == nullptr || !item->isVisible()) return nullptr;
  if (item->width() > 0 && item->height() > 0 && item->property("text").toString() == label &&
      item->metaObject()->indexOfSignal("clicked()") >= 0)
    return item;
  // Depth first, in child order: the parent is preferred to its descendants, and the first match
  // wins.
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = clickable(child, label)) return found;
  return nullptr;
}

}  // namespace

ScriptedUser::ScriptedUser(std::shared_ptr<app::AppCell> cell, app::AppWindow& window, QuitScenario scenario)
    : QObject(&window), cell_(std::move(cell)), window_(window) {
  steps_ = steps_of(scenario);
  step_began_ = Clock::now();
  poll_.setInterval(kPoll);
  connect(&poll_, &QTimer::timeout, this, [this] { tick(); });
  poll_.start();
  // Installed on the application object, the filter sees events sent to other objects of this
  // thread too, not just those of the window.
  QCoreApplication::instance()->installEventFilter(this);
}

std::vector<ScriptedUser::Step> ScriptedUser::steps_of(QuitScenario scenario) {
  using Steps = std::vector<Step>;
  const auto join = [](std::initializer_list<Steps> parts) {
    Steps all;
    for (const Steps& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // The conditions capture only `this`, because the steps keep copies of them long after this
  // function has returned. A busy state counts as "not yet".
  const auto modified = [this] {
    const app::AppState* state = free_state();
    return state != nullptr && state->documents().modified();
  };
  const auto asked = [this] { return window_.dialog_visible(); };
  const Steps typed = {ready(), type(), until("modification", modified)};
  const Steps by_menu = {click("Fichier"), click("Quitter")};
  // Here the action line is written once the question is showing, just before the click that
  // answers it; scenarios without a question write it before their quitting action.
  const auto answered = [&](const QString& label) {
    return Steps{until("question", asked), say(kActionLine), click(label)};
  };
  switch (scenario) {
    case QuitScenario::Menu: return join({{ready(), say(kActionLine)}, by_menu});
    case QuitScenario::CtrlQ: return {ready(), say(kActionLine), ctrl_q()};
    case QuitScenario::Save: return join({typed, by_menu, answered("Enregistrer")});
    case QuitScenario::Discard: return join({typed, {ctrl_q()}, answered("Ne pas enregistrer")});
    case QuitScenario::Cancel: {
      // The rest starts only after the dialog has gone, so that its closing is less likely to be
      // counted as idle work.
      const Steps kept_open = {until("question", asked), click("Annuler"),
                               until("question fermée", [this] { return !window_.dialog_visible(); }), rest()};
      return join({typed, by_menu, kept_open, {ctrl_q()}, answered("Ne pas enregistrer")});
    }
    case QuitScenario::Windows: {
      const auto shown = [this] {
        const app::AppState* s = free_state();
        // Each window pointer is tested before it is followed, since a window may not have been
        // created yet.
        return s != nullptr && s->lookups().dictionary_window() && s->preferences().settings_window() &&
               s->lookups().about_window() && s->lookups().dictionary_window()->window().isVisible() &&
               s->preferences().settings_window()->window().isVisible() &&
               s->lookups().about_window()->window().isVisible();
      };
      return {ready(),
              command("open_dictionary"),
              command("open_settings"),
              command("open_about"),
              until("fenêtres secondaires", shown),
              say(kActionLine),
              close_main()};
    }
  }
  return {};
}

app::AppState* ScriptedUser::free_state() { return cell_->busy() ? nullptr : &cell_->state(); }

void ScriptedUser::tick() {
  if (next_ >= steps_.size()) {
    poll_.stop();
    return;
  }
  Step& step = steps_[next_];
  // At most one step is completed per tick, which leaves the event loop a turn to handle its input
  // before the next one. The limit starts again with each step, so a long scenario may take more
  // than 10 s in all.
  if (step.run()) {
    ++next_;
    step_began_ = Clock::now();
    return;
  }
  if (Clock::now() - step_began_ < kStepLimit) return;
  write_line(std::string(kFailurePrefix) + step.name);
  poll_.stop();
  // Ends the event loop with status 1; the timer is already stopped, so the failure is written
  // once.
  QCoreApplication::exit(1);
}

ScriptedUser::Step ScriptedUser::ready() {
  return {"démarrage", [this] {
            QQuickWindow& main = window_.window();
            // Asked again at each try until the window is active, because activation may arrive
            // later and typed keys depend on it.
            if (!main.isActive()) main.requestActivate();
            const app::AppState* state = free_state();
            return main.isExposed() && main.isActive() && state != nullptr && state->checking().engine_ready();
          }};
}

ScriptedUser::Step ScriptedUser::type() {
  return {"frappe", [this] {
            type_text(window_.window(), QString::fromUtf8(kTypedText.data(), qsizetype(kTypedText.size())));
            return true;
          }};
}

ScriptedUser::Step ScriptedUser::until(std::string name, std::function<bool()> condition) {
  return {std::move(name), std::move(condition)};
}

ScriptedUser::Step ScriptedUser::say(std::string_view line) {
  // The step keeps a view, not a copy: the characters of `line` must outlive it.
  return {"écriture", [line] {
            write_line(line);
            return true;
          }};
}

ScriptedUser::Step ScriptedUser::click(QString label) {
  return {"clic sur « " + label.toStdString() + " »", [this, label] {
            QQuickWindow& main = window_.window();
            // Looked up at each try and never stored, as menus and dialogs may create or destroy
            // their items between ticks.
            QQuickItem* item = clickable(main.contentItem(), label);
            if (item == nullptr) return false;
            // The item's centre in scene coordinates: an 80 by 20 item whose corner is at (100,
            // 50) is clicked at (140, 60).
            const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            pointer_move(main, at);
            pointer_press(main, at, Qt::LeftButton);
            pointer_release(main, at, Qt::LeftButton);
            return true;
          }};
}

ScriptedUser::Step ScriptedUser::ctrl_q() {
  return {"Ctrl+Q", [this] {
            with_modifier(window_.window(), Qt::Key_Control, Qt::Key_Q);
            return true;
          }};
}

ScriptedUser::Step ScriptedUser::command(QString name) {
  return {"commande " + name.toStdString(), [this, name] {
            window_.menu_command(name);
            return true;
          }};
}

ScriptedUser::Step ScriptedUser::rest() {
  return {"repos", [this] {
            const Clock::time_point now = Clock::now();
            // The first try sets the origin of both delays. With 100 ms to settle and 500 ms of
            // rest, events are counted from about 100 ms to 600 ms after it, to within a tick.
            if (!rest_began_) rest_began_ = now;
            const auto since = now - *rest_began_;
            if (!counting_ && since >= kSettle) {
              counting_ = true;
              events_ = 0;
            }
            if (since < kSettle + kRest) return false;
            counting_ = false;
            write_line(std::string(kRestPrefix) + std::to_string(events_));
            return true;
          }};
}

ScriptedUser::Step ScriptedUser::close_main() {
  return {"fermeture", [this] {
            // The step is done whatever close() returns; a refusal by the window is not reported
            // here.
            window_.window().close();  // as the window system's close button asks
            return true;
          }};
}

bool ScriptedUser::eventFilter(QObject* watched, QEvent* event) {
  // The user's own polling is not the program's work.
  if (counting_ && watched != &poll_ && watched != this) ++events_;
  // The base class lets the event through, so counting does not alter what the program receives.
  return QObject::eventFilter(watched, event);
}

}  // namespace elvarin::desktop::selftest
