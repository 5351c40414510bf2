// The main window's commands on the state: the editor's keys (a key → action table and
// sequences on a text), the clipboard through Qt's offscreen clipboard, find and replace
// with their status texts, the context menu with a finding's suggestions, the finding
// tooltip, nothing editable under the modal dialog, and the word count off the UI thread.
#include "desktop/app/app_state.h"
#include "desktop/app/key_map.h"
#include "desktop/model/tests/temp_folder.h"
#include "desktop/tests/event_loop.h"
#include "desktop/tests/harness.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <condition_variable>
#include <mutex>

namespace elvarin::desktop::app {
namespace {

using desktop::testing::turn_until;
using editor::Motion;

constexpr auto kNone = Qt::NoModifier;
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kAlt = Qt::AltModifier;
constexpr auto kMeta = Qt::MetaModifier;

KeyDecision moves(Motion m, bool extend = false) { return {KeyAction::Move, m, extend, false, {}}; }
KeyDecision does(KeyAction a, bool word = false) { return {a, Motion::Left, false, word, {}}; }
KeyDecision types(std::string text) { return {KeyAction::Type, Motion::Left, false, false, std::move(text)}; }

TEST(KeyMap, KeyToActionTable) {
  const struct {
    const char* what;
    const char* text;
    int key;
    Qt::KeyboardModifiers mods;
    bool selection;
    KeyDecision decision;
  } cases[] = {
      {"Left", "", Qt::Key_Left, kNone, false, moves(Motion::Left)},
      {"Shift+Left extends", "", Qt::Key_Left, kShift, false, moves(Motion::Left, true)},
      {"Ctrl+Left by word", "", Qt::Key_Left, kCtrl, false, moves(Motion::WordLeft)},
      {"Ctrl+Shift+Right", "", Qt::Key_Right, kCtrl | kShift, false, moves(Motion::WordRight, true)},
      {"Ctrl+Up is Up", "", Qt::Key_Up, kCtrl, false, moves(Motion::Up)},
      {"Down", "", Qt::Key_Down, kNone, false, moves(Motion::Down)},
      {"Home", "", Qt::Key_Home, kNone, false, moves(Motion::LineStart)},
      {"Ctrl+Home", "", Qt::Key_Home, kCtrl, false, moves(Motion::DocStart)},
      {"Shift+End", "", Qt::Key_End, kShift, false, moves(Motion::LineEnd, true)},
      {"Ctrl+End", "", Qt::Key_End, kCtrl, false, moves(Motion::DocEnd)},
      {"Page Up", "", Qt::Key_PageUp, kNone, false, moves(Motion::PageUp)},
      {"Page Down", "", Qt::Key_PageDown, kShift, false, moves(Motion::PageDown, true)},
      {"Backspace", "\b", Qt::Key_Backspace, kNone, false, does(KeyAction::DeleteBackward)},
      {"Ctrl+Backspace by word", "\b", Qt::Key_Backspace, kCtrl, false, does(KeyAction::DeleteBackward, true)},
      {"Alt+Backspace ignores Alt", "\b", Qt::Key_Backspace, kAlt, false, does(KeyAction::DeleteBackward)},
      {"Delete", "\x7f", Qt::Key_Delete, kNone, false, does(KeyAction::DeleteForward)},
      {"Shift+Delete cuts", "\x7f", Qt::Key_Delete, kShift, true, does(KeyAction::Cut)},
      {"Ctrl+Shift+Delete deletes a word", "\x7f", Qt::Key_Delete, kCtrl | kShift, false,
       does(KeyAction::DeleteForward, true)},
      {"Insert alone", "", Qt::Key_Insert, kNone, false, {}},
      {"Ctrl+Insert copies", "", Qt::Key_Insert, kCtrl, true, does(KeyAction::Copy)},
      {"Ctrl+Shift+Insert copies", "", Qt::Key_Insert, kCtrl | kShift, true, does(KeyAction::Copy)},
      {"Shift+Insert pastes", "", Qt::Key_Insert, kShift, false, does(KeyAction::Paste)},
      {"Return", "\r", Qt::Key_Return, kNone, false, types("\n")},
      {"Shift+Return", "\r", Qt::Key_Return, kShift, false, types("\n")},
      {"Enter of the keypad", "\r", Qt::Key_Enter, kNone, false, types("\n")},
      {"Ctrl+Return", "\r", Qt::Key_Return, kCtrl, false, {}},
      {"Meta+Return", "\r", Qt::Key_Return, kMeta, false, {}},
      {"Tab", "\t", Qt::Key_Tab, kNone, false, types("\t")},
      {"Ctrl+Tab", "\t", Qt::Key_Tab, kCtrl, false, {}},
      {"Shift+Tab", "", Qt::Key_Backtab, kShift, false, {}},
      {"Escape without a selection", "\x1b", Qt::Key_Escape, kNone, false, {}},
      {"Escape with a selection", "\x1b", Qt::Key_Escape, kNone, true, does(KeyAction::Collapse)},
      {"Ctrl+A", "a", Qt::Key_A, kCtrl, false, does(KeyAction::SelectAll)},
      {"Ctrl+C", "c", Qt::Key_C, kCtrl, true, does(KeyAction::Copy)},
      {"Ctrl+V", "v", Qt::Key_V, kCtrl, false, does(KeyAction::Paste)},
      {"Ctrl+X", "x", Qt::Key_X, kCtrl, true, does(KeyAction::Cut)},
      {"Ctrl+Z", "z", Qt::Key_Z, kCtrl, false, does(KeyAction::Undo)},
      {"Ctrl+Shift+Z in capitals", "Z", Qt::Key_Z, kCtrl | kShift, false, does(KeyAction::Redo)},
      {"Ctrl+Y", "y", Qt::Key_Y, kCtrl, false, does(KeyAction::Redo)},
      {"Meta+Z", "z", Qt::Key_Z, kMeta, false, does(KeyAction::Undo)},
      {"Ctrl+Z without text", "", Qt::Key_Z, kCtrl, false, does(KeyAction::Undo)},
      {"Ctrl+F left to the window", "f", Qt::Key_F, kCtrl, false, {}},
      {"Ctrl+S left to the window", "s", Qt::Key_S, kCtrl, false, {}},
      {"Ctrl+O left to the window", "o", Qt::Key_O, kCtrl, false, {}},
      {"F5 left to the window", "", Qt::Key_F5, kNone, false, {}},
      {"AltGr+E types the euro sign", "€", Qt::Key_E, kCtrl | kAlt, false, types("€")},
      {"a letter", "é", Qt::Key_Eacute, kNone, false, types("é")},
      {"Shift+letter", "É", Qt::Key_Eacute, kShift, false, types("É")},
      {"a space", " ", Qt::Key_Space, kNone, false, types(" ")},
      {"an input method's text", "déjà", 0, kNone, false, types("déjà")},
      {"control characters only", "\x01", Qt::Key_A, kNone, false, {}},
      {"a special-key character is dropped", "a\uf702", 0, kNone, false, types("a")},
      {"a C1 control is dropped", "\u0085b", 0, kNone, false, types("b")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(decide_key({QString::fromUtf8(c.text), c.key, c.mods}, c.selection), c.decision) << c.what;
}

// A loader that waits until the test ends, so no engine and no dialog come meanwhile.
struct Gate {
  std::mutex mutex;
  std::condition_variable open_changed;
  bool open = false;
  void wait() {
    std::unique_lock lock(mutex);
    open_changed.wait(lock, [this] { return open; });
  }
  void release() {
    std::lock_guard lock(mutex);
    open = true;
    open_changed.notify_all();
  }
};

class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartOptions options;
    options.config_dir = config_.path();
    options.self_test = true;
    cell_ = AppState::create(options, [gate = gate_]() -> LoadResult {
      gate->wait();
      return std::unexpected(std::string("fin du test"));
    });
    auto created = AppWindow::create();
    ASSERT_TRUE(created.has_value());
    window_ = std::move(*created);
    window_->window().resize(1000, 700);
    window_->window().show();
    connect_window(cell_, *window_);
    QTRY_VERIFY_WITH_TIMEOUT(window_->editor_width() > 100, 10'000);
    do_([](AppState& s) { s.surface().refresh_editor(); });
  }
  void TearDown() override {
    gate_->release();
    cell_.reset();
    window_.reset();
  }
  AppState& state() { return cell_->state(); }
  void do_(const std::function<void(AppState&)>& action) { cell_->run_with(action); }
  void turn() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  // A new text with this selection.
  void set_text(const std::string& text, std::size_t anchor = 0, std::size_t caret = 0) {
    do_([&](AppState& s) {
      s.editor().set_text(text);
      s.editor().set_selection(anchor, caret);
      s.after_edit();
    });
  }
  std::pair<std::size_t, std::size_t> selection() { return {state().editor().anchor(), state().editor().caret()}; }
  bool key(const char* text, int code, Qt::KeyboardModifiers mods = {}) {
    return window_->editor_key(QString::fromUtf8(text), code, static_cast<int>(mods));
  }
  // A quarter into the character at this offset, mid-line, in logical pixels of the surface.
  QPointF point_of(std::size_t offset) {
    QPointF point;
    do_([&](AppState& s) {
      editor::Editor& e = s.editor();
      const editor::Metrics& m = e.metrics();
      const editor::CaretPos at = e.caret_doc_pos(offset, false);
      const editor::CaretPos next = e.caret_doc_pos(offset + 1, false);
      point = {(at.x + (next.x - at.x) / 4 + m.pad() - e.scroll_x()) / m.scale,
               (at.y + m.line_height() / 2 + m.pad() - e.scroll_y()) / m.scale};
    });
    return point;
  }
  // The stand-in analysis' findings, taken as the current text's.
  void analyse(std::vector<core::Diagnostic> found) {
    do_([&](AppState& s) { s.checking().on_analysis({std::move(found), s.editor().revision(), {}}); });
  }
  static core::Diagnostic finding(std::string_view text, std::string_view word, core::Category category,
                                  std::vector<std::string> suggestions, std::string message) {
    core::Diagnostic d;
    d.start = text.find(word);
    d.end = d.start + word.size();
    d.category = category;
    d.severity = core::Severity::Error;
    d.rule_id = "regle";
    d.text = std::string(word);
    d.message = std::move(message);
    d.suggestions = std::move(suggestions);
    return d;
  }

  desktop::testing::TempFolder config_;
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
  std::shared_ptr<AppCell> cell_;
  std::unique_ptr<AppWindow> window_;
};

// Keys one after the other on a text: what each leaves (text and selection).
TEST_F(CommandsTest, KeySequencesOnTheText) {
  struct Step {
    const char* what;
    const char* text;
    int key;
    Qt::KeyboardModifiers mods;
    bool handled;
    const char* after;
    std::size_t anchor, caret;
  };
  const struct {
    const char* start;
    std::size_t anchor, caret;
    std::vector<Step> steps;
  } sequences[] = {
      {"abc",
       0,
       0,
       {{"Shift+Left at the start", "", Qt::Key_Left, kShift, true, "abc", 0, 0},
        {"Shift+End", "", Qt::Key_End, kShift, true, "abc", 0, 3},
        {"Escape collapses to the caret", "\x1b", Qt::Key_Escape, kNone, true, "abc", 3, 3},
        {"Escape again is not handled", "\x1b", Qt::Key_Escape, kNone, false, "abc", 3, 3},
        {"Ctrl+A", "a", Qt::Key_A, kCtrl, true, "abc", 0, 3},
        {"a letter replaces everything", "x", Qt::Key_X, kNone, true, "x", 1, 1},
        {"a second letter", "y", Qt::Key_Y, kNone, true, "xy", 2, 2},
        {"one undo: the new group", "z", Qt::Key_Z, kCtrl, true, "abc", 0, 3},
        {"Ctrl+Shift+Z redoes", "Z", Qt::Key_Z, kCtrl | kShift, true, "xy", 2, 2}}},
      {"un deux trois",
       0,
       0,
       {{"Ctrl+Shift+Delete to the next word", "\x7f", Qt::Key_Delete, kCtrl | kShift, true, "deux trois", 0, 0},
        {"Ctrl+Right", "", Qt::Key_Right, kCtrl, true, "deux trois", 5, 5},
        {"Ctrl+Backspace", "\b", Qt::Key_Backspace, kCtrl, true, "trois", 0, 0},
        {"Shift+Return breaks the line", "\r", Qt::Key_Return, kShift, true, "\ntrois", 1, 1},
        {"Tab", "\t", Qt::Key_Tab, kNone, true, "\n\ttrois", 2, 2},
        {"Shift+Tab is not handled", "", Qt::Key_Backtab, kShift, false, "\n\ttrois", 2, 2},
        {"Ctrl+Return is not handled", "\r", Qt::Key_Return, kCtrl, false, "\n\ttrois", 2, 2},
        {"AltGr+E", "€", Qt::Key_E, kCtrl | kAlt, true, "\n\t€trois", 5, 5}}},
  };
  for (const auto& seq : sequences) {
    set_text(seq.start, seq.anchor, seq.caret);
    for (const Step& step : seq.steps) {
      EXPECT_EQ(key(step.text, step.key, step.mods), step.handled) << step.what;
      EXPECT_EQ(state().text(), step.after) << step.what;
      EXPECT_EQ(selection(), std::pair(step.anchor, step.caret)) << step.what;
    }
  }
}

// Copy, cut and paste through Qt's clipboard (the offscreen platform keeps one in the
// process): the text goes out and comes back; another program's text keeps its characters
// with its line ends made LF; an image only pastes nothing, even after a copy here.
TEST_F(CommandsTest, ClipboardRoundTrip) {
  QClipboard* system = QGuiApplication::clipboard();
  system->clear();
  set_text("Le chat noir", 3, 7);
  EXPECT_TRUE(key("c", Qt::Key_C, kCtrl));
  EXPECT_EQ(system->text(), "chat");
  do_([](AppState& s) { s.editor().set_selection(12, 12); });
  EXPECT_TRUE(key("v", Qt::Key_V, kCtrl));
  EXPECT_EQ(state().text(), "Le chat noirchat");

  // Cut from the menu (Shift+Delete does the same) takes the selection out as one edit.
  do_([](AppState& s) { s.editor().set_selection(0, 3); });
  emit window_->edit_cut();
  EXPECT_EQ(state().text(), "chat noirchat");
  EXPECT_EQ(system->text(), "Le ");
  // A copy with an empty selection leaves the clipboard alone.
  emit window_->edit_copy();
  EXPECT_EQ(system->text(), "Le ");
  EXPECT_EQ(state().surface().clipboard().local_text(), "Le ");

  system->setText(QStringLiteral("à\r\nl'œil\rnu"));
  do_([](AppState& s) { s.editor().set_selection(0, 0); });
  EXPECT_TRUE(key("", Qt::Key_Insert, kShift));
  EXPECT_EQ(state().text(), "à\nl'œil\nnuchat noirchat");
  EXPECT_TRUE(key("z", Qt::Key_Z, kCtrl));  // a paste is one undoable edit
  EXPECT_EQ(state().text(), "chat noirchat");

  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  system->setImage(image);
  emit window_->edit_paste();
  EXPECT_EQ(state().text(), "chat noirchat");
}

// Find and replace, one step after the other, with the bar's status and the status bar.
TEST_F(CommandsTest, FindStatusAndReplaceSteps) {
  // "le chat, Le chien, LE loup": "le" at 0, "Le" at 9, "LE" at 19.
  set_text("le chat, Le chien, LE loup", 9, 11);
  enum class Op { Show, Edited, Case, Next, Previous, ReplaceOne, ReplaceAll, Undo, Type };
  const struct {
    Op op;
    const char* arg;
    const char* find_status;
    const char* text;
    std::size_t anchor, caret;
    const char* message;  // the status bar's, when the step sets one
  } steps[] = {
      {Op::Show, "", "3 occurrences", "le chat, Le chien, LE loup", 9, 11, nullptr},
      {Op::Edited, "Le", "2 sur 3", "le chat, Le chien, LE loup", 9, 11, nullptr},
      {Op::Next, "", "3 sur 3", "le chat, Le chien, LE loup", 19, 21, nullptr},
      {Op::Next, "", "1 sur 3", "le chat, Le chien, LE loup", 0, 2, nullptr},
      {Op::Previous, "", "3 sur 3", "le chat, Le chien, LE loup", 19, 21, nullptr},
      {Op::Previous, "", "2 sur 3", "le chat, Le chien, LE loup", 9, 11, nullptr},
      {Op::Next, "", "3 sur 3", "le chat, Le chien, LE loup", 19, 21, nullptr},
      {Op::Case, "1", "1 occurrence", "le chat, Le chien, LE loup", 19, 21, nullptr},
      // Match case on: "LE" is no occurrence of "Le", so the first press only moves.
      {Op::ReplaceOne, "La", "1 sur 1", "le chat, Le chien, LE loup", 9, 11, nullptr},
      {Op::ReplaceOne, "La", "Aucune occurrence", "le chat, La chien, LE loup", 11, 11, "« Le » introuvable"},
      {Op::Case, "0", "2 occurrences", "le chat, La chien, LE loup", 11, 11, nullptr},
      {Op::ReplaceAll, "un", "Aucune occurrence", "un chat, La chien, un loup", 11, 11, "2 remplacements effectués"},
      {Op::Undo, "", "2 occurrences", "le chat, La chien, LE loup", 11, 11, nullptr},
      {Op::Edited, "LE l", "1 sur 1", "le chat, La chien, LE loup", 19, 23, nullptr},
      // The caret at the end of the replaced text stays at the end of its replacement.
      {Op::ReplaceAll, "l", "Aucune occurrence", "le chat, La chien, loup", 20, 20, "1 remplacement effectué"},
      {Op::Edited, "zèbre", "Aucune occurrence", "le chat, La chien, loup", 20, 20, nullptr},
      {Op::ReplaceAll, "x", "Aucune occurrence", "le chat, La chien, loup", 20, 20, "« zèbre » introuvable"},
      {Op::Edited, "chien", "1 sur 1", "le chat, La chien, loup", 12, 17, nullptr},
      // An edit turns the position back into a count.
      {Op::Type, "", "1 occurrence", "le chat, La chien, loup!", 24, 24, nullptr},
  };
  for (const auto& s : steps) {
    const QString arg = QString::fromUtf8(s.arg);
    switch (s.op) {
      case Op::Show: emit window_->show_find(true); break;
      case Op::Edited:
        window_->set_find_text(arg);
        window_->invoke_find_edited(arg);
        break;
      case Op::Case:
        window_->set_find_match_case(arg == "1");
        emit window_->find_case_toggled(arg == "1");
        break;
      case Op::Next: emit window_->find_next(false); break;
      case Op::Previous: emit window_->find_next(true); break;
      case Op::ReplaceOne:
        window_->set_replace_text(arg);
        emit window_->replace_one();
        break;
      case Op::ReplaceAll:
        window_->set_replace_text(arg);
        emit window_->replace_all();
        break;
      case Op::Undo: emit window_->edit_undo(); break;
      case Op::Type:
        do_([](AppState& st) { st.editor().move_cursor(Motion::DocEnd, false); });
        key("!", Qt::Key_Exclam);
        break;
    }
    const std::string at = std::to_string(&s - steps);
    EXPECT_EQ(window_->find_status().toStdString(), s.find_status) << at;
    EXPECT_EQ(state().text(), s.text) << at;
    EXPECT_EQ(selection(), std::pair(s.anchor, s.caret)) << at;
    if (s.message) {
      EXPECT_EQ(window_->status_message().toStdString(), s.message) << at;
    }
  }
  // Escape in the editor closes the bar and keeps the selection.
  do_([](AppState& st) { st.editor().set_selection(3, 7); });
  EXPECT_TRUE(key("\x1b", Qt::Key_Escape));
  EXPECT_FALSE(window_->find_visible());
  EXPECT_EQ(selection(), (std::pair<std::size_t, std::size_t>(3, 7)));
  EXPECT_TRUE(state().editor().find_matches().empty());
}

TEST_F(CommandsTest, SelectionBecomesTheFindTextWhenShortAndOnOneLine) {
  const std::string long_line(300, 'a');
  const struct {
    std::string text;
    std::size_t anchor, caret;
    const char* find_text;
  } cases[] = {
      {long_line, 0, 199, nullptr},                           // 199 characters: taken
      {long_line, 0, 200, "avant"},                           // 200: the find text stays
      {"deux\nlignes", 0, 8, "avant"}, {"ééé", 0, 6, "ééé"},  // characters, not bytes
      {"vide", 2, 2, "avant"},
  };
  for (const auto& c : cases) {
    set_text(c.text, c.anchor, c.caret);
    window_->set_find_text("avant");
    emit window_->show_find(false);
    const std::string expected = c.find_text ? c.find_text : std::string(199, 'a');
    EXPECT_EQ(window_->find_text().toStdString(), expected) << c.anchor << "-" << c.caret;
    EXPECT_FALSE(window_->replace_visible());
    emit window_->close_find();
  }
}

// A right click on a misspelt word inside a longer grammar finding: the shorter one wins,
// its suggestions fill the real menu, and choosing one corrects the text.
TEST_F(CommandsTest, ContextMenuOffersTheSuggestionsOfTheFindingThere) {
  const std::string text = "Un chat Kebec noir.";
  set_text(text);
  analyse({finding(text, "chat Kebec", core::Category::Grammar, {"chat québécois"}, "Accord."),
           finding(text, "Kebec", core::Category::Spelling, {"Québec", "", "\u00a0"}, "Mot inconnu.")});
  const QPointF kebec = point_of(text.find("Kebec") + 2);
  const QPoint in_window = (kebec + QPointF(window_->editor_origin_x(), window_->editor_origin_y())).toPoint();
  QTest::mousePress(&window_->window(), Qt::RightButton, {}, in_window);
  QTest::mouseRelease(&window_->window(), Qt::RightButton, {}, in_window);
  window_->window().grabWindow();
  QObject* menu = window_->window().property("open_menu").value<QObject*>();
  ASSERT_NE(menu, nullptr);
  const auto entry = [&](int i) {
    QQuickItem* found = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, i));
    return found;
  };
  EXPECT_EQ(window_->ctx_suggestions(), (QStringList{"Québec", "(supprimer)", "(une espace insécable)"}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(entry(i)->property("text").toString(), window_->ctx_suggestions()[i]);
  EXPECT_TRUE(window_->ctx_has_diag());
  EXPECT_TRUE(window_->ctx_can_add());
  EXPECT_TRUE(window_->ctx_has_word());
  EXPECT_EQ(window_->ctx_word(), "Kebec");
  EXPECT_TRUE(window_->ctx_synonyms().isEmpty());  // no lexical database before the engine
  EXPECT_EQ(state().corrections().findings().selected(), state().corrections().context().finding_key);
  EXPECT_EQ(state().editor().highlight(), (editor::Range{8, 13}));
  EXPECT_EQ(selection(), (std::pair<std::size_t, std::size_t>(10, 10)));  // the caret went to the point
  QTest::mouseClick(&window_->window(), Qt::LeftButton, {}, testing::Scene::centre(entry(0)).toPoint());
  EXPECT_EQ(state().text(), "Un chat Québec noir.");
  EXPECT_EQ(window_->status_message(), "Corrigé : « Kebec » → « Québec »");

  // On the grammar finding alone nothing may be added; a point inside the selection keeps it.
  do_([](AppState& s) { s.editor().set_selection(3, 6); });
  ASSERT_GE(window_->editor_context(point_of(4).x(), point_of(4).y()), 0);
  EXPECT_EQ(selection(), (std::pair<std::size_t, std::size_t>(3, 6)));
  EXPECT_FALSE(window_->ctx_has_diag());  // the grammar finding went with the correction
  EXPECT_EQ(window_->ctx_word(), "chat");
  // Without synonyms the synonym entry does nothing.
  emit window_->ctx_replace_synonym(0);
  EXPECT_EQ(state().text(), "Un chat Québec noir.");
  // A look-up opens the Dictionary window on the word, at the tab chosen.
  emit window_->ctx_lookup(1);
  ASSERT_NE(state().lookups().dictionary_window(), nullptr);
  EXPECT_EQ(state().lookups().dictionary_window()->query(), "chat");
  EXPECT_EQ(state().lookups().dictionary_window()->current_tab(), 1);
}

// The tooltip of the finding under the pointer: shown at its first place along the finding,
// moved on the next one, hidden past the end of a line, by a key and by a press.
TEST_F(CommandsTest, TooltipOverAFinding) {
  const std::string text = "Il a mangé des pomes et des poir.\nFin";
  set_text(text);
  analyse({finding(text, "pomes", core::Category::Spelling, {"pommes"}, "Mot inconnu."),
           finding(text, "poir", core::Category::Spelling, {}, "Mot inconnu.")});
  const QPointF first = point_of(text.find("pomes") + 1);
  emit window_->editor_hover(first.x(), first.y());
  EXPECT_TRUE(window_->tooltip_visible());
  EXPECT_EQ(window_->tooltip_text(), "Orthographe (erreur) : Mot inconnu.\nSuggestion : pommes");
  EXPECT_EQ(window_->status_message(), "Orthographe (erreur) : Mot inconnu. — Suggestion : pommes");
  EXPECT_DOUBLE_EQ(window_->tooltip_x(), first.x());
  EXPECT_DOUBLE_EQ(window_->tooltip_y(), first.y() + 14);
  const QPointF along = point_of(text.find("pomes") + 3);
  emit window_->editor_hover(along.x(), along.y());
  EXPECT_DOUBLE_EQ(window_->tooltip_x(), first.x());  // the same finding: it stays
  const QPointF next = point_of(text.find("poir") + 1);
  emit window_->editor_hover(next.x(), next.y());
  EXPECT_DOUBLE_EQ(window_->tooltip_x(), next.x());
  EXPECT_EQ(window_->tooltip_text(), "Orthographe (erreur) : Mot inconnu.");
  // Far past the end of the first line: no text there.
  emit window_->editor_hover(next.x() + 300, next.y());
  EXPECT_FALSE(window_->tooltip_visible());
  emit window_->editor_hover(next.x(), next.y());
  EXPECT_TRUE(window_->tooltip_visible());
  EXPECT_TRUE(key("", Qt::Key_Right));
  EXPECT_FALSE(window_->tooltip_visible());
  emit window_->editor_hover(first.x(), first.y());
  EXPECT_TRUE(window_->tooltip_visible());
  emit window_->editor_mouse_down(first.x(), first.y(), false);  // on the same finding
  EXPECT_FALSE(window_->tooltip_visible());
  // The tooltip's box shows on the surface.
  emit window_->editor_hover(next.x(), next.y());
  window_->window().grabWindow();
  QQuickItem* box = window_->item("finding_tooltip");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
}

// The corrections panel's callbacks reach the selected finding: chosen by its row's key,
// corrected with the first suggestion when none is chosen, ignored, its word added.
TEST_F(CommandsTest, PanelCallbacksActOnTheSelectedFinding) {
  const std::string text = "Les chatts et les chiens. Un mot raare ici, et Kebec.";
  set_text(text);
  analyse({finding(text, "chatts", core::Category::Spelling, {"chats", "chattes"}, "Mot inconnu."),
           finding(text, "raare", core::Category::Spelling, {"rare"}, "Mot inconnu."),
           finding(text, "Kebec", core::Category::Spelling, {"Québec"}, "Mot inconnu.")});
  const auto key_of = [&](std::string_view word) {
    for (const DiagEntry& e : state().corrections().findings().entries())
      if (e.diag.text == word) return e.key;
    return std::uint64_t{0};
  };
  emit window_->diag_selected(ui_key(key_of("chatts")));
  EXPECT_EQ(state().corrections().findings().selected(), key_of("chatts"));
  EXPECT_EQ(state().editor().caret(), text.find("chatts"));
  window_->set_suggestion_index(-1);  // none chosen: the first
  emit window_->apply_correction();
  EXPECT_EQ(state().text().substr(0, 9), "Les chats");
  EXPECT_EQ(state().corrections().findings().selected(), key_of("raare"));  // the next one after it
  emit window_->ignore_one();
  EXPECT_EQ(key_of("raare"), 0u);
  EXPECT_EQ(state().corrections().findings().selected(), key_of("Kebec"));
  emit window_->add_to_dictionary();
  EXPECT_EQ(window_->status_message(), "« Kebec » ajouté au dictionnaire personnel");
  EXPECT_TRUE(state().corrections().findings().entries().empty());
  // Nothing selected: the commands do nothing.
  emit window_->apply_correction();
  emit window_->ignore_all();
  EXPECT_EQ(state().text(), "Les chats et les chiens. Un mot raare ici, et Kebec.");
}

// The window's panel shows what the state built: the rows of the filter, the selected
// finding's details, the suggestion chosen in the window kept while it stays selected.
TEST_F(CommandsTest, PanelPropertiesOfTheWindowFollowTheFindings) {
  const std::string text = "Un mot raare et un chatts, avec Kebec.";
  set_text(text, 0, 0);
  analyse({finding(text, "raare", core::Category::Spelling, {"rare", "rares"}, "Mot inconnu."),
           finding(text, "chatts", core::Category::Spelling, {"chats"}, "Mot inconnu."),
           finding(text, "Kebec", core::Category::Regional, {"Québec"}, "Graphie régionale.")});
  EXPECT_EQ(window_->diagnostics_model().rowCount(), 3);
  EXPECT_EQ(window_->filter_entries().value(0), "Toutes les catégories (3)");
  EXPECT_EQ(window_->selected_diag(), -1);
  EXPECT_FALSE(window_->has_current_diag());

  const std::uint64_t raare = state().corrections().findings().entries().at(0).key;
  const std::uint64_t kebec = state().corrections().findings().entries().at(2).key;
  emit window_->diag_selected(ui_key(raare));
  EXPECT_EQ(window_->selected_diag(), ui_key(raare));
  ASSERT_TRUE(window_->has_current_diag());
  EXPECT_EQ(window_->diag_excerpt(), "raare");
  EXPECT_EQ(window_->diag_message(), "Mot inconnu.");
  EXPECT_EQ(window_->diag_suggestions(), (QStringList{"rare", "rares"}));
  EXPECT_EQ(window_->diag_position(), "1 / 3");
  EXPECT_TRUE(window_->diag_is_spelling());

  window_->set_suggestion_index(1);  // the second suggestion button
  emit window_->filter_changed(0);   // a refresh that keeps the selection
  EXPECT_EQ(window_->suggestion_index(), 1);
  emit window_->apply_correction();
  EXPECT_EQ(state().text().substr(0, 12), "Un mot rares");

  // A selected finding that the filter hides loses its details, not its key.
  emit window_->diag_selected(ui_key(kebec));
  EXPECT_EQ(window_->suggestion_index(), 0);  // a new selection starts on the first
  emit window_->filter_changed(1);            // spelling only
  EXPECT_EQ(window_->diagnostics_model().rowCount(), 1);
  EXPECT_EQ(window_->selected_diag(), ui_key(kebec));
  EXPECT_FALSE(window_->has_current_diag());
}

// While the modal dialog shows, neither the editor's keys nor the editing commands of the
// menus and the context menu touch the text; its answer gives them back.
TEST_F(CommandsTest, NothingIsEditedUnderTheModalDialog) {
  set_text("Un texte.", 0, 2);
  QGuiApplication::clipboard()->setText("collé");
  do_([](AppState& s) { s.dialogs().show_dialog(DialogKind::Message, "Titre", "Message", {"OK"}); });
  EXPECT_FALSE(key("x", Qt::Key_X));
  EXPECT_FALSE(key("x", Qt::Key_X, kCtrl));
  bool direct = true;
  do_([&](AppState& s) { direct = s.surface().on_key({QStringLiteral("v"), Qt::Key_V, kCtrl}); });
  EXPECT_FALSE(direct);
  emit window_->edit_cut();
  emit window_->edit_paste();
  emit window_->edit_undo();
  emit window_->edit_select_all();
  window_->set_find_text("texte");
  window_->set_replace_text("mot");
  emit window_->replace_all();
  EXPECT_EQ(state().text(), "Un texte.");
  EXPECT_EQ(selection(), (std::pair<std::size_t, std::size_t>(0, 2)));
  EXPECT_EQ(window_->editor_context(10, 10), -1);
  emit window_->dialog_result(0);
  EXPECT_TRUE(key("x", Qt::Key_X));
  EXPECT_EQ(state().text(), "x texte.");
}

TEST_F(CommandsTest, WordsAreCountedOffTheUiThread) {
  do_([](AppState& s) {
    s.edit("L'été, peut-être : 3,14 %.");
    s.checking().fire_debounce();
  });
  ASSERT_TRUE(turn_until([&] { return window_->word_count() == 4; }));
  EXPECT_EQ(state().checking().word_count(), 4u);
}

}  // namespace
}  // namespace elvarin::desktop::app
