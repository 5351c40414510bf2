// The main window as the application sees it: one Qt property per window property and one
// signal per callback, handed to the QML window (MainWindow.qml reads it as `app`). The
// window holds no checking, editing or file logic; besides the caret blink it only reports
// its layout (editor surface size and origin, focus) back through the out properties.
// Two callbacks answer synchronously and are handler functions instead of signals: the
// editor's keys and the context handler, which fills the context menu before it opens.
//
// UI thread only. The window lives as long as the AppWindow.
#ifndef ELVARIN_DESKTOP_APP_APP_WINDOW_H_
#define ELVARIN_DESKTOP_APP_APP_WINDOW_H_

#include "desktop/ui/row_model.h"
#include "desktop/ui/shared_globals.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <expected>
#include <functional>
#include <memory>

// A reactive property with its getter, setter and change signal.
#define ELVARIN_WINDOW_PROPERTY(type, name, initial)                     \
  Q_PROPERTY(type name READ name WRITE set_##name NOTIFY name##_changed) \
                                                                         \
 public:                                                                 \
  type name() const { return name##_; }                                  \
  void set_##name(const type& value) {                                   \
    if (name##_ == value) return;                                        \
    name##_ = value;                                                     \
    emit name##_changed();                                               \
  }                                                                      \
  Q_SIGNAL void name##_changed();                                        \
                                                                         \
 private:                                                                \
  type name##_ = initial;

namespace elvarin::desktop::app {

class MainMenu;

// A key pressed on the editor surface. The window gives Ctrl+letter its letter as text (the
// toolkit's text is then a control character); AltGr keeps the character it types.
struct EditorKey {
  QString text;
  int key = 0;
  Qt::KeyboardModifiers modifiers;
};

// The first item of the tree under `root` (itself included) with this objectName, or null.
QQuickItem* find_item(QQuickItem* root, const QString& name);

class AppWindow : public QObject {
  Q_OBJECT

  // Document and status bar.
  ELVARIN_WINDOW_PROPERTY(QString, document_name, QStringLiteral("Sans titre"))
  ELVARIN_WINDOW_PROPERTY(bool, modified, false)
  ELVARIN_WINDOW_PROPERTY(QString, encoding_label, QStringLiteral("UTF-8"))
  ELVARIN_WINDOW_PROPERTY(QString, line_ending_label, QStringLiteral("LF"))
  ELVARIN_WINDOW_PROPERTY(QString, cursor_position, QStringLiteral("Ln 1, Col 1"))
  ELVARIN_WINDOW_PROPERTY(int, zoom_percent, 100)
  ELVARIN_WINDOW_PROPERTY(int, word_count, 0)
  ELVARIN_WINDOW_PROPERTY(int, error_count, 0)
  ELVARIN_WINDOW_PROPERTY(int, warning_count, 0)
  ELVARIN_WINDOW_PROPERTY(int, suggestion_count, 0)
  ELVARIN_WINDOW_PROPERTY(QString, analysis_status, QString())
  ELVARIN_WINDOW_PROPERTY(QString, status_message, QString())
  ELVARIN_WINDOW_PROPERTY(bool, engine_ready, false)
  ELVARIN_WINDOW_PROPERTY(bool, text_empty, true)
  // Edit state and display settings.
  ELVARIN_WINDOW_PROPERTY(bool, can_undo, false)
  ELVARIN_WINDOW_PROPERTY(bool, can_redo, false)
  ELVARIN_WINDOW_PROPERTY(bool, has_selection, false)
  ELVARIN_WINDOW_PROPERTY(bool, realtime_enabled, true)
  ELVARIN_WINDOW_PROPERTY(bool, panel_visible, true)
  ELVARIN_WINDOW_PROPERTY(bool, wrap_enabled, true)
  ELVARIN_WINDOW_PROPERTY(int, theme, 0)
  ELVARIN_WINDOW_PROPERTY(bool, system_dark, false)
  ELVARIN_WINDOW_PROPERTY(QStringList, recent_files, QStringList())
  // The open or save dialog (0 none, 1 open, 2 save as), window-modal, with its folder
  // (a file URL, or empty) and its suggested name; its answer comes back as file_chosen.
  ELVARIN_WINDOW_PROPERTY(int, file_dialog_mode, 0)
  ELVARIN_WINDOW_PROPERTY(QString, file_dialog_folder, QString())
  ELVARIN_WINDOW_PROPERTY(QString, file_dialog_name, QString())
  // Editor surface: the editor's image (device pixels, shown at the surface's logical size)
  // is served as image://editor/N, N bumped with each new image.
  ELVARIN_WINDOW_PROPERTY(int, editor_image_serial, 0)
  ELVARIN_WINDOW_PROPERTY(double, caret_x, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, caret_y, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, caret_height, 20.0)
  ELVARIN_WINDOW_PROPERTY(double, v_scroll_offset, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, v_scroll_visible, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, v_scroll_content, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, h_scroll_offset, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, h_scroll_visible, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, h_scroll_content, 0.0)
  ELVARIN_WINDOW_PROPERTY(QString, tooltip_text, QString())
  ELVARIN_WINDOW_PROPERTY(bool, tooltip_visible, false)
  ELVARIN_WINDOW_PROPERTY(double, tooltip_x, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, tooltip_y, 0.0)
  // Find bar.
  ELVARIN_WINDOW_PROPERTY(bool, find_visible, false)
  ELVARIN_WINDOW_PROPERTY(bool, replace_visible, false)
  ELVARIN_WINDOW_PROPERTY(QString, find_status, QString())
  ELVARIN_WINDOW_PROPERTY(QString, find_text, QString())
  ELVARIN_WINDOW_PROPERTY(QString, replace_text, QString())
  ELVARIN_WINDOW_PROPERTY(bool, find_match_case, false)
  // Corrections panel (read by the panel in the work row's last cell).
  Q_PROPERTY(QObject* diagnostics READ diagnostics CONSTANT)
  ELVARIN_WINDOW_PROPERTY(QStringList, filter_entries, QStringList{QStringLiteral("Toutes les catégories")})
  ELVARIN_WINDOW_PROPERTY(int, filter_index, 0)  // the panel's filter; kept here so it outlives the panel
  ELVARIN_WINDOW_PROPERTY(int, selected_diag, -1)
  ELVARIN_WINDOW_PROPERTY(bool, has_current_diag, false)
  ELVARIN_WINDOW_PROPERTY(QString, diag_message, QString())
  ELVARIN_WINDOW_PROPERTY(QString, diag_explanation, QString())
  ELVARIN_WINDOW_PROPERTY(QString, diag_excerpt, QString())
  ELVARIN_WINDOW_PROPERTY(int, diag_category, 0)
  ELVARIN_WINDOW_PROPERTY(QString, diag_badge, QString())
  ELVARIN_WINDOW_PROPERTY(QString, diag_category_name, QString())
  ELVARIN_WINDOW_PROPERTY(QString, diag_severity_name, QString())
  ELVARIN_WINDOW_PROPERTY(QString, diag_usage, QString())
  ELVARIN_WINDOW_PROPERTY(QString, diag_position, QString())
  ELVARIN_WINDOW_PROPERTY(QStringList, diag_suggestions, QStringList())
  ELVARIN_WINDOW_PROPERTY(int, suggestion_index, 0)
  ELVARIN_WINDOW_PROPERTY(bool, diag_is_spelling, false)
  // Editor context menu: filled by the application's context handler before the menu opens.
  ELVARIN_WINDOW_PROPERTY(QStringList, ctx_suggestions, QStringList())
  ELVARIN_WINDOW_PROPERTY(QStringList, ctx_synonyms, QStringList())
  ELVARIN_WINDOW_PROPERTY(bool, ctx_has_diag, false)
  ELVARIN_WINDOW_PROPERTY(bool, ctx_can_add, false)
  ELVARIN_WINDOW_PROPERTY(bool, ctx_has_word, false)
  ELVARIN_WINDOW_PROPERTY(QString, ctx_word, QString())
  // The visual line under the point, top and bottom on the surface: the menu keeps clear of it.
  ELVARIN_WINDOW_PROPERTY(double, ctx_line_top, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, ctx_line_bottom, 0.0)
  // Modal dialog.
  ELVARIN_WINDOW_PROPERTY(QString, dialog_title, QString())
  ELVARIN_WINDOW_PROPERTY(QString, dialog_message, QString())
  ELVARIN_WINDOW_PROPERTY(QStringList, dialog_buttons, QStringList())
  ELVARIN_WINDOW_PROPERTY(int, dialog_default, 0)  // the button Return presses, shown accented
  ELVARIN_WINDOW_PROPERTY(bool, dialog_visible, false)
  // Out: written by the window's layout and caret, read by the application.
  ELVARIN_WINDOW_PROPERTY(double, editor_width, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, editor_height, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, editor_origin_x, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, editor_origin_y, 0.0)
  ELVARIN_WINDOW_PROPERTY(bool, editor_focused, false)
  ELVARIN_WINDOW_PROPERTY(bool, caret_on, true)

 public:
  static constexpr int kCaretIntervalMs = 530;
  static constexpr int kCaretTicks = 20;  // the caret blinks this many ticks, then stays shown

  // Builds the window tree; a French message when the toolkit cannot.
  static std::expected<std::unique_ptr<AppWindow>, QString> create();
  ~AppWindow() override;

  QQuickWindow& window() { return *window_; }
  // Shows a new editor image (shared, not copied).
  void set_editor_image(const QImage& image);
  const QImage& editor_image() const { return *editor_image_; }
  // The element of the window tree with this objectName, or null.
  QQuickItem* item(const QString& name) const;
  // Gives the focus to the editor, or to the file dialog while one is open (nothing typed
  // under it may reach the document).
  void focus_editor();
  void focus_dialog();
  // The file dialog's field the keys go to: the file name when it shows one, else the list.
  void focus_file_dialog();
  // Called by the file dialog once open: Return and Enter in its file-name field accept it,
  // as its accept button does.
  Q_INVOKABLE void file_dialog_shown();
  // Gives the focus to the find field and selects its whole text.
  void focus_find();

  // The caret timer's tick, public so tests need no real time.
  void caret_tick();
  // Restarts the blinking with the caret shown (after a key or a click).
  Q_INVOKABLE void restart_caret();
  bool caret_timer_running() const { return caret_timer_.isActive(); }
  QTimer& caret_timer() { return caret_timer_; }

  // The application's answer to editor keys (a single handler; none: not handled).
  void on_editor_key(std::function<bool(const EditorKey&)> handler) { key_handler_ = std::move(handler); }
  // Called by the editor surface for each key: not handled while the modal dialog or a file
  // dialog shows;
  // Escape with the find bar open closes it, every other key goes to the application's
  // handler. Whether the key was handled.
  Q_INVOKABLE bool editor_key(const QString& text, int key, int modifiers);
  // Called by the dialog key receiver: Return answers the default button (dialog_default), Escape the last,
  // whatever modifiers are held; nothing while no dialog is shown.
  Q_INVOKABLE bool dialog_key(int key);

  // The application's context handler: called synchronously on a right press, before the
  // menu is built, so the menu shows what it wrote into the ctx_ properties. It answers
  // false when it could not look (the state is busy): the menu then does not open.
  void on_editor_context(std::function<bool(double x, double y)> handler) { context_handler_ = std::move(handler); }
  // Called by the surface on a right press: asks the handler, then names the menu about to
  // open. The number of that menu, or -1 when no menu may open.
  Q_INVOKABLE int editor_context(double x, double y);
  // What a context-menu entry does; `index` counts within ctx_suggestions or ctx_synonyms.
  enum class ContextEntry { Suggestion, Ignore, Add, Lookup, Synonym, Cut, Copy, Paste };
  Q_ENUM(ContextEntry)
  // Called by a context menu's entry. A menu is stale once a newer one has opened or once
  // the ctx_ properties changed after it was built: its activations fire nothing.
  Q_INVOKABLE void context_activated(int menu, int entry, int index);
  int current_context_menu() const { return context_menu_; }

  // Runs a command of the main menu by its name ("file_save", "edit_undo"…; see
  // main_menu.h): its shortcut and its entry both come here.
  Q_INVOKABLE void menu_command(const QString& name);
  // The shortcut a menu entry shows, empty for none.
  Q_INVOKABLE QString shortcut_text(const QString& name) const;
  MainMenu& main_menu() { return *main_menu_; }

  ui::RowListModel<ui::DiagRow>& diagnostics_model() { return diagnostics_; }
  QObject* diagnostics() { return &diagnostics_; }

  // Fires find_edited as if the user had typed `text` into the find field.
  void invoke_find_edited(const QString& text) { emit find_edited(text); }

 signals:
  // Editor surface (positions in logical pixels of the surface).
  void editor_mouse_down(double x, double y, bool shift);
  void editor_mouse_drag(double x, double y);
  void editor_mouse_up();
  void editor_hover(double x, double y);
  void editor_wheel(double dx, double dy, bool control);
  void editor_focus_changed(bool focused);
  void editor_resized();
  void v_scrolled(double position);
  void h_scrolled(double position);
  // Commands of the tool bar and the menus.
  void file_new();
  void file_open();
  void file_save();
  void file_save_as();
  void open_recent(int index);
  void clear_recent();
  // The file the user accepted in the dialog (URL), before the application has checked
  // whether a save would replace it.
  void file_picked(const QString& url);
  // The file dialog's answer: the chosen file's URL, or empty when cancelled.
  void file_chosen(const QString& url);
  void quit();
  void edit_undo();
  void edit_redo();
  void edit_cut();
  void edit_copy();
  void edit_paste();
  void edit_select_all();
  void show_find(bool with_replace);
  void zoom_in();
  void zoom_out();
  void zoom_reset();
  void toggle_wrap();
  // The menu's theme choice (0 automatic, 1 light, 2 dark); `set_theme` is the property's setter.
  void choose_theme(int theme);
  void toggle_panel();
  void analyze_now();
  void toggle_realtime();
  void open_dictionary();
  void open_settings();
  void open_about();
  // Find bar.
  void close_find();
  void find_edited(const QString& text);
  void find_next(bool backwards);
  void find_case_toggled(bool match_case);
  void replace_one();
  void replace_all();
  // Corrections panel (findings named by their key, never by a row).
  void diag_selected(int key);
  void filter_changed(int index);
  void apply_correction();
  void ignore_one();
  void ignore_all();
  void add_to_dictionary();
  void diag_prev();
  void diag_next();
  // Context menu.
  void ctx_apply_suggestion(int index);
  void ctx_ignore();
  void ctx_add();
  void ctx_lookup(int tab);
  void ctx_replace_synonym(int index);
  // Modal dialog.
  void dialog_result(int button);

 private:
  AppWindow();
  void update_caret_timer();
  Q_SLOT void accept_file_dialog();
  void focus_moved(QQuickItem* now);
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::shared_ptr<QImage> editor_image_ = std::make_shared<QImage>();  // shared with the image provider
  ui::SharedGlobals globals_;
  QQuickWindow* window_ = nullptr;
  QTimer caret_timer_;
  std::function<bool(const EditorKey&)> key_handler_;
  std::function<bool(double, double)> context_handler_;
  ui::RowListModel<ui::DiagRow> diagnostics_;
  MainMenu* main_menu_ = nullptr;    // a child of this object
  QPointer<QQuickItem> name_field_;  // the file dialog's name field, once its Return is hooked
  QPointer<QQuickItem> last_focus_;
  bool user_moved_focus_ = false;  // the user's last act was a press or Tab
  int context_menu_ = 0;           // number of the newest menu; bumped whenever a menu goes stale
  bool caret_blinking_ = true;
  int caret_ticks_ = 0;
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_APP_WINDOW_H_
