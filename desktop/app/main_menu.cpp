/*
 * Runs the window's commands by name and catches their shortcuts before the focused item sees
 * them. A key press goes from eventFilter through match_shortcut to run, which first offers the
 * command to the find or replace field and otherwise emits the matching AppWindow signal. Two
 * pieces of state link separate events: the edit field last chosen by focus, kept by focus_moved,
 * and the key whose release must still be swallowed.
 */
#include "desktop/app/main_menu.h"

#include "desktop/app/app_window.h"
#include "desktop/app/redo_key.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <utility>

namespace elvarin::desktop::app {

namespace {

constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kShift = Qt::ShiftModifier;

// The command names must match those in kCommands, or run() finds nothing to fire. Ctrl+Shift+Z is
// not listed, so the filter lets it pass, and decide_key turns it into a redo on the editor
// surface.
const MenuShortcut kShortcuts[] = {
    {"file_new", Qt::Key_N, kCtrl, false, "Ctrl+N"},
    {"file_open", Qt::Key_O, kCtrl, false, "Ctrl+O"},
    {"file_save", Qt::Key_S, kCtrl, false, "Ctrl+S"},
    {"file_save_as", Qt::Key_S, kCtrl | kShift, false, "Ctrl+Maj+S"},
    {"quit", Qt::Key_Q, kCtrl, false, "Ctrl+Q"},
    {"edit_undo", Qt::Key_Z, kCtrl, false, "Ctrl+Z"},
    {"edit_redo", Qt::Key_Y, kCtrl, false, "Ctrl+Y"},
    {"edit_cut", Qt::Key_X, kCtrl, false, "Ctrl+X"},
    {"edit_copy", Qt::Key_C, kCtrl, false, "Ctrl+C"},
    {"edit_paste", Qt::Key_V, kCtrl, false, "Ctrl+V"},
    {"edit_select_all", Qt::Key_A, kCtrl, false, "Ctrl+A"},
    {"find", Qt::Key_F, kCtrl, false, "Ctrl+F"},
    {"replace", Qt::Key_H, kCtrl, false, "Ctrl+H"},
    {"find_next", Qt::Key_F3, Qt::NoModifier, false, "F3"},
    {"find_previous", Qt::Key_F3, kShift, false, "Maj+F3"},
    {"zoom_in", Qt::Key_Plus, kCtrl, true, "Ctrl++"},
    {"zoom_out", Qt::Key_Minus, kCtrl, false, "Ctrl+-"},
    {"zoom_reset", Qt::Key_0, kCtrl, false, "Ctrl+0"},
    {"analyze_now", Qt::Key_F7, Qt::NoModifier, false, "F7"},
    {"open_dictionary", Qt::Key_F8, Qt::NoModifier, false, "F8"},
};

using Fire = void (*)(AppWindow&);

// What each command fires. The handlers of some of these signals are connected in
// window_callbacks.cpp; the others do nothing until theirs are.
const std::pair<std::string_view, Fire> kCommands[] = {
    {"file_new", [](AppWindow& w) { emit w.file_new(); }},
    {"file_open", [](AppWindow& w) { emit w.file_open(); }},
    {"file_save", [](AppWindow& w) { emit w.file_save(); }},
    {"file_save_as", [](AppWindow& w) { emit w.file_save_as(); }},
    {"clear_recent", [](AppWindow& w) { emit w.clear_recent(); }},
    {"quit", [](AppWindow& w) { emit w.quit(); }},
    {"edit_undo", [](AppWindow& w) { emit w.edit_undo(); }},
    {"edit_redo", [](AppWindow& w) { emit w.edit_redo(); }},
    {"edit_cut", [](AppWindow& w) { emit w.edit_cut(); }},
    {"edit_copy", [](AppWindow& w) { emit w.edit_copy(); }},
    {"edit_paste", [](AppWindow& w) { emit w.edit_paste(); }},
    {"edit_select_all", [](AppWindow& w) { emit w.edit_select_all(); }},
    {"find", [](AppWindow& w) { emit w.show_find(false); }},
    {"replace", [](AppWindow& w) { emit w.show_find(true); }},
    {"find_next", [](AppWindow& w) { emit w.find_next(false); }},
    {"find_previous", [](AppWindow& w) { emit w.find_next(true); }},
    {"zoom_in", [](AppWindow& w) { emit w.zoom_in(); }},
    {"zoom_out", [](AppWindow& w) { emit w.zoom_out(); }},
    {"zoom_reset", [](AppWindow& w) { emit w.zoom_reset(); }},
    {"toggle_wrap", [](AppWindow& w) { emit w.toggle_wrap(); }},
    {"theme_light", [](AppWindow& w) { emit w.choose_theme(1); }},
    {"theme_dark", [](AppWindow& w) { emit w.choose_theme(2); }},
    {"theme_auto", [](AppWindow& w) { emit w.choose_theme(0); }},
    {"toggle_panel", [](AppWindow& w) { emit w.toggle_panel(); }},
    {"analyze_now", [](AppWindow& w) { emit w.analyze_now(); }},
    {"toggle_realtime", [](AppWindow& w) { emit w.toggle_realtime(); }},
    {"open_dictionary", [](AppWindow& w) { emit w.open_dictionary(); }},
    {"open_settings", [](AppWindow& w) { emit w.open_settings(); }},
    {"open_about", [](AppWindow& w) { emit w.open_about(); }},
};

// The text field's own operation for each editing command.
const std::pair<std::string_view, const char*> kFieldOperations[] = {
    {"edit_undo", "undo"}, {"edit_redo", "redo"},   {"edit_cut", "cut"},
    {"edit_copy", "copy"}, {"edit_paste", "paste"}, {"edit_select_all", "selectAll"},
};

// The fields are recognised by their objectName, so the interface must keep these two names for
// editing commands to reach them.
bool is_edit_field(const QQuickItem* item) {
  return item != nullptr && (item->objectName() == u"find_field" || item->objectName() == u"replace_field");
}

// Climbs from the item itself through its visual parents, so a control deep inside a menu or
// dialog counts too. The classes are tested by name, which needs none of Qt's private headers.
bool in_popup(const QQuickItem* item) {
  for (; item != nullptr; item = item->parentItem())
    if (item->inherits("QQuickPopupItem") || item->inherits("QQuickOverlay")) return true;
  return false;
}

}  // namespace

std::span<const MenuShortcut> menu_shortcuts() { return kShortcuts; }

std::optional<std::string_view> match_shortcut(int key, Qt::KeyboardModifiers modifiers) {
  // Other flags are masked out, because the comparison below is exact: a key of the numeric keypad
  // carries KeypadModifier and would otherwise match no entry.
  const Qt::KeyboardModifiers held =
      modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  for (const MenuShortcut& shortcut : kShortcuts) {
    if (shortcut.key != key) continue;
    // For a shift_free entry Shift is ignored: Ctrl+Shift+Plus is compared as Ctrl and gives
    // zoom_in, useful where "+" itself needs Shift. Elsewhere Shift counts, so Ctrl+Shift+S passes
    // over file_save and reaches file_save_as.
    const Qt::KeyboardModifiers compared = shortcut.shift_free ? held & ~Qt::ShiftModifier : held;
    if (compared == shortcut.modifiers) return shortcut.command;
  }
  return std::nullopt;
}

QString shortcut_label(std::string_view command) {
  for (const MenuShortcut& shortcut : kShortcuts)
    if (shortcut.command == command) return QString::fromUtf8(shortcut.label.data(), qsizetype(shortcut.label.size()));
  // Commands without a shortcut, such as toggle_wrap, have an empty label.
  return {};
}

// The window is the QObject parent and so deletes this object with itself. Qt ends both the filter
// and the connection when this object is destroyed.
MainMenu::MainMenu(AppWindow& window) : QObject(&window), window_(window) {
  QQuickWindow& quick = window.window();
  quick.installEventFilter(this);
  connect(&quick, &QQuickWindow::activeFocusItemChanged, this,
          [this, &quick] { focus_moved(quick.activeFocusItem()); });
}

void MainMenu::focus_moved(QQuickItem* item) {
  // Focus taken by a popup (an open menu) is not a choice of target.
  if (item == nullptr || in_popup(item)) return;
  // Focus on another item outside popups forgets the field, so editing commands go to the document
  // again. As popups are skipped above, opening a menu from the find field keeps the field as the
  // target of the command chosen there.
  edit_field_ = is_edit_field(item) ? item : nullptr;
}

bool MainMenu::run_in_field(std::string_view command) {
  QQuickItem* field = edit_field_;
  // A remembered field may have been hidden since, for example when the find bar closes; the
  // command then falls through to the document.
  if (field == nullptr || !field->isVisible()) return false;
  for (const auto& [name, operation] : kFieldOperations) {
    if (name != command) continue;
    // The text is compared before and after the operation, so copying or selecting all, which
    // change nothing, do not set off a new search.
    const QString before = field->property("text").toString();
    QMetaObject::invokeMethod(field, operation);
    const QString after = field->property("text").toString();
    if (after != before) {
      // The field's own edits count as typing in it.
      if (field->objectName() == u"find_field") {
        window_.set_find_text(after);
        // Setting the text alone would not count the occurrences again; the find field's edit is
        // therefore also announced, while the replace field's text needs no such step.
        window_.invoke_find_edited(after);
      } else {
        window_.set_replace_text(after);
      }
    }
    // True even when the text did not change: a copy made in the field must not also run on the
    // document.
    return true;
  }
  return false;
}

bool MainMenu::run(std::string_view command) {
  // The field comes first: the editing commands are in kCommands too, and firing their signals
  // would act on the document instead.
  if (run_in_field(command)) return true;
  for (const auto& [name, fire] : kCommands) {
    if (name != command) continue;
    fire(window_);
    return true;
  }
  return false;
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (auto command = match_shortcut(key->key(), key->modifiers())) {
      // Under a file dialog the keys are its fields' (their own cut, paste, select all…)
      // and nothing reaches the document; quitting still asks, above the dialog.
      if (window_.file_dialog_mode() != 0 && *command != "quit") {
        QQuickItem* focused = window_.window().activeFocusItem();
        // With the focus outside any popup the key is swallowed, so it cannot reach the document
        // behind the dialog. Inside one, false lets the key go on to the dialog's own field.
        if (focused == nullptr || !in_popup(focused)) return true;
        if (*command == "edit_redo" && redo_in_text_field(focused)) {
          swallowed_release_ = key->key();
          return true;
        }
        return false;
      }
      // The focused item never saw this press, so it must not see its release either. The key is
      // noted before the command runs, so that a release arriving meanwhile is already recognised.
      swallowed_release_ = key->key();
      run(*command);
      return true;
    }
  } else if (event->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (swallowed_release_ != 0 && key->key() == swallowed_release_) {
      // A key held down may send repeated releases marked as auto-repeat. They are swallowed
      // without clearing the mark, which lasts until the real release.
      if (!key->isAutoRepeat()) swallowed_release_ = 0;
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace elvarin::desktop::app
