// The application state over a fake engine: deferral of nested handlers, posting from other
// threads, the debounce, the generation check and the analysis status texts.
#include "desktop/app/app_state.h"
#include "desktop/app/program.h"
#include "desktop/app/system_fonts.h"
#include "desktop/model/tests/temp_folder.h"
#include "desktop/tests/event_loop.h"
#include "desktop/tests/fake_analysis.h"
#include "desktop/tests/harness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGlyphRun>
#include <QRawFont>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <cstdio>

#include <thread>

namespace elvarin::desktop::app {
namespace {

using testing::FakeAnalysis;
using testing::turn_until;

// A handler holds the state while it runs, so run_with called from inside one queues its action
// instead of nesting it. The log's order shows this: "inner" comes after "outer ends".
TEST(StateCell, ActionFromInsideAHandlerRunsAfterItNeverInside) {
  auto cell = StateCell<std::vector<std::string>>::make();
  cell->run_with([&](std::vector<std::string>& log) {
    log.push_back("outer begins");
    cell->run_with([](std::vector<std::string>& inner) { inner.push_back("inner"); });
    // ask_now must answer at once and so can't be queued. The lambda would give true, so false can
    // only be the fallback.
    EXPECT_EQ(cell->ask_now<bool>([](auto&) { return true; }, false), false);  // busy: fallback
    log.push_back("outer ends");
  });
  // Still two entries once the outer run_with has returned: the queued action waits for the event
  // loop, not just for the end of the handler.
  EXPECT_EQ(cell->state().size(), 2u);
  ASSERT_TRUE(turn_until([&] { return cell->state().size() == 3; }));
  EXPECT_EQ(cell->state(), (std::vector<std::string>{"outer begins", "outer ends", "inner"}));
}

TEST(StateCell, PostedValuesArriveInOrderAndNoneAfterTheStateIsGone) {
  auto cell = StateCell<std::vector<int>>::make();
  // The thread captures a weak pointer, so a worker that is still posting doesn't keep the state
  // alive.
  std::thread worker([weak = std::weak_ptr(cell)] {
    for (int i = 0; i < 50; ++i)
      post<std::vector<int>, int>(weak, i, [](std::vector<int>& seen, int v) { seen.push_back(v); });
  });
  // The test's thread turns no events until the worker has finished, so the order check below
  // covers values that waited in the queue together.
  worker.join();
  ASSERT_TRUE(turn_until([&] { return cell->state().size() == 50; }));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(cell->state()[i], i);

  bool ran = false;
  std::weak_ptr<StateCell<std::vector<int>>> weak = cell;
  // Posted while the cell is alive, but the cell is released before the event loop turns. Delivery
  // must then find the weak pointer expired and drop the action.
  post<std::vector<int>, int>(weak, 1, [&](std::vector<int>&, int) { ran = true; });
  cell.reset();
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
}

// A state whose engine "loads" when the test says so, with the fake analysis behind it.
class AppStateTest : public ::testing::Test {
 protected:
  // Starts the state with a loader that succeeds, or fails with load_error when one is given. The
  // outcome stays hidden until load_engine opens the gate, which lets a test look at the loading
  // state first.
  void start(std::optional<std::string> load_error = std::nullopt) {
    error_ = std::move(load_error);
    StartOptions options;
    options.config_dir = config_.path();  // the switches save settings.json: never a shared folder
    start_with(std::move(options));
  }
  // Creates the state with a loader that blocks on the gate. The loader has to run off the test's
  // thread: create returns while the gate is still closed, and the same thread opens it later in
  // load_engine.
  void start_with(StartOptions options) {
    options.self_test = true;  // no system-fonts thread
    cell_ = AppState::create(
        options,
        [this]() -> LoadResult {
          std::unique_lock lock(gate_mutex_);
          // The predicate is checked before sleeping, so a gate opened before the loader gets here
          // isn't missed.
          gate_.wait(lock, [this] { return released_; });
          // Read after the gate opens, so a test may still set error_ between starting and
          // load_engine. The mutex taken in load_engine orders that write before this read.
          if (error_) return std::unexpected(*error_);
          // A null engine counts as a successful load; the factory below ignores its argument and
          // hands out the fake analysis.
          return std::shared_ptr<core::Engine>();
        },
        [this](std::shared_ptr<const core::Engine>) { return fake_.function(); });
  }
  // Opens the gate, then turns the event loop until the state has taken in the result. Either
  // outcome ends the wait, so tests of a failing load use it too. The state must have been started
  // first.
  void load_engine() {
    {
      // The inner scope releases the mutex before notify_all, so the woken loader doesn't run
      // straight into a lock still held here.
      std::lock_guard lock(gate_mutex_);
      released_ = true;
    }
    gate_.notify_all();
    ASSERT_TRUE(turn_until([&] { return state().checking().engine_ready() || state().checking().engine_error(); }));
  }
  // The order matters: a loader still waiting at the gate is let go first, then any analysis held
  // by the fake, and then the state is released while the gate, the error and the fake its
  // callbacks refer to still exist.
  void TearDown() override {
    if (!released_) load_engine();
    fake_.open();
    cell_.reset();
  }
  AppState& state() { return cell_->state(); }

