/*
 * Puts the QML main window behind one object and adds the behaviour around it: keyboard focus, key
 * routing, context-menu numbering and the caret blink. create() exposes the object to QML as
 * `app`, obtains the window, then wires property changes to the caret timer, the resize signal and
 * the menu counter. Editor keys come in from QML, are refused while a dialog is open, and
 * otherwise reach the handler the application installed. A context menu is known by a number; when
 * the values it was built from change, the counter moves on and the old number stops working.
 */
#include "desktop/app/app_window.h"

#include "desktop/app/main_menu.h"

#include <QKeyEvent>
#include <QQmlContext>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QTimer>

namespace elvarin::desktop::app {

namespace {

// Serves the editor's latest image, whatever the id asked for.
class EditorImageProvider : public QQuickImageProvider {
 public:
  // Holds the same QImage object as AppWindow, so an image assigned there is what the next request
  // returns.
  explicit EditorImageProvider(std::shared_ptr<QImage> image)
      : QQuickImageProvider(QQuickImageProvider::Image), image_(std::move(image)) {}
  // The requested size is ignored. The returned QImage shares its pixels but is a separate value,
  // so a later assignment to the shared image does not alter it.
  QImage requestImage(const QString&, QSize* size, const QSize&) override {
    if (size) *size = image_->size();
    return *image_;
  }

