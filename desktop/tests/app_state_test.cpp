// The application state over a fake engine: deferral of nested handlers, posting from other
// threads, the debounce, the generation check and the analysis status texts.
#include "desktop/app/app_state.h"
#include "desktop/tests/event_loop.h"
#include "desktop/tests/fake_analysis.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <thread>

namespace elvarin::desktop::app {
namespace {

using testing::FakeAnalysis;
using testing::turn_until;

TEST(StateCell, ActionFromInsideAHandlerRunsAfterItNeverInside) {
  auto cell = StateCell<std::vector<std::string>>::make();
  cell->run_with([&](std::vector<std::string>& log) {
    log.push_back("outer begins");
    cell->run_with([](std::vector<std::string>& inner) { inner.push_back("inner"); });
    EXPECT_EQ(cell->ask_now<bool>([](auto&) { return true; }, false), false);  // busy: fallback
    log.push_back("outer ends");
  });
  EXPECT_EQ(cell->state().size(), 2u);
  ASSERT_TRUE(turn_until([&] { return cell->state().size() == 3; }));
  EXPECT_EQ(cell->state(), (std::vector<std::string>{"outer begins", "outer ends", "inner"}));
}

TEST(StateCell, PostedValuesArriveInOrderAndNoneAfterTheStateIsGone) {
  auto cell = StateCell<std::vector<int>>::make();
  std::thread worker([weak = std::weak_ptr(cell)] {
    for (int i = 0; i < 50; ++i)
      post<std::vector<int>, int>(weak, i, [](std::vector<int>& seen, int v) { seen.push_back(v); });
  });
  worker.join();
  ASSERT_TRUE(turn_until([&] { return cell->state().size() == 50; }));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(cell->state()[i], i);

  bool ran = false;
  std::weak_ptr<StateCell<std::vector<int>>> weak = cell;
  post<std::vector<int>, int>(weak, 1, [&](std::vector<int>&, int) { ran = true; });
  cell.reset();
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
}

// A state whose engine "loads" when the test says so, with the fake analysis behind it.
class AppStateTest : public ::testing::Test {
 protected:
  void start(std::optional<std::string> load_error = std::nullopt) {
    error_ = std::move(load_error);
    StartOptions options;
    options.config_dir = "/nonexistent/elvarin-test";
    cell_ = AppState::create(
        options, [this]() -> LoadResult {
          std::unique_lock lock(gate_mutex_);
          gate_.wait(lock, [this] { return released_; });
          if (error_) return std::unexpected(*error_);
          return std::shared_ptr<core::Engine>();
        },
        [this](std::shared_ptr<const core::Engine>) { return fake_.function(); });
  }
  void load_engine() {
    {
      std::lock_guard lock(gate_mutex_);
      released_ = true;
    }
    gate_.notify_all();
    ASSERT_TRUE(turn_until([&] { return state().engine_ready() || state().engine_error(); }));
  }
  void TearDown() override {
    if (!released_) load_engine();
    fake_.open();
    cell_.reset();
  }
  AppState& state() { return cell_->state(); }

  FakeAnalysis fake_;
  std::shared_ptr<AppCell> cell_;
  std::mutex gate_mutex_;
  std::condition_variable gate_;
  bool released_ = false;
  std::optional<std::string> error_;
};

TEST_F(AppStateTest, EditsBeforeTheEngineLoadsAreAnalysedOnceItArrives) {
  start();
  state().edit("Bonjour");
  EXPECT_TRUE(state().debounce_active());
  EXPECT_TRUE(state().fire_debounce());
  EXPECT_TRUE(state().analysis_pending());
  EXPECT_EQ(state().analysis_status(), "Chargement…");
  state().settings().realtime = false;  // a pending request is still served
  load_engine();
  EXPECT_EQ(state().status_message(), "Dictionnaires chargés");
  EXPECT_EQ(state().analysis_status(), "Analyse…");
  fake_.open();
  ASSERT_TRUE(turn_until([&] { return state().analysis_status() == "À jour"; }));
  EXPECT_EQ(fake_.started(), std::vector<std::string>{"Bonjour"});
  EXPECT_EQ(state().findings().entries().at(0).diag.start, 7u);
}

TEST_F(AppStateTest, SameTextIsSentOnceAndAStaleResultIsDropped) {
  start();
  state().settings().realtime = false;  // no analysis of the empty text at load
  load_engine();
  state().settings().realtime = true;
  state().edit("un");
  state().submit_analysis();
  state().submit_analysis();
  ASSERT_TRUE(fake_.wait_started(1));
  const std::uint64_t sent = state().generation();
  state().edit("un deux");  // the running analysis goes on, but its text is now stale
  EXPECT_EQ(state().analysis_status(), "En attente");
  state().on_analysis({{core::Diagnostic{}}, sent, {}});
  EXPECT_FALSE(state().analyzed_generation());
  EXPECT_TRUE(state().findings().entries().empty());
  EXPECT_EQ(state().analysis_status(), "En attente");

  fake_.open();
  EXPECT_TRUE(state().fire_debounce());
  ASSERT_TRUE(turn_until([&] { return state().analysis_status() == "À jour"; }));
  EXPECT_EQ(fake_.started(), (std::vector<std::string>{"un", "un deux"}));
  EXPECT_EQ(state().findings().entries().at(0).diag.start, 7u);
}

TEST_F(AppStateTest, RealtimeOffCountsOnlyAndThresholdIsClamped) {
  start();
  load_engine();
  state().settings().realtime = false;
  state().edit("texte");
  EXPECT_TRUE(state().fire_debounce());
  EXPECT_EQ(state().analysis_status(), "Non analysé (F7)");
  fake_.open();
  const struct {
    std::size_t setting;
    std::size_t sent;
  } cases[] = {{3, 5}, {1000, 500}, {40, 40}, {0, 5}};
  for (const auto& c : cases) {
    state().settings().long_sentence_words = c.setting;
    state().edit("texte " + std::to_string(c.setting));
    state().set_realtime(true);
    ASSERT_TRUE(turn_until([&] { return state().analysis_status() == "À jour"; }));
    EXPECT_EQ(fake_.options().back().long_sentence_words, c.sent) << c.setting;
  }
}

TEST_F(AppStateTest, FailedLoadShowsTheErrorAndNeverAnalyses) {
  start("erreur d'entrée-sortie : refusé");
  load_engine();
  EXPECT_EQ(state().analysis_status(), "Moteur indisponible : erreur d'entrée-sortie : refusé");
  EXPECT_EQ(state().status_message(),
            "Le moteur de correction n'a pas pu être chargé : erreur d'entrée-sortie : refusé");
  state().edit("texte");
  state().submit_analysis();
  EXPECT_TRUE(state().analysis_pending());
  EXPECT_TRUE(fake_.started().empty());
}

TEST_F(AppStateTest, KeysTypedWhileBusyAreKeptInOrder) {
  start();
  const auto handler = editor_key_handler(cell_);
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
  EXPECT_EQ(state().text(), "a");
}

}  // namespace
}  // namespace elvarin::desktop::app