  desktop::testing::TempFolder config_;
  FakeAnalysis fake_;
  std::shared_ptr<AppCell> cell_;
  std::mutex gate_mutex_;
  std::condition_variable gate_;
  // Written under gate_mutex_ because the loader's thread reads it. It stays true once set, so the
  // gate opens once per test and TearDown can tell whether that has happened.
  bool released_ = false;
  std::optional<std::string> error_;
};

TEST_F(AppStateTest, EditsBeforeTheEngineLoadsAreAnalysedOnceItArrives) {
  start();
  state().edit("Bonjour");
  EXPECT_TRUE(state().checking().debounce_active());
  // Fires the debounce by hand rather than waiting for its timer. With no engine yet the request
  // can't start, so it stays pending.
  EXPECT_TRUE(state().checking().fire_debounce());
  EXPECT_TRUE(state().checking().analysis_pending());
  EXPECT_EQ(state().checking().analysis_status(), "Chargement…");
  state().preferences().settings().realtime = false;  // a pending request is still served
  // The fake is still closed, so the analysis starts but can't finish, which keeps the "Analyse…"
  // status in place for the check below.
  load_engine();
  EXPECT_EQ(state().status_message(), "Dictionnaires chargés");
  EXPECT_EQ(state().checking().analysis_status(), "Analyse…");
  fake_.open();
  ASSERT_TRUE(turn_until([&] { return state().checking().analysis_status() == "À jour"; }));
  EXPECT_EQ(fake_.started(), std::vector<std::string>{"Bonjour"});
  // The expected start, 7, equals the length of "Bonjour".
  EXPECT_EQ(state().corrections().findings().entries().at(0).diag.start, 7u);
}

TEST_F(AppStateTest, SameTextIsSentOnceAndAStaleResultIsDropped) {
  start();
  state().preferences().settings().realtime = false;  // no analysis of the empty text at load
  load_engine();
  state().preferences().settings().realtime = true;
  state().edit("un");
  state().checking().submit_analysis();
  // The second request comes with the text unchanged and the first analysis still held. The list
  // of started texts at the end holds "un" once, so this call sent nothing.
  state().checking().submit_analysis();
  ASSERT_TRUE(fake_.wait_started(1));
  // Taken before the next edit, so a result stamped with it belongs to the text "un".
  const std::uint64_t sent = state().generation();
  state().edit("un deux");  // the running analysis goes on, but its text is now stale
  EXPECT_EQ(state().checking().analysis_status(), "En attente");
  // Hands in a finding for the old generation directly, without waiting for the fake. It must
  // leave no trace: no analysed generation, no finding and an unchanged status.
  state().checking().on_analysis({{core::Diagnostic{}}, sent, {}});
  EXPECT_FALSE(state().checking().analyzed_generation());
  EXPECT_TRUE(state().corrections().findings().entries().empty());
  EXPECT_EQ(state().checking().analysis_status(), "En attente");

  // Releases the held analysis of "un" as well. Its late result must not pass for that of "un
  // deux", whose length is the 7 expected below.
  fake_.open();
  EXPECT_TRUE(state().checking().fire_debounce());
  ASSERT_TRUE(turn_until([&] { return state().checking().analysis_status() == "À jour"; }));
  EXPECT_EQ(fake_.started(), (std::vector<std::string>{"un", "un deux"}));
  EXPECT_EQ(state().corrections().findings().entries().at(0).diag.start, 7u);
}

TEST_F(AppStateTest, RealtimeOffCountsOnlyAndThresholdIsClamped) {
  start();
  load_engine();
  state().preferences().settings().realtime = false;
  state().edit("texte");
  // The debounce still fires with real-time checking off, but the status then says the text was
  // not analysed instead of starting a run.
  EXPECT_TRUE(state().checking().fire_debounce());
  EXPECT_EQ(state().checking().analysis_status(), "Non analysé (F7)");
  fake_.open();
  // The sentence limit sent to the analysis is kept between 5 and 500: 3 and 0 become 5, 1000
  // becomes 500, and 40 passes unchanged.
  const struct {
    std::size_t setting;
    std::size_t sent;
  } cases[] = {{3, 5}, {1000, 500}, {40, 40}, {0, 5}};
  for (const auto& c : cases) {
    state().preferences().settings().long_sentence_words = c.setting;
    // The setting is part of the text, so each case has a new text and gets an analysis of its
    // own; an unchanged text would not be sent again.
    state().edit("texte " + std::to_string(c.setting));
    state().checking().set_realtime(true);
    ASSERT_TRUE(turn_until([&] { return state().checking().analysis_status() == "À jour"; }));
    EXPECT_EQ(fake_.options().back().long_sentence_words, c.sent) << c.setting;
  }
}

TEST_F(AppStateTest, FailedLoadShowsTheErrorAndNeverAnalyses) {
  start("erreur d'entrée-sortie : refusé");
  load_engine();
  EXPECT_EQ(state().checking().analysis_status(), "Moteur indisponible : erreur d'entrée-sortie : refusé");
  EXPECT_EQ(state().dialogs().pending_dialog(), DialogKind::Message);  // the dialog says why (see WindowCommandsTest)
  state().edit("texte");
  state().checking().submit_analysis();
  // The request is accepted and stays pending after the failed load, yet the fake never sees a
  // text.
  EXPECT_TRUE(state().checking().analysis_pending());
  EXPECT_TRUE(fake_.started().empty());
}

TEST_F(AppStateTest, KeysTypedWhileBusyAreKeptInOrder) {
  start();
  // The handler's result says whether the key was taken, not whether the text has already changed:
  // a typed character is accepted while the state is busy and inserted later.
  const auto handler = editor_key_handler(cell_);
  // Ctrl+A carries the control character U+0001 as its text, so a non-empty text is not enough to
  // make a key count as typing.
  const EditorKey ctrl_a{QString(QChar(1)), Qt::Key_A, Qt::ControlModifier};
  cell_->run_with([&](AppState&) {
    EXPECT_TRUE(handler({"a", Qt::Key_A, {}}));
    EXPECT_TRUE(handler({"é", Qt::Key_Eacute, {}}));
    EXPECT_FALSE(handler(ctrl_a));  // not typing: left to the toolkit
  });
  EXPECT_TRUE(handler({"c", Qt::Key_C, {}}));  // free again, typed after the two that waited
  ASSERT_TRUE(turn_until([&] { return state().text() == "aéc"; }));
  EXPECT_FALSE(handler(ctrl_a));
  EXPECT_TRUE(handler({"", Qt::Key_Backspace, {}}));
  EXPECT_TRUE(handler({"", Qt::Key_Backspace, {}}));
  // Two backspaces remove "c" and then "é", which is two bytes in UTF-8 but goes as one character.
  // The state is free, so both act at once, without turning the event loop.
  EXPECT_EQ(state().text(), "a");
}

}  // namespace
}  // namespace elvarin::desktop::app

