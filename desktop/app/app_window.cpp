#include "desktop/app/app_window.h"

#include <QQmlContext>
#include <QQuickItem>

namespace elvarin::desktop::app {

AppWindow::AppWindow() : globals_("import Elvarin.Ui\nMainWindow {}") {
  caret_timer_.setInterval(kCaretIntervalMs);
  connect(&caret_timer_, &QTimer::timeout, this, &AppWindow::caret_tick);
}

AppWindow::~AppWindow() = default;

std::expected<std::unique_ptr<AppWindow>, QString> AppWindow::create() {
  std::unique_ptr<AppWindow> app(new AppWindow());
  app->globals_.init_globals();
  app->globals_.engine().rootContext()->setContextProperty("app", app.get());
  auto window = app->globals_.window_adapter_ref();
  if (!window) return std::unexpected(window.error());
  app->window_ = *window;
  for (auto signal : {&AppWindow::editor_focused_changed, &AppWindow::dialog_visible_changed})
    connect(app.get(), signal, app.get(), &AppWindow::update_caret_timer);
  app->update_caret_timer();
  return app;
}

namespace {

QQuickItem* find_item(QQuickItem* root, const QString& name) {
  if (root->objectName() == name) return root;
  for (QQuickItem* child : root->childItems())
    if (QQuickItem* found = find_item(child, name)) return found;
  return nullptr;
}

}  // namespace

QQuickItem* AppWindow::item(const QString& name) const { return find_item(window_->contentItem(), name); }

void AppWindow::focus_editor() {
  if (QQuickItem* keys = item("editor_keys")) keys->forceActiveFocus();
}

bool AppWindow::editor_key(const QString& text, int key, int modifiers) {
  restart_caret();
  if (!key_handler_) return false;
  return key_handler_(EditorKey{text, key, Qt::KeyboardModifiers(modifiers)});
}

void AppWindow::caret_tick() {
  set_caret_on(!caret_on());
  if (++caret_ticks_ >= kCaretTicks) {
    caret_blinking_ = false;
    set_caret_on(true);
  }
  update_caret_timer();
}

void AppWindow::restart_caret() {
  caret_blinking_ = true;
  caret_ticks_ = 0;
  set_caret_on(true);
  caret_timer_.stop();
  update_caret_timer();
}

void AppWindow::update_caret_timer() {
  const bool run = caret_blinking_ && editor_focused() && !dialog_visible();
  if (!run) {
    caret_timer_.stop();
  } else if (!caret_timer_.isActive()) {
    caret_timer_.start();
  }
}

}  // namespace elvarin::desktop::app