 private:
  std::shared_ptr<QImage> image_;
};

}  // namespace

AppWindow::AppWindow() : globals_("import Elvarin.Ui\nMainWindow {}") {
  caret_timer_.setInterval(kCaretIntervalMs);
  connect(&caret_timer_, &QTimer::timeout, this, &AppWindow::caret_tick);
}

AppWindow::~AppWindow() = default;

std::expected<std::unique_ptr<AppWindow>, QString> AppWindow::create() {
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<AppWindow> app(new AppWindow());
  app->globals_.init_globals();
  // Must precede the request for the window below, because the QML bindings read `app`.
  app->globals_.engine().rootContext()->setContextProperty("app", app.get());
  // The engine takes ownership of the provider; the pixels stay alive through the shared pointer
  // whichever side goes first.
  app->globals_.engine().addImageProvider(QStringLiteral("editor"), new EditorImageProvider(app->editor_image_));
  auto window = app->globals_.window_adapter_ref();
  if (!window) return std::unexpected(window.error());
  app->window_ = *window;
  AppWindow* self = app.get();
  for (auto signal : {&AppWindow::editor_focused_changed, &AppWindow::dialog_visible_changed})
    connect(self, signal, self, &AppWindow::update_caret_timer);
  connect(self, &AppWindow::editor_focused_changed, self,
          [self] { emit self->editor_focus_changed(self->editor_focused()); });
  // A resize that changes both width and height emits editor_resized twice, once per property.
  for (auto signal : {&AppWindow::editor_width_changed, &AppWindow::editor_height_changed})
    connect(self, signal, self, &AppWindow::editor_resized);
  // A menu built from the ctx_ values goes stale as soon as one of them changes.
  for (auto signal :
       {&AppWindow::ctx_suggestions_changed, &AppWindow::ctx_synonyms_changed, &AppWindow::ctx_has_diag_changed,
        &AppWindow::ctx_can_add_changed, &AppWindow::ctx_has_word_changed, &AppWindow::ctx_word_changed,
        &AppWindow::has_selection_changed})
    connect(self, signal, self, [self] { ++self->context_menu_; });
  app->main_menu_ = new MainMenu(*self);
  app->window_->installEventFilter(self);  // whether the user's last act could move the focus
  connect(app->window_, &QQuickWindow::activeFocusItemChanged, self,
          [self] { self->focus_moved(self->window_->activeFocusItem()); });
  // The connections above react only to later changes, so the initial state is applied by hand.
  app->update_caret_timer();
  return app;
}

// Depth first, parent before children, along the visual tree (childItems), not QObject ownership.
QQuickItem* find_item(QQuickItem* root, const QString& name) {
  if (root->objectName() == name) return root;
  for (QQuickItem* child : root->childItems())
    if (QQuickItem* found = find_item(child, name)) return found;
  return nullptr;
}

void AppWindow::set_editor_image(const QImage& image) {
  *editor_image_ = image;
  set_editor_image_serial(editor_image_serial() + 1);
}

QQuickItem* AppWindow::item(const QString& name) const { return find_item(window_->contentItem(), name); }

void AppWindow::focus_editor() {
  if (file_dialog_mode() != 0) {
    focus_file_dialog();
    return;
  }
  if (QQuickItem* keys = item("editor_keys")) keys->forceActiveFocus();
}

namespace {

// The popup that holds `item`, or null.
QQuickItem* popup_of(QQuickItem* item) {
  while (item != nullptr && !item->inherits("QQuickPopupItem")) item = item->parentItem();
  return item;
}

QQuickItem* button_labelled(QQuickItem* root, const QString& label) {
  if (root->inherits("QQuickAbstractButton") && root->property("text").toString() == label) return root;
  for (QQuickItem* child : root->childItems())
    if (QQuickItem* found = button_labelled(child, label)) return found;
  return nullptr;
}

// inherits() compares class names along the inheritance chain, so subclasses match too.
QQuickItem* first_of_class(QQuickItem* root, const char* name) {
  if (root->inherits(name)) return root;
  for (QQuickItem* child : root->childItems())
    if (QQuickItem* found = first_of_class(child, name)) return found;
  return nullptr;
}

}  // namespace

void AppWindow::focus_file_dialog() {
  QQuickItem* field = item("fileNameTextField");
  if (field == nullptr || !field->isVisible()) field = item("fileDialogListView");
  if (field != nullptr) field->forceActiveFocus();
}

void AppWindow::file_dialog_shown() {
  QQuickItem* field = item("fileNameTextField");
  if (field == nullptr) return;
  // When the same field shows up again it is not connected a second time, or one Return would be
  // handled twice.
  if (field != name_field_) {
    name_field_ = field;
    // Connected by signature string, since a plain QQuickItem has no accepted() signal to name at
    // compile time.
    connect(field, SIGNAL(accepted()), this, SLOT(accept_file_dialog()));
  }
  // The filter's box as wide as its longest entry: the dialog grows rather than cut it.
  if (QQuickItem* popup = popup_of(field)) {
    if (QQuickItem* filters = first_of_class(popup, "QQuickComboBox"))
      filters->setProperty("implicitContentWidthPolicy", 1);  // ComboBox.WidestText
  }
  // Saving starts in the name, ready to be typed over.
  if (field->isVisible()) {
    field->forceActiveFocus();
    QMetaObject::invokeMethod(field, "selectAll");
  }
}

void AppWindow::focus_moved(QQuickItem* now) {
  QQuickItem* before = last_focus_;
  // Recorded before any early return, so the next call compares with the item that really had the
  // focus.
  last_focus_ = now;
  // The dialog's list takes the focus from the name when its folder has been read, after
  // the dialog opened: the name keeps it unless the user clicked or tabbed away.
  if (before == nullptr || before != name_field_ || now == nullptr || user_moved_focus_ || file_dialog_mode() == 0)
    return;
  // Only a move inside the same popup is undone; focus that goes to another popup stays there.
  if (popup_of(now) != popup_of(before)) return;
  // Waits for the focus change in progress to finish. The field is tested again because it may be
  // hidden or destroyed by then.
  QTimer::singleShot(0, this, [this] {
    if (name_field_ == nullptr || !name_field_->isVisible()) return;
    name_field_->forceActiveFocus();
    // Reselects only the untouched suggestion; once the user has typed, selecting everything would
    // let the next key erase it.
    if (name_field_->property("text").toString() == file_dialog_name())
      QMetaObject::invokeMethod(name_field_, "selectAll");
  });
}

// Only watches: the base class answers false, so events go on to the window. A click sets the flag
// and typing a letter afterwards clears it, while Tab and Backtab set it.
bool AppWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    user_moved_focus_ = true;
  } else if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    user_moved_focus_ = key == Qt::Key_Tab || key == Qt::Key_Backtab;
  }
  return QObject::eventFilter(watched, event);
}