namespace elvarin::desktop::app {
namespace {

// The state behind a real main window: the callbacks the state answers, the dialog, opening
// a file, dropped files and the system-fonts thread.
class WindowCommandsTest : public AppStateTest {
 protected:
  // Starts the state, then shows a real window and connects the two. When it returns the engine is
  // still held at the gate, and the window already shows the state, including the outcome of
  // opening a file named in the options. The config folder in the options is replaced by the
  // test's own.
  void attach(StartOptions options = {}) {
    options.config_dir = config_.path();
    start_with(std::move(options));
    auto created = AppWindow::create();
    ASSERT_TRUE(created.has_value());
    window_ = std::move(*created);
    window_->window().show();
    connect_window(cell_, *window_);
  }
  // The base class goes first: it may turn the event loop with the window still connected, and it
  // releases the state. Destroying the window last means the state never outlives the window it
  // talks to.
  void TearDown() override {
    AppStateTest::TearDown();
    window_.reset();
  }
  // Lets deferred actions and next-turn focus moves run.
  void turn() {
    // Several passes, because an action run in one pass may queue another. This is a fixed number
    // of turns, not a wait for a condition; use turn_until for work done on another thread.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  // Writes the bytes exactly as given, in binary mode and by length, so line ends, a byte-order
  // mark and embedded zero bytes survive. A file of the same name in the shared test folder is
  // overwritten.
  std::filesystem::path write_file(const std::string& name, std::string_view bytes) {
    const auto path = std::filesystem::path(::testing::TempDir()) / name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
  }
  std::unique_ptr<AppWindow> window_;
};

TEST_F(WindowCommandsTest, FailedLoadShowsTheDialogAndReturnAnswersIt) {
  attach();
  error_ = "erreur d'entrée-sortie : refusé";
  load_engine();
  turn();
  EXPECT_TRUE(window_->dialog_visible());
  EXPECT_EQ(window_->dialog_title(), "Moteur de correction indisponible");
  EXPECT_EQ(window_->dialog_message(),
            "Le moteur de correction n'a pas pu être chargé : erreur d'entrée-sortie : refusé");
  EXPECT_EQ(window_->dialog_buttons(), QStringList{"OK"});
  EXPECT_EQ(window_->analysis_status(), "Moteur indisponible : erreur d'entrée-sortie : refusé");
  window_->window().requestActivate();
  // Keys go to the dialog, not to the text; Return answers and the editor gets the keys back.
  QTest::keyClick(&window_->window(), Qt::Key_A);
  EXPECT_EQ(state().text(), "");
  QTest::keyClick(&window_->window(), Qt::Key_Return);
  turn();
  EXPECT_FALSE(window_->dialog_visible());
  // Hiding the dialog in the window is not enough: the state must also have forgotten it.
  EXPECT_FALSE(state().dialogs().pending_dialog());
  EXPECT_TRUE(window_->editor_focused());
  QTest::keyClick(&window_->window(), Qt::Key_A);
  EXPECT_EQ(state().text(), "a");
}

TEST_F(WindowCommandsTest, DisplayCommandsThemeAndAnalyseNow) {
  attach();
  emit window_->toggle_panel();
  emit window_->toggle_wrap();
  emit window_->toggle_realtime();
  EXPECT_FALSE(window_->panel_visible());
  EXPECT_FALSE(window_->wrap_enabled());
  EXPECT_FALSE(window_->realtime_enabled());
  EXPECT_FALSE(state().preferences().settings().realtime);
  emit window_->toggle_panel();
  EXPECT_TRUE(window_->panel_visible());

  // The last row is out of range. It gives 1 although the theme before it was 0, so an unknown
  // choice falls back to 1 rather than leaving the theme as it was.
  const struct {
    int chosen;
    int theme;
  } themes[] = {{2, 2}, {1, 1}, {0, 0}, {7, 1}};
  for (const auto& t : themes) {
    emit window_->choose_theme(t.chosen);
    EXPECT_EQ(window_->theme(), t.theme) << t.chosen;
  }
  cell_->run_with([](AppState& s) { s.preferences().set_system_dark(true); });
  EXPECT_TRUE(window_->system_dark());

  // The gate is still closed and real-time checking is off, yet an explicit request is kept for
  // when the engine arrives.
  emit window_->analyze_now();
  EXPECT_EQ(window_->status_message(), "Les dictionnaires sont en cours de chargement ; l'analyse démarrera ensuite.");
  EXPECT_TRUE(state().checking().analysis_pending());
}

TEST_F(WindowCommandsTest, FindBarCountsOccurrences) {
  attach();
  // Ignoring case, "le" occurs three times: "Le", "le" and "LE". Matching case leaves just the one
  // before "chien".
  cell_->run_with([](AppState& s) { s.edit("Le chat et le chien, LE loup"); });
  window_->set_find_text("le");
  emit window_->show_find(true);
  EXPECT_TRUE(window_->find_visible());
  EXPECT_TRUE(window_->replace_visible());
  EXPECT_EQ(window_->find_status(), "3 occurrences");
  window_->set_find_match_case(true);
  emit window_->find_case_toggled(true);
  EXPECT_EQ(window_->find_status(), "1 occurrence");
  // Case matching is still on here, so "LE" finds the single capitalised one. An empty search
  // shows no status at all rather than "Aucune occurrence".
  const struct {
    const char* text;
    const char* status;
  } cases[] = {{"zèbre", "Aucune occurrence"}, {"", ""}, {"LE", "1 sur 1"}, {"chat", "1 sur 1"}};  // typed: chosen
  for (const auto& c : cases) {
    window_->set_find_text(c.text);
    window_->invoke_find_edited(c.text);
    EXPECT_EQ(window_->find_status(), c.status) << c.text;
  }
  emit window_->close_find();
  EXPECT_FALSE(window_->find_visible());
  EXPECT_FALSE(window_->replace_visible());
}

TEST_F(WindowCommandsTest, FileOfTheCommandLineIsOpened) {
  // The mark and the CRLF line ends must vanish from the text and survive as labels. The literal
  // is split after the mark because the "B" of "Bonjour" is a hexadecimal digit and would be read
  // as part of the escape before it.
  const auto path = write_file("lettre.txt",
                               "\xEF\xBB\xBF"
                               "Bonjour,\r\nà demain.\r\n");
  StartOptions options;
  options.file = path;
  attach(options);
  EXPECT_EQ(state().text(), "Bonjour,\nà demain.\n");
  EXPECT_EQ(window_->document_name(), "lettre.txt");
  EXPECT_EQ(window_->encoding_label(), "UTF-8 BOM");
  EXPECT_EQ(window_->line_ending_label(), "CRLF");
  EXPECT_FALSE(window_->modified());
  EXPECT_FALSE(window_->text_empty());
  EXPECT_TRUE(state().checking().analysis_pending());  // analysed once the engine arrives
  EXPECT_FALSE(window_->dialog_visible());
}

TEST_F(WindowCommandsTest, UnreadableFileGivesTheDialogAndTheProgramStarts) {
  const auto absent = std::filesystem::path(::testing::TempDir()) / "absent.txt";
  // An earlier run or another program may have left a file of this name in the shared folder.
  std::filesystem::remove(absent);
  StartOptions options;
  options.file = absent;
  attach(options);  // the state and its window exist, the dialog says why
  // Each path fails for a different reason. The image's content is built with an explicit length
  // of 6, since the zero bytes inside it would otherwise end the string after "PNG".
  const struct {
    std::filesystem::path path;
    const char* reason;
  } cases[] = {
      {absent, "fichier ou dossier introuvable"},
      {"/dev/zero", "ce n'est pas un fichier ordinaire (tube, périphérique ou prise)"},
      {write_file("image.bin", std::string("PNG\0\0\x01", 6)), "ce fichier ne semble pas être du texte brut"},
      {std::filesystem::path(::testing::TempDir()), "le chemin désigne un dossier"},
  };
  // attach has already tried the first path through the options, so its dialog is open when the
  // loop begins. The exchange skips open_path for that case and lets the later ones call it.
  bool first = true;
  for (const auto& c : cases) {
    if (!std::exchange(first, false))
      cell_->run_with([&](AppState& s) { EXPECT_FALSE(s.documents().open_path(c.path)); });
    EXPECT_TRUE(window_->dialog_visible()) << c.path;
    EXPECT_EQ(window_->dialog_title(), "Ouverture impossible") << c.path;
    EXPECT_EQ(window_->dialog_message().toStdString(),
              "Impossible d'ouvrir « " + c.path.string() + " » : " + c.reason + ".");
    EXPECT_EQ(window_->dialog_buttons(), QStringList{"OK"});
    EXPECT_EQ(state().text(), "") << c.path;
    EXPECT_EQ(window_->document_name(), "Sans titre") << c.path;
    // Answering closes this case's dialog, so the one seen in the next round can't be a leftover.
    emit window_->dialog_result(0);
    EXPECT_FALSE(window_->dialog_visible());
  }
}

TEST_F(WindowCommandsTest, DroppedFileOpensOrAsksAboutUnsavedChangesFirst) {
  attach();
  // attach connects the state but doesn't install these hooks, and the drop below is sent to the
  // window itself.
  install_window_hooks(cell_, *window_);
  const auto path = write_file("note.txt", "Une note.");
  // Builds a drop of the file's URL and delivers it synchronously, so the local data outlives the
  // event. It returns whether the window accepted the drop.
  const auto drop = [&] {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path.string()))});
    QDropEvent event(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window_->window(), &event);
    return event.isAccepted();
  };
  EXPECT_TRUE(drop());
  EXPECT_EQ(state().text(), "Une note.");
  EXPECT_EQ(window_->document_name(), "note.txt");
  cell_->run_with([](AppState& s) { s.edit("Une note modifiée."); });
  EXPECT_TRUE(window_->modified());
  // The drop is accepted even though the file can't open yet; the question about unsaved changes
  // comes first.
  EXPECT_TRUE(drop());
  EXPECT_EQ(state().text(), "Une note modifiée.");  // the typed text is kept until answered
  EXPECT_EQ(window_->dialog_title(), "Modifications non enregistrées");
  emit window_->dialog_result(1);  // "Ne pas enregistrer"
  // The answer discards the edit, and the dropped file is then opened without a second drop.
  turn();
  EXPECT_EQ(state().text(), "Une note.");
  EXPECT_FALSE(window_->modified());
}

