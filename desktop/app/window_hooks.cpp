// The main window's window-event hooks: they see the window's events before Qt Quick does.
// The close button quits like the quit command: at once when nothing would be lost,
// otherwise through the unsaved-changes question.
#include "desktop/app/app_state.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace elvarin::desktop::app {

namespace {

// The first local file of a drag, or none.
std::optional<std::filesystem::path> dropped_file(const QMimeData* data) {
  if (data == nullptr) return std::nullopt;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return std::filesystem::path(url.toLocalFile().toStdString());
  return std::nullopt;
}

class WindowHooks : public QObject {
 public:
  WindowHooks(std::weak_ptr<AppCell> cell, QObject* parent) : QObject(parent), cell_(std::move(cell)) {}

  // After Qt has applied a new size or screen, on the next turn: the editor follows.
  void refresh_later() {
    QTimer::singleShot(0, this, [weak = cell_] {
      if (auto strong = weak.lock()) strong->run_with([](AppState& state) { state.surface().refresh_editor(); });
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Resize: refresh_later(); break;
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (!dropped_file(drag->mimeData())) break;
        drag->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const auto path = dropped_file(drop->mimeData());
        if (!path) break;
        drop->acceptProposedAction();
        if (auto strong = cell_.lock())
          strong->run_with([p = *path](AppState& state) { state.documents().request_open(p); });
        return true;
      }
      case QEvent::Close: {
        auto strong = cell_.lock();
        if (!strong) break;
        // Quits at once when nothing would be lost, hiding the other windows too (they would
        // keep the program running); otherwise, or while a handler holds the state, the
        // window stays and the quit command decides on a later turn.
        const bool quits = strong->ask_now<bool>(
            [](AppState& state) {
              if (state.documents().modified()) return false;
              state.quit_now();
              return true;
            },
            false);
        if (quits) break;
        event->ignore();
        strong->run_with([](AppState& state) { state.documents().request_quit(); });
        return true;
      }
      default: break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::weak_ptr<AppCell> cell_;
};

}  // namespace

void install_window_hooks(const std::shared_ptr<AppCell>& cell, AppWindow& window) {
  auto* hooks = new WindowHooks(cell, &window.window());
  window.window().installEventFilter(hooks);
  QObject::connect(&window.window(), &QWindow::screenChanged, hooks, [hooks] { hooks->refresh_later(); });
}

}  // namespace elvarin::desktop::app
