// The main window's callbacks, connected to the state. Every callback reaches the state
// through run_with, so handlers never run inside each other; the editor's keys and the
// context handler answer at once. Callbacks that need the secondary windows have no handler
// yet, and a callback without a handler does nothing.
#include "desktop/app/app_state.h"

namespace elvarin::desktop::app {

namespace {

// A slot that runs a part's method with the signal's arguments on the state through run_with.
template <class Part, class... Args>
auto deferred(const std::shared_ptr<AppCell>& cell, Part& (AppState::*part)(), void (Part::*method)(Args...)) {
  // Builds the slot from two member pointers: `part` picks the object inside the state, `method`
  // is what runs on it. Args come from the method's signature, so an overloaded method cannot be
  // named without a cast. The slot holds the cell weakly: a connection does not keep the state
  // alive, and a signal arriving after its end does nothing.
  return [weak = std::weak_ptr<AppCell>(cell), part, method](Args... args) {
    // The inner lambda copies the arguments, even those received by reference, because run_with
    // may store the action past the end of the signal. The part is looked up when the action runs,
    // so a deferred action sees the state of that moment, not that of the signal.
    if (auto strong = weak.lock()) strong->run_with([=](AppState& state) { ((state.*part)().*method)(args...); });
  };
}

}  // namespace

// The caller needs a bool straight away, so this goes through ask_now: run_with returns nothing
// and may put the action off. False is the answer both when the cell is gone and when the state is
// held.
std::function<bool(double, double)> editor_context_handler(std::weak_ptr<AppCell> cell) {
  return [cell = std::move(cell)](double x, double y) {
    auto strong = cell.lock();
    if (!strong) return false;
    // The result type is spelled out because it cannot be deduced from a lambda passed where a
    // std::function is expected.
    return strong->ask_now<bool>([x, y](AppState& state) { return state.corrections().on_context(x, y); }, false);
  };
}

// Call it once per window: a second call would add every connection again, and one edit_undo would
// then undo twice. The window is both sender and context of the connections, so they end with it
// and the slots run on its thread, which must be the cell's.
void connect_window(const std::shared_ptr<AppCell>& cell, AppWindow& window) {
  // These two are installed as functions on the window, not connected as slots, since their
  // callers wait for an answer.
  window.on_editor_key(editor_key_handler(cell));
  window.on_editor_context(editor_context_handler(cell));
  AppWindow* w = &window;
  // The editor surface: the pointer, the wheel, the scroll bars and the focus reach the editor
  // (a press and the wheel hide the finding tooltip; a move hides it, no finding is looked up yet).
  QObject::connect(w, &AppWindow::editor_mouse_down, w,
                   deferred(cell, &AppState::surface, &EditorSurface::editor_mouse_down));
  // Should a drag arrive while the state is held, its arguments are kept and it is handled on a
  // later turn.
  QObject::connect(w, &AppWindow::editor_mouse_drag, w,
                   deferred(cell, &AppState::surface, &EditorSurface::editor_mouse_drag));
  QObject::connect(w, &AppWindow::editor_mouse_up, w,
                   deferred(cell, &AppState::surface, &EditorSurface::editor_mouse_up));
  QObject::connect(w, &AppWindow::editor_wheel, w, deferred(cell, &AppState::surface, &EditorSurface::editor_wheel));
  QObject::connect(w, &AppWindow::v_scrolled, w, deferred(cell, &AppState::surface, &EditorSurface::editor_v_scrolled));
  QObject::connect(w, &AppWindow::h_scrolled, w, deferred(cell, &AppState::surface, &EditorSurface::editor_h_scrolled));
  QObject::connect(w, &AppWindow::editor_focus_changed, w,
                   deferred(cell, &AppState::surface, &EditorSurface::editor_focus));
  // Undo, redo and the other editing commands take the same path as the pointer, so none of them
  // can change the text in the middle of another action.
  QObject::connect(w, &AppWindow::edit_undo, w, deferred(cell, &AppState::surface, &EditorSurface::undo));
  QObject::connect(w, &AppWindow::edit_redo, w, deferred(cell, &AppState::surface, &EditorSurface::redo));
  QObject::connect(w, &AppWindow::edit_select_all, w, deferred(cell, &AppState::surface, &EditorSurface::select_all));
  QObject::connect(w, &AppWindow::zoom_in, w, deferred(cell, &AppState::surface, &EditorSurface::zoom_in));
  QObject::connect(w, &AppWindow::zoom_out, w, deferred(cell, &AppState::surface, &EditorSurface::zoom_out));
  QObject::connect(w, &AppWindow::zoom_reset, w, deferred(cell, &AppState::surface, &EditorSurface::zoom_reset));
  // Hovering goes to the corrections part, unlike the other pointer signals, which go to the
  // surface.
  QObject::connect(w, &AppWindow::editor_hover, w, deferred(cell, &AppState::corrections, &Corrections::editor_hover));
  QObject::connect(w, &AppWindow::edit_cut, w, deferred(cell, &AppState::surface, &EditorSurface::cut));
  QObject::connect(w, &AppWindow::edit_copy, w, deferred(cell, &AppState::surface, &EditorSurface::copy));
  QObject::connect(w, &AppWindow::edit_paste, w, deferred(cell, &AppState::surface, &EditorSurface::paste));
  // A resize caused by an action that holds the state refreshes the editor only after that action
  // has returned.
  QObject::connect(w, &AppWindow::editor_resized, w,
                   deferred(cell, &AppState::surface, &EditorSurface::refresh_editor));
  QObject::connect(w, &AppWindow::toggle_panel, w, deferred(cell, &AppState::preferences, &Preferences::toggle_panel));
  QObject::connect(w, &AppWindow::toggle_wrap, w, deferred(cell, &AppState::preferences, &Preferences::toggle_wrap));
  QObject::connect(w, &AppWindow::toggle_realtime, w,
                   deferred(cell, &AppState::preferences, &Preferences::toggle_realtime));
  QObject::connect(w, &AppWindow::choose_theme, w, deferred(cell, &AppState::preferences, &Preferences::choose_theme));
  QObject::connect(w, &AppWindow::analyze_now, w, deferred(cell, &AppState::checking, &Checking::analyze_now));
  // Quitting is a request to the documents part and waits its turn like any other action, so it
  // does not cut into one that is under way.
  QObject::connect(w, &AppWindow::quit, w, deferred(cell, &AppState::documents, &Documents::request_quit));
  QObject::connect(w, &AppWindow::show_find, w, deferred(cell, &AppState::find, &FindReplace::show_find));
  QObject::connect(w, &AppWindow::close_find, w, deferred(cell, &AppState::find, &FindReplace::close_find));
  QObject::connect(w, &AppWindow::find_edited, w, deferred(cell, &AppState::find, &FindReplace::find_edited));
  QObject::connect(w, &AppWindow::find_case_toggled, w,
                   deferred(cell, &AppState::find, &FindReplace::find_case_toggled));
  QObject::connect(w, &AppWindow::find_next, w, deferred(cell, &AppState::find, &FindReplace::find_next));
  QObject::connect(w, &AppWindow::replace_one, w, deferred(cell, &AppState::find, &FindReplace::replace_one));
  QObject::connect(w, &AppWindow::replace_all, w, deferred(cell, &AppState::find, &FindReplace::replace_all));
  // The corrections panel and the context menu's entries (look-ups need the Dictionary window).
  QObject::connect(w, &AppWindow::diag_selected, w, deferred(cell, &AppState::corrections, &Corrections::panel_select));
  QObject::connect(w, &AppWindow::filter_changed, w,
                   deferred(cell, &AppState::corrections, &Corrections::choose_category_filter));
  QObject::connect(w, &AppWindow::apply_correction, w,
                   deferred(cell, &AppState::corrections, &Corrections::panel_apply_correction));
  QObject::connect(w, &AppWindow::ignore_one, w,
                   deferred(cell, &AppState::corrections, &Corrections::panel_ignore_one));
  QObject::connect(w, &AppWindow::ignore_all, w,
                   deferred(cell, &AppState::corrections, &Corrections::panel_ignore_all));
  QObject::connect(w, &AppWindow::add_to_dictionary, w,
                   deferred(cell, &AppState::corrections, &Corrections::panel_add_word));
  // Written by hand because deferred() only forwards the signal's own arguments, and the step is a
  // constant here: -1 for the previous finding, 1 for the next one below.
  QObject::connect(w, &AppWindow::diag_prev, w, [weak = std::weak_ptr<AppCell>(cell)] {
    if (auto strong = weak.lock()) strong->run_with([](AppState& s) { s.corrections().select_relative(-1); });
  });
  QObject::connect(w, &AppWindow::diag_next, w, [weak = std::weak_ptr<AppCell>(cell)] {
    if (auto strong = weak.lock()) strong->run_with([](AppState& s) { s.corrections().select_relative(1); });
  });
  QObject::connect(w, &AppWindow::ctx_apply_suggestion, w,
                   deferred(cell, &AppState::corrections, &Corrections::ctx_apply_suggestion));
  QObject::connect(w, &AppWindow::ctx_ignore, w, deferred(cell, &AppState::corrections, &Corrections::ctx_ignore));
  QObject::connect(w, &AppWindow::ctx_add, w, deferred(cell, &AppState::corrections, &Corrections::ctx_add));
  QObject::connect(w, &AppWindow::ctx_replace_synonym, w,
                   deferred(cell, &AppState::corrections, &Corrections::ctx_replace_synonym));
  QObject::connect(w, &AppWindow::ctx_lookup, w, deferred(cell, &AppState::corrections, &Corrections::ctx_lookup));
  // An answer given while an action still holds the state is delivered after that action ends, so
  // on_dialog_result does not run inside it.
  QObject::connect(w, &AppWindow::dialog_result, w, deferred(cell, &AppState::dialogs, &Dialogs::on_dialog_result));
  connect_file_commands(cell, window);
  QObject::connect(w, &AppWindow::open_settings, w,
                   deferred(cell, &AppState::preferences, &Preferences::open_settings));
  QObject::connect(w, &AppWindow::open_about, w, deferred(cell, &AppState::lookups, &Lookups::open_about));
  QObject::connect(w, &AppWindow::open_dictionary, w, deferred(cell, &AppState::lookups, &Lookups::show_dictionary));
  // Comes last, so that signals raised while attaching already find their slots; as the state is
  // held then, their actions wait for a later turn. If the cell is busy now, attaching itself is
  // deferred, and the window must still exist when it runs, for only a plain pointer is captured.
  cell->run_with([w](AppState& state) { state.attach_window(w); });
}

}  // namespace elvarin::desktop::app