TEST_F(WindowCommandsTest, ContextHandlerAnswersOnlyWhileTheStateIsFree) {
  attach();
  // Both flags start as true so that the two outcomes differ: a busy state leaves them alone, a
  // free one clears them, since there is no word under the pointer in an empty text.
  window_->set_tooltip_visible(true);
  window_->set_ctx_has_word(true);
  const auto handler = editor_context_handler(cell_);
  // A menu about to open needs its answer now, so a busy state makes the handler return false
  // instead of queuing the question.
  cell_->run_with([&](AppState&) { EXPECT_FALSE(handler(10, 10)); });
  EXPECT_TRUE(window_->ctx_has_word());  // untouched while busy
  EXPECT_TRUE(handler(10, 10));
  EXPECT_FALSE(window_->ctx_has_word());
  EXPECT_FALSE(window_->tooltip_visible());
}

TEST(SystemFonts, ScannedAfterTheDelayButNeverUnderTheSelfTest) {
  for (const bool self_test : {false, true}) {
    // Atomic because the scan may count from another thread while the test reads here.
    std::atomic<int> scans = 0;
    const desktop::testing::TempFolder config;
    StartOptions options;
    options.config_dir = config.path();
    options.self_test = self_test;
    auto cell = AppState::create(
        options, [] { return LoadResult(std::unexpected(std::string("pas de moteur"))); }, {},
        [&scans] {
          ++scans;
          return SystemFonts{{"/usr/share/fonts/a.ttf"}, {"DejaVu Sans", "Noto Sans", "Noto Sans Arabic"}};
        },
        std::chrono::milliseconds(0));
    const QStringList before = cell->state().editor().font_families();
    if (!self_test) {
      ASSERT_TRUE(turn_until([&] { return cell->state().surface().system_fonts().has_value(); }));
      // The state keeps all three scanned families, while the editor's list checked next has two
      // of them after its own font: "Noto Sans" is not added.
      EXPECT_EQ(cell->state().surface().system_fonts()->families,
                (std::vector<std::string>{"DejaVu Sans", "Noto Sans", "Noto Sans Arabic"}));
      // The editor draws with them: its own font first, then the scan's in the scan's order.
      EXPECT_EQ(cell->state().editor().font_families(),
                (QStringList{before.value(0), "DejaVu Sans", "Noto Sans Arabic"}));
    } else {
      // Nothing signals that a scan did not happen, so the loop turns for 100 ms, ample for a zero
      // delay, before checking that nothing changed.
      QElapsedTimer wait;
      wait.start();
      while (wait.elapsed() < 100) QCoreApplication::processEvents();
      EXPECT_FALSE(cell->state().surface().system_fonts());
      EXPECT_EQ(cell->state().editor().font_families(), before);
    }
    EXPECT_EQ(scans.load(), self_test ? 0 : 1);
  }
}