void AppWindow::accept_file_dialog() {
  // On the next turn: the field's own end of editing sets the chosen file from the name
  // typed first.
  QTimer::singleShot(0, this, [this] {
    QQuickItem* popup = popup_of(name_field_);
    if (popup == nullptr || !popup->isVisible() || file_dialog_mode() == 0) return;
    // The button is found by its exact visible label; if none carries this text, Return does
    // nothing.
    const QString label = file_dialog_mode() == 2 ? QStringLiteral("Enregistrer") : QStringLiteral("Ouvrir");
    if (QQuickItem* button = button_labelled(popup, label)) QMetaObject::invokeMethod(button, "clicked");
  });
}

bool AppWindow::editor_key(const QString& text, int key, int modifiers) {
  if (dialog_visible() || file_dialog_mode() != 0) return false;  // no editing under a dialog
  if (key == Qt::Key_Escape && find_visible()) {
    emit close_find();
    return true;
  }
  QString typed = text;
  // Ctrl+C arrives as U+0003 and becomes 'a' + 2, which is 'c'. The result is lower case even with
  // Shift held; text from U+0020 upward passes unchanged.
  const bool control_character = text.size() == 1 && text.at(0).unicode() < 0x20;
  if (control_character && (modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
    typed = QChar(u'a' + (key - Qt::Key_A));
  if (!key_handler_ || !key_handler_(EditorKey{typed, key, Qt::KeyboardModifiers(modifiers)})) return false;
  restart_caret();
  return true;
}

bool AppWindow::dialog_key(int key) {
  if (!dialog_visible()) return false;
  if (key == Qt::Key_Escape) {
    // With three buttons Escape answers 2, the last index.
    emit dialog_result(static_cast<int>(dialog_buttons().size()) - 1);
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    emit dialog_result(dialog_default());
    return true;
  }
  return false;
}

int AppWindow::editor_context(double x, double y) {
  if (dialog_visible()) return -1;
  // Without a handler the menu still opens. The handler's ctx_ changes raise the counter
  // themselves, so the number is taken afterwards: from 4, two changes give 6 and the menu gets 7.
  if (context_handler_ && !context_handler_(x, y)) return -1;
  return ++context_menu_;
}

void AppWindow::context_activated(int menu, int entry, int index) {
  if (menu != context_menu_) return;
  ++context_menu_;  // one activation per menu
  // QML passes a plain int; a value outside the enum matches no case and emits nothing.
  switch (static_cast<ContextEntry>(entry)) {
    case ContextEntry::Suggestion: emit ctx_apply_suggestion(index); break;
    case ContextEntry::Ignore: emit ctx_ignore(); break;
    case ContextEntry::Add: emit ctx_add(); break;
    case ContextEntry::Lookup: emit ctx_lookup(index); break;
    case ContextEntry::Synonym: emit ctx_replace_synonym(index); break;
    case ContextEntry::Cut: emit edit_cut(); break;
    case ContextEntry::Copy: emit edit_copy(); break;
    case ContextEntry::Paste: emit edit_paste(); break;
  }
}

void AppWindow::menu_command(const QString& name) { main_menu_->run(name.toStdString()); }

QString AppWindow::shortcut_text(const QString& name) const { return shortcut_label(name.toStdString()); }

void AppWindow::focus_dialog() {
  // Above the program's other windows too, and the one the keys go to.
  if (!window_->isActive()) {
    window_->raise();
    window_->requestActivate();
  }
  if (QQuickItem* keys = item("dialog_keys")) keys->forceActiveFocus();
}

void AppWindow::focus_find() {
  if (QQuickItem* field = item("find_field")) {
    field->forceActiveFocus();
    QMetaObject::invokeMethod(field, "selectAll");
  }
}

void AppWindow::caret_tick() {
  set_caret_on(!caret_on());
  // 20 ticks of 530 ms make about 10.6 s of blinking. The caret is then left shown, and the call
  // below stops the timer because caret_blinking_ is false.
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
  // update_caret_timer() leaves a running timer alone, so it is stopped first to give the shown
  // caret a full interval.
  caret_timer_.stop();
  update_caret_timer();
}

// Starts or stops the timer from the current state, so it can be called after any change and
// repeated without resetting the interval.
void AppWindow::update_caret_timer() {
  const bool run = caret_blinking_ && editor_focused() && !dialog_visible();
  if (!run) {
    caret_timer_.stop();
  } else if (!caret_timer_.isActive()) {
    caret_timer_.start();
  }
}

}  // namespace elvarin::desktop::app