// How the editor draws a text of one character: the families of its glyphs, and whether
// it is one glyph with ink (glyph 0 is the font's box; two glyphs, a composed stand-in).
struct Drawn {
  // One entry per glyph run, in the layout's order, so a family appears twice if it drew two runs.
  QStringList families;
  bool one_inked_glyph = false;
};

// Puts the character into the editor as its whole text, shapes the first paragraph and walks the
// glyph runs of its pieces. The editor's previous text is replaced.
Drawn drawn(editor::Editor& ed, std::string_view character) {
  ed.set_text(std::string(character));
  Drawn out;
  int glyphs = 0;
  bool inked = false;
  for (const editor::Piece& piece : ed.layout().shape(0).pieces) {
    for (const QGlyphRun& run : piece.layout->glyphRuns()) {
      out.families << run.rawFont().familyName();
      for (const quint32 glyph : run.glyphIndexes()) {
        ++glyphs;
        // The glyph's coverage mask; a single non-zero byte means something is drawn, while a
        // blank glyph has none.
        const QImage mask = run.rawFont().alphaMapForGlyph(glyph);
        // This overwrites the result of the previous glyph, which does no harm: the value counts
        // below only when there was exactly one.
        inked = glyph != 0 && std::any_of(mask.constBits(), mask.constBits() + mask.sizeInBytes(),
                                          [](uchar alpha) { return alpha != 0; });
      }
    }
  }
  out.one_inked_glyph = glyphs == 1 && inked;
  return out;
}

// Once the system's fonts arrive, every character is drawn by the family that drew it at
// start, with its own glyph: the first family that claims a character must be the one the
// system would draw it with, not the first by name (boxes, « =/ » for « ≠ », Hebrew in
// another script).
TEST(SystemFonts, TheFallbackFamiliesDrawEachCharacterAsAtStart) {
  const struct {
    const char* what;
    const char* character;
  } kCharacters[] = {
      {"flèche", "→"},
      {"double flèche", "⇒"},
      {"flèche double sens", "↔"},
      {"coche", "✓"},
      {"croix", "✗"},
      {"inférieur ou égal", "≤"},
      {"supérieur ou égal", "≥"},
      {"différent", "≠"},
      {"somme", "∑"},
      {"infini", "∞"},
      {"appartient", "∈"},
      {"étoile", "★"},
      {"étoile creuse", "☆"},
      {"grande étoile", "⭐"},
      {"émoji sourire", "😀"},
      {"émoji pouce", "👍"},
      {"hébreu", "ש"},
      {"arabe", "ع"},
      {"thaï", "ก"},
      {"devanagari", "क"},
      {"chinois", "中"},
      {"japonais kana", "あ"},
  };
  editor::Editor ed;
  std::vector<Drawn> at_start;
  // The reference must be taken before the fallback families are set, as it records which font the
  // system chooses by itself.
  for (const auto& c : kCharacters) at_start.push_back(drawn(ed, c.character));
  // This is the real scan, so the outcome depends on the fonts installed on the machine running
  // the test.
  ed.set_fallback_families(fallback_families(scan_system_fonts()));
  for (std::size_t i = 0; i < std::size(kCharacters); ++i) {
    const Drawn now = drawn(ed, kCharacters[i].character);
    EXPECT_TRUE(now.one_inked_glyph) << kCharacters[i].what << " : " << now.families.join(", ").toStdString();
    EXPECT_EQ(now.families, at_start[i].families) << kCharacters[i].what;
    // The starting state is checked too; otherwise two identical boxes from the same family would
    // pass the comparison above.
    EXPECT_TRUE(at_start[i].one_inked_glyph) << kCharacters[i].what << " au départ";
  }
}

TEST(SystemFonts, DelayFromTheEnvironment) {
  using std::chrono::milliseconds;
  // A plain whole number of milliseconds from 0 to 60000 is taken. An absent or empty value, a
  // sign, a unit, an exponent, 60001 or a number too large for the type gives the default delay.
  const struct {
    const char* value;
    milliseconds delay;
  } kCases[] = {
      {nullptr, kSystemFontsDelay},   {"", kSystemFontsDelay},
      {"0", milliseconds(0)},         {"12000", milliseconds(12000)},
      {"60000", milliseconds(60000)}, {"60001", kSystemFontsDelay},
      {"-5", kSystemFontsDelay},      {"12 s", kSystemFontsDelay},
      {"1e3", kSystemFontsDelay},     {"99999999999999999999", kSystemFontsDelay},
  };
  for (const auto& c : kCases) EXPECT_EQ(system_fonts_delay(c.value), c.delay) << (c.value ? c.value : "(absente)");
}

// The scan's order is fontconfig's for the family asked: an installed family comes first,
// each family once.
TEST(SystemFonts, ScanOrdersTheFamiliesForTheFamilyAsked) {
  // Two families are asked for, so a fixed order that happens to start with one of them can't
  // pass. Both must be installed.
  for (const char* family : {"Noto Sans", "DejaVu Serif"}) {
    const SystemFonts fonts = scan_system_fonts(family);
    ASSERT_FALSE(fonts.families.empty()) << family;
    EXPECT_EQ(fonts.families.front(), family);
    // Sorting a copy puts duplicates side by side for adjacent_find and leaves the scan's own
    // order untouched.
    std::vector<std::string> once = fonts.families;
    std::sort(once.begin(), once.end());
    EXPECT_EQ(std::adjacent_find(once.begin(), once.end()), once.end()) << family;
    // Unlike the families, the files are in path order, and the Noto Sans file is expected
    // whichever family was asked for.
    EXPECT_TRUE(std::is_sorted(fonts.files.begin(), fonts.files.end()));
    EXPECT_TRUE(std::any_of(fonts.files.begin(), fonts.files.end(), [](const std::filesystem::path& file) {
      return file.filename() == "NotoSans-Regular.ttf";
    }));
  }
}

}  // namespace
}  // namespace elvarin::desktop::app

namespace elvarin::desktop::app {
namespace {

using testing::distance;
using testing::save_png;

// The editor surface shows the editor's image: typed keys appear, a click places the caret,
// the underlines set on the editor are drawn in their stroke's colour.
TEST_F(WindowCommandsTest, EditorSurfaceShowsTypedTextCaretAndUnderlines) {
  attach();
  window_->window().requestActivate();
  turn();
  for (const char* key : {"U", "n", " ", "c", "h", "a", "t"}) {
    // The character travels in the key's text; the key code is 0, so inserting it can't depend on
    // the code.
    cell_->run_with([&](AppState& s) { s.surface().on_key({QString::fromUtf8(key), 0, {}}); });
  }
  turn();
  EXPECT_EQ(state().text(), "Un chat");
  EXPECT_GT(window_->editor_image_serial(), 0);
  // The image has the surface's size in device pixels (ctest also runs this at scale 2).
  const double scale = window_->window().effectiveDevicePixelRatio();
  const QImage image = window_->editor_image();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), static_cast<int>(std::lround(window_->editor_width() * scale)));
  EXPECT_EQ(image.height(), static_cast<int>(std::lround(window_->editor_height() * scale)));
  // The caret stands after the last letter, 14 px padding from the surface's corner.
  const double caret_after = window_->caret_x();
  EXPECT_GT(caret_after, 14 + 30);
  EXPECT_DOUBLE_EQ(window_->caret_y(), 14);
  // One pixel right of the 14 px padding and within the first line, so the nearest caret place is
  // before the "U", at offset 0.
  cell_->run_with([](AppState& s) { s.surface().editor_mouse_down(15, 20, false); });
  turn();
  EXPECT_EQ(state().editor().caret(), 0u);
  EXPECT_DOUBLE_EQ(window_->caret_x(), 14);
  cell_->run_with([](AppState& s) {
    // The ranges exclude their end: 3 to 7 is "chat" and 0 to 2 is "Un". They are set on the
    // editor directly, so refresh_editor is needed to bring them to the surface's image.
    s.editor().set_underlines({{3, 7, editor::Stroke::Spelling, 1}, {0, 2, editor::Stroke::Grammar, 2}});
    s.surface().refresh_editor();
  });
  turn();
  const QImage grabbed = window_->window().grabWindow();
  save_png(grabbed, "fenetre-editeur.png");
  // Somewhere below "chat" the spelling colour shows; below "Un" the grammar colour.
  // Logical columns [x0, x1) of the image's strip under the text.
  auto has_colour = [&](QColor colour, int x0, int x1) {
    const QImage& shown = window_->editor_image();
    // The strip runs from 28 to 38 logical pixels, scaled to the image: at scale 2, rows 56 to 75.
    // A small colour distance is allowed because smoothing can blend the stroke's edges.
    for (int y = static_cast<int>(28 * scale); y < static_cast<int>(38 * scale); ++y)
      for (int x = static_cast<int>(x0 * scale); x < static_cast<int>(x1 * scale); ++x)
        if (distance(QColor(shown.pixel(x, y)), colour) < 8) return true;
    return false;
  };
  // caret_after was read before the click moved the caret, so it still marks the end of "chat".
  // Counting 20 px back from it stays within the word without knowing its exact width.
  const int chat_left = static_cast<int>(caret_after) - 20;
  EXPECT_TRUE(has_colour(QColor(0xd3, 0x2f, 0x2f), chat_left, static_cast<int>(caret_after)));
  EXPECT_TRUE(has_colour(QColor(0x1e, 0x63, 0xd6), 14, 30));
  EXPECT_FALSE(has_colour(QColor(0xd3, 0x2f, 0x2f), 14, 30));
}

TEST_F(WindowCommandsTest, ZoomStepsByTenthsAndTheWheelScrolls) {
  attach();
  turn();
  struct Step {
    void (EditorSurface::*command)();
    int times;
    int percent;
  };
  // The steps build on one another. Nine steps down from 90 would reach 0 but stop at 50, and
  // forty up from 50 would reach 450 but stop at 400.
  const Step steps[] = {{&EditorSurface::zoom_in, 1, 110},    {&EditorSurface::zoom_in, 1, 120},
                        {&EditorSurface::zoom_reset, 1, 100}, {&EditorSurface::zoom_out, 1, 90},
                        {&EditorSurface::zoom_out, 9, 50},    {&EditorSurface::zoom_in, 40, 400}};
  for (const Step& step : steps) {
    for (int i = 0; i < step.times; ++i) cell_->run_with([&](AppState& s) { (s.surface().*step.command)(); });
    EXPECT_EQ(window_->zoom_percent(), step.percent);
  }
  // The steps above end at 400 %, and the wheel checks below expect 100 %.
  cell_->run_with([](AppState& s) { s.surface().zoom_reset(); });
  std::string text;
  // Enough lines to exceed the window's height, without which there would be nothing to scroll.
  for (int i = 0; i < 200; ++i) text += "Une ligne parmi d'autres.\n";
  cell_->run_with([&](AppState& s) { s.edit(text); });
  cell_->run_with([](AppState& s) {
    // Brings the view back to the top wherever the edit left the caret, so the offsets below start
    // from 0.
    s.editor().move_cursor(editor::Motion::DocStart, false);
    s.surface().refresh_editor();
  });
  turn();
  EXPECT_EQ(window_->v_scroll_offset(), 0);
  cell_->run_with([](AppState& s) { s.surface().editor_wheel(0, -120, false); });  // away from the user: down the text
  EXPECT_EQ(window_->v_scroll_offset(), 120);
  cell_->run_with([](AppState& s) { s.surface().editor_wheel(0, 0, true); });  // Control with no vertical move: nothing
  EXPECT_EQ(window_->zoom_percent(), 100);
  cell_->run_with([](AppState& s) { s.surface().editor_v_scrolled(1e9); });  // a bar dragged past the end stops there
  // The furthest offset is the content's height less the visible height, so the last line ends at
  // the bottom edge with no empty space after it.
  EXPECT_DOUBLE_EQ(window_->v_scroll_offset() + window_->v_scroll_visible(), window_->v_scroll_content());
}

// A whole new text is recorded as the replacement of what changed only, in whole characters.
TEST_F(AppStateTest, EditReplacesOnlyTheChangedMiddle) {
  start();
  // A record holds the removed text, the inserted text and the byte offset. "Le chat dort." and
  // "Le chien dort." share "Le ch", 5 bytes, and the ending " dort.", leaving "at" replaced by
  // "ien". "é" and "è" share their first UTF-8 byte, so a bare byte comparison would cut them at
  // offset 3; the record must start at 2 with whole characters.
  struct Case {
    const char* before;
    const char* after;
    editor::undo::EditRecord record;
  };
  const Case cases[] = {
      {"Le chat dort.", "Le chien dort.", {"at", "ien", 5}},
      {"thé", "thè", {"é", "è", 2}},
      {"été", "ôté", {"é", "ô", 0}},
      {"un", "un deux", {"", " deux", 2}},
  };
  for (const Case& c : cases) {
    cell_->run_with([&](AppState& s) {
      // set_text must leave no undo step behind, since exactly one group, the edit's, is expected
      // in each case although all cases use the same editor.
      s.editor().set_text(c.before);
      s.edit(c.after);
    });
    EXPECT_EQ(state().text(), c.after);
    const auto& groups = state().editor().undo_stack().undo_groups();
    ASSERT_EQ(groups.size(), 1u) << c.after;
    EXPECT_EQ(groups.back().records, std::vector{c.record}) << c.after;
  }
}

}  // namespace
}  // namespace elvarin::desktop::app
