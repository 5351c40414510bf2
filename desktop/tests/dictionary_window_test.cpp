// The Dictionary window: the application logic over a real engine with the lexical-database
// fixture and without a database, the window's bindings and callbacks, the geometry of its
// chips and tense blocks, and a screenshot of each tab in both palettes.
#include "desktop/app/app_state.h"
#include "desktop/tests/fake_analysis.h"
#include "desktop/app/dictionary_window.h"
#include "desktop/model/tests/temp_folder.h"
#include "desktop/tests/event_loop.h"
#include "desktop/tests/harness.h"
#include "dictionary/tests/fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <cmath>
#include <thread>

namespace elvarin::desktop::app {
namespace {

using ::testing::ElementsAre;
using testing::turn_until;

// Decodes the literal as UTF-8, the encoding of the accents, dashes and ellipses in the expected
// texts.
QString q(const char* text) { return QString::fromUtf8(text); }

// Entries added to the reader's fixture: a word with regional notes and a definition.
constexpr std::string_view kPatch = R"sql(
INSERT INTO entries(id, word, pos_title, gram_tags, ipa, variants, ex_chunk, freq) VALUES
  (60, 'char', 'Nom commun', 'masculin', 'ʃaʁ', 'chars d''assaut', NULL, 30);
UPDATE entries SET word_key = key(word) WHERE id = 60;
INSERT INTO senses VALUES (60, 1, 'Voiture tirée par des chevaux.', 'vieilli', 'transport');
)sql";

// The application state over a real engine (with the fixture database, or with none) and
// an analysis that does nothing, or `analysis` when given.
class DictionaryTest : public ::testing::Test {
 protected:
  // Creates the state but not yet a usable engine: the loader given to it blocks on the gate until
  // load_engine() opens it. A test can therefore act on the window while the dictionaries are
  // still loading, and choose the moment they arrive.
  void start(bool with_database, AnalysisFactory analysis = {}) {
    std::optional<std::filesystem::path> db;
    // Without a database the optional stays empty and the engine is created with no path, the case
    // the "introuvable" tests need.
    if (with_database) db = dictionary::testing::write_fixture(db_dir_, kPatch);
    StartOptions options;
    options.config_dir = config_.path();
    options.self_test = true;
    if (!analysis)
      analysis = [](std::shared_ptr<const core::Engine>) -> analysis::AnalyseFn {
        return desktop::testing::whole_text(
            [](std::string_view, const core::AnalysisOptions&, const std::atomic<bool>&) {
              // An optional that holds an empty list, so the analysis ends with a result that has
              // no diagnostics. This is distinct from returning an empty optional.
              return std::optional<std::vector<core::Diagnostic>>(std::vector<core::Diagnostic>{});
            });
      };
    cell_ = AppState::create(
        options,
        [this, db]() -> LoadResult {
          std::unique_lock lock(gate_mutex_);
          // The predicate covers both orders: a gate opened before the loader gets here lets it
          // pass at once, and a spurious wake-up sends it back to waiting. AppState::create() has
          // to return while the gate is closed, because the tests open it only afterwards.
          gate_.wait(lock, [this] { return released_; });
          core::EngineHooks hooks;
          hooks.data_places = core::DataPlaces{};  // nothing found but the fixture
          auto engine = core::Engine::create(core::EngineConfig{db, std::nullopt}, hooks);
          // A failure travels as the error text of the LoadResult, which load_engine() then sees
          // through engine_error().
          if (!engine) return std::unexpected(engine.error().message());
          return *engine;
        },
        std::move(analysis));
  }
  // Opens the gate and turns the event loop until the load has ended one way or the other. Waiting
  // for an error as well as for success makes a failed load show at the second assertion, instead
  // of using up the wait.
  void load_engine() {
    {
      // The flag is written under the mutex the loader holds while it tests the flag; otherwise
      // the notification could fall between its test and its wait and be lost.
      std::lock_guard lock(gate_mutex_);
      released_ = true;
    }
    gate_.notify_all();
    ASSERT_TRUE(turn_until([&] { return state().checking().engine_ready() || state().checking().engine_error(); }));
    ASSERT_TRUE(state().checking().engine_ready());
  }
  // A test may end with the gate still closed, so it is opened first and the loader is not left
  // waiting. The state is then dropped here and not by the fixture's destructor: the mutex and the
  // condition variable are declared after cell_, hence destroyed before it, and the loader uses
  // both.
  void TearDown() override {
    if (cell_ && !released_) load_engine();
    cell_.reset();
  }
  AppState& state() { return cell_->state(); }
  // Dereferences the pointer without a check, so a test calls open_dictionary() before its first
  // use.
  DictionaryWindow& dict() { return *state().lookups().dictionary_window(); }

  desktop::testing::TempFolder config_;
  dictionary::testing::TempDir db_dir_;
  std::shared_ptr<AppCell> cell_;
  // Guards released_ between the loader and load_engine().
  std::mutex gate_mutex_;
  std::condition_variable gate_;
  bool released_ = false;
};

// Flattens the rows of a group into one list, a note in parentheses after its word: "canasson"
// with the note "familier" gives "canasson (familier)". Where one row ends and the next begins is
// lost, so the layout of the rows is tested elsewhere.
QStringList words_of(const ui::RelGroup& group) {
  QStringList out;
  for (const auto& row : group.rows)
    for (const auto& word : row.words) out << word.word + (word.note.isEmpty() ? "" : " (" + word.note + ")");
  return out;
}

TEST_F(DictionaryTest, OpeningOnAWordFillsEveryTabFromTheDatabase) {
  start(true);
  load_engine();
  // The blanks around the word tell the two uses apart: the field keeps the text as given, while
  // the search and the completions work on the trimmed word.
  state().lookups().open_dictionary("  cheval ", 1);
  ASSERT_NE(state().lookups().dictionary_window(), nullptr);
  EXPECT_EQ(dict().query(), "  cheval ");  // the word as given
  EXPECT_EQ(dict().searched_word(), "cheval");
  EXPECT_EQ(dict().current_tab(), 1);
  EXPECT_TRUE(dict().engine_ready());
  EXPECT_EQ(dict().notice(), "");
  // The prefix is the whole word "cheval". "chevaux", also in the database, differs at its sixth
  // letter and is left out.
  EXPECT_EQ(dict().completions(), QStringList{"cheval"});

  ASSERT_EQ(dict().definition_rows().size(), 1);
  const ui::DefEntry& entry = dict().definition_rows()[0];
  EXPECT_EQ(entry.heading, "cheval");
  EXPECT_EQ(entry.grammar, "masculin");
  EXPECT_EQ(entry.pronunciation, q("\\ʃə.val\\"));
  EXPECT_EQ(entry.source, "Wiktionnaire — https://fr.wiktionary.org/wiki/cheval");
  ASSERT_EQ(entry.senses.size(), 2);
  EXPECT_EQ(entry.senses[0].number, 1);
  EXPECT_EQ(entry.senses[0].text, q("Grand mammifère ongulé."));
  EXPECT_EQ(entry.senses[0].label, "zoologie, mammalogie");
  EXPECT_EQ(entry.senses[0].examples, (QStringList{q("Le cheval galope. — Émile Zola"), q("Monter à cheval.")}));
  EXPECT_EQ(entry.senses[1].label, q("figuré"));

  QStringList titles;
  for (const auto& group : dict().synonym_rows())
    titles << group.title + " / " + group.source + ": " + words_of(group).join(", ");
  // Each string joins title, source and words, so one comparison covers the order of the groups
  // and their contents. "destrier" comes twice in the second group, once with its notes and once
  // without: the two are not merged.
  EXPECT_THAT(titles, ElementsAre(q("Sens général (nom commun) / Wiktionnaire: équidé, canasson (familier)"),
                                  q("Animal (nom commun) / Wiktionnaire: destrier (littéraire, vieilli), destrier"),
                                  q("Sens général (nom) / Thésaurus: équidé, monture"),
                                  q("Sens général (nom) / Thésaurus: ")));  // a group without words stays
  ASSERT_EQ(dict().antonym_rows().size(), 1);
  EXPECT_EQ(words_of(dict().antonym_rows()[0]), QStringList{q("âne")});
  EXPECT_TRUE(dict().regional_notes().isEmpty());
  EXPECT_FALSE(dict().has_conjugation());
  EXPECT_TRUE(dict().window().isVisible());
}

TEST_F(DictionaryTest, ConjugationAndRegionalNotesThenAWordThatIsNoVerb) {
  start(true);
  load_engine();
  // Opened without a word on tab 3, so that the look-ups below start from the conjugation tab and
  // the last check can show that they leave it alone.
  state().lookups().open_dictionary(std::nullopt, 3);
  state().lookups().dict_search("chanter");
  ASSERT_TRUE(dict().has_conjugation());
  EXPECT_EQ(dict().conj_infinitive(), "chanter");
  EXPECT_TRUE(dict().conj_group().startsWith(q("verbe du 1")));
  EXPECT_EQ(dict().conj_participles(),
            q("Participe présent : chantant   ·   Participe passé : chanté, chantés, chantée, chantées"));
  ASSERT_EQ(dict().conjugation_rows().size(), 4);
  const ui::ConjMood& indicative = dict().conjugation_rows()[0];
  EXPECT_EQ(indicative.name, "Indicatif");
  ASSERT_FALSE(indicative.rows.isEmpty());
  EXPECT_EQ(indicative.rows[0].left.name, q("Présent"));
  EXPECT_EQ(indicative.rows[0].left.forms.first(), "je chante");
  EXPECT_TRUE(indicative.rows[0].has_right);

  state().lookups().dict_search("char");
  EXPECT_FALSE(dict().regional_notes().isEmpty());
  // The flag alone says whether the conjugation belongs to the searched word. The infinitive and
  // the moods of "chanter" are still stored after the look-up of "char", so code that reads them
  // must test the flag first.
  EXPECT_FALSE(dict().has_conjugation());
  EXPECT_EQ(dict().conj_infinitive(), "chanter");  // kept, hidden
  EXPECT_EQ(dict().conjugation_rows().size(), 4);
  EXPECT_EQ(dict().current_tab(), 3);  // a look-up never changes the tab
}

TEST_F(DictionaryTest, CompletionsOfATrimmedPrefixMostFrequentFirst) {
  start(true);
  state().lookups().open_dictionary(std::nullopt, 0);
  state().lookups().dict_prefix("ch");  // before the engine: nothing happens
  EXPECT_TRUE(dict().completions().isEmpty());
  EXPECT_EQ(dict().notice(), q("Chargement des dictionnaires…"));
  EXPECT_FALSE(dict().engine_ready());
  EXPECT_FALSE(dict().has_lexicon());
  load_engine();
  EXPECT_TRUE(dict().engine_ready());
  EXPECT_TRUE(dict().has_lexicon());
  EXPECT_EQ(dict().notice(), "");
  state().lookups().dict_prefix(" ch ");
  // "char" comes from kPatch with a frequency of 30, which puts it between "chanter" and
  // "chevaux". The order is therefore neither alphabetical nor by length.
  EXPECT_EQ(dict().completions(), (QStringList{"cheval", "chanter", "char", "chevaux"}));
  state().lookups().dict_prefix("ETE");  // keys fold case and accents
  EXPECT_EQ(dict().completions(), QStringList{q("été")});
  // A prefix of blanks is empty once trimmed and clears the list; it does not match the whole
  // lexicon.
  state().lookups().dict_prefix("   ");
  EXPECT_TRUE(dict().completions().isEmpty());
  state().lookups().dict_prefix("xyz");
  EXPECT_TRUE(dict().completions().isEmpty());
}

// Builds its engine directly instead of through start(), which accepts only the kPatch entries.
// The loader has nothing to wait for and hands over the finished engine.
TEST_F(DictionaryTest, AtMostSixtyCompletions) {
  std::string patch = "INSERT INTO entries(id, word, pos_title, freq) VALUES ";
  // Word i is "mot" plus two digits and has frequency i, so the expected order can be computed:
  // mot69 first, mot00 last. The identifiers start at 100, which lets the update below pick out
  // exactly these rows.
  for (int i = 0; i < 70; ++i)
    patch += fmt::format("{}({}, 'mot{:02}', 'Nom commun', {})", i ? ", " : "", 100 + i, i, i);
  // The insertion leaves word_key out, so it is filled afterwards with the SQL function key(), as
  // kPatch does for its own entry.
  patch += "; UPDATE entries SET word_key = key(word) WHERE id >= 100;";
  StartOptions options;
  const auto db = dictionary::testing::write_fixture(db_dir_, patch);
  core::EngineHooks hooks;
  hooks.data_places = core::DataPlaces{};
  auto engine = core::Engine::create(core::EngineConfig{db, std::nullopt}, hooks);
  ASSERT_TRUE(engine);
  options.config_dir = config_.path();
  options.self_test = true;
  cell_ = AppState::create(
      options, [engine = *engine]() -> LoadResult { return engine; },
      [](std::shared_ptr<const core::Engine>) -> analysis::AnalyseFn {
        return desktop::testing::whole_text(
            [](std::string_view, const core::AnalysisOptions&, const std::atomic<bool>&) {
              return std::optional<std::vector<core::Diagnostic>>(std::vector<core::Diagnostic>{});
            });
      });
  // No loader waits on the gate in this test; the flag tells TearDown() that there is nothing to
  // release.
  released_ = true;
  ASSERT_TRUE(turn_until([&] { return state().checking().engine_ready(); }));
  state().lookups().open_dictionary("mot", 0);
  ASSERT_EQ(dict().completions().size(), 60);
  EXPECT_EQ(dict().completions().first(), "mot69");  // most frequent first
  // Sixty words from frequency 69 downwards end at 69 - 59 = 10. The ten rarest, mot00 to mot09,
  // are cut.
  EXPECT_EQ(dict().completions().last(), "mot10");
}

// Opened while the engine loads, the window keeps saying why there is no database once it
// has loaded (it used to clear the notice), and knows there will be no completion.
TEST_F(DictionaryTest, OpenedBeforeTheEngineWithoutDatabaseTheNoticeStays) {
  start(false);
  state().lookups().open_dictionary(std::nullopt, 0);
  EXPECT_EQ(dict().notice(), q("Chargement des dictionnaires…"));
  load_engine();
  // Readiness and the lexicon are two separate states: an engine without a database still counts
  // as ready, since it conjugates and corrects.
  EXPECT_TRUE(dict().engine_ready());
  EXPECT_FALSE(dict().has_lexicon());
  // Only the start is compared, because the engine's own status text follows it; the next test
  // checks the whole message.
  EXPECT_THAT(dict().notice().toStdString(), ::testing::StartsWith("Base lexicale introuvable : "));
}

TEST_F(DictionaryTest, WithoutDatabaseTheNoticeSaysWhyAndConjugationStillWorks) {
  start(false);
  load_engine();
  state().lookups().open_dictionary("chanter", 0);
  EXPECT_FALSE(dict().has_lexicon());
  // The status is read from the engine and not written out here, so that the comparison below
  // proves the notice quotes it unchanged between its fixed beginning and end.
  const std::string status = state().checking().engine()->dictionary_status();
  EXPECT_THAT(status, ::testing::HasSubstr("introuvable"));
  EXPECT_EQ(dict().notice().toStdString(),
            "Base lexicale introuvable : " + status +
                ". Les définitions, synonymes et antonymes ne sont pas disponibles (la conjugaison et la correction "
                "fonctionnent). Pour l'installer : scripts/<Windows|Linux|MacOS>/1-dictionnaire");
  // There is no connection for the window either, so definitions, synonyms and antonyms stay empty
  // while conjugation and regional notes, which need no database, still answer.
  EXPECT_EQ(state().lookups().ui_dictionary(), nullptr);
  EXPECT_TRUE(dict().completions().isEmpty());
  EXPECT_TRUE(dict().definition_rows().isEmpty());
  EXPECT_TRUE(dict().synonym_rows().isEmpty());
  EXPECT_TRUE(dict().antonym_rows().isEmpty());
  EXPECT_TRUE(dict().has_conjugation());
  state().lookups().dict_search("char");
  EXPECT_FALSE(dict().regional_notes().isEmpty());  // the regional lexicon is built in
}

TEST_F(DictionaryTest, LookUpsBeforeTheEngineEmptyTheTabsAndBlankOnesChangeNothing) {
  start(true);
  state().lookups().open_dictionary(std::nullopt, 2);
  state().lookups().dict_search("  chat ");
  // The word is trimmed and recorded even though no engine can answer yet; only the results stay
  // empty.
  EXPECT_EQ(dict().searched_word(), "chat");
  EXPECT_FALSE(dict().has_conjugation());
  EXPECT_TRUE(dict().definition_rows().isEmpty());
  load_engine();
  state().lookups().dict_search("cheval");
  ASSERT_FALSE(dict().definition_rows().isEmpty());
  state().lookups().dict_search("   ");
  // A blank search is not quite without effect: it clears the searched word, but leaves the rows
  // of "cheval" in place.
  EXPECT_EQ(dict().searched_word(), "");
  EXPECT_FALSE(dict().definition_rows().isEmpty());  // the previous results stay
  EXPECT_FALSE(dict().synonym_rows().isEmpty());

  // Opening again without a word keeps the results and changes only the tab and the state.
  state().lookups().dict_search("cheval");
  // dict_search() does not write the search field, so the text is set here to show that reopening
  // without a word preserves it.
  dict().set_query("cheval");
  state().lookups().open_dictionary(std::nullopt, 0);
  EXPECT_EQ(dict().current_tab(), 0);
  EXPECT_EQ(dict().query(), "cheval");
  EXPECT_EQ(dict().searched_word(), "cheval");
  EXPECT_EQ(dict().completions(), QStringList{});  // never asked
}

TEST_F(DictionaryTest, TheWindowsCallbacksReachTheState) {
  start(true);
  load_engine();
  state().lookups().open_dictionary(std::nullopt, 2);
  // The signals are emitted by hand, without keyboard or mouse, so what is tested is the
  // application's connection to them and not the controls that normally raise them.
  emit dict().query_edited("av");
  EXPECT_EQ(dict().completions(), (QStringList{"avoir", "avion"}));
  emit dict().search(" avion");
  EXPECT_EQ(dict().searched_word(), "avion");
  emit dict().tab_changed(1);  // answered by nothing
  EXPECT_EQ(dict().searched_word(), "avion");
  // The signal only reports a change. Emitting it with 1 does not move the window, which still has
  // the tab 2 it was opened on.
  EXPECT_EQ(dict().current_tab(), 2);
}

// The UI's completions and look-ups use a connection of their own: an analysis worker that
// keeps the engine's connection (and its lock) busy the whole time shares nothing with them.
TEST_F(DictionaryTest, TheUiHasItsOwnReadOnlyConnection) {
  // Shared with the worker, which may outlive this body until the state is dropped.
  auto stop = std::make_shared<std::atomic<bool>>(false);
  // Counts the worker's look-ups. It is shared for the same reason as the stop flag, and atomic
  // because the worker writes it while the test reads it.
  auto worker_queries = std::make_shared<std::atomic<int>>(0);
  start(true, [stop, worker_queries](std::shared_ptr<const core::Engine> engine) -> analysis::AnalyseFn {
    return desktop::testing::whole_text(
        [stop, worker_queries, engine](std::string_view, const core::AnalysisOptions&, const std::atomic<bool>&) {
          // Queries the engine's own dictionary without a pause until told to stop. The loop
          // ignores the cancellation flag it is given, so the stop flag is its only way out.
          while (!*stop) {
            engine->dictionary()->lookup("cheval");
            ++*worker_queries;
          }
          return std::optional<std::vector<core::Diagnostic>>(std::vector<core::Diagnostic>{});
        });
  });
  // Sets the flag however the body is left, including by a failed assertion. Locals are destroyed
  // before TearDown() runs, so the worker has been told to stop by the time the state is dropped;
  // otherwise its loop would never end.
  struct StopAtEnd {
    std::shared_ptr<std::atomic<bool>> stop;
    ~StopAtEnd() { *stop = true; }
  } stop_at_end{stop};
  load_engine();
  const dictionary::Dictionary* ui = state().lookups().ui_dictionary();
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(state().checking().engine()->dictionary(), nullptr);
  // Two distinct objects on the same file: the pointers differ and the paths agree.
  EXPECT_NE(ui, state().checking().engine()->dictionary());
  EXPECT_EQ(ui->path(), state().checking().engine()->dictionary()->path());
  state().edit("Un cheval.");
  state().checking().analyze_now();
  // Waits until the worker is certainly querying. Without this the loop below could finish before
  // the analysis had begun and would prove nothing about sharing.
  ASSERT_TRUE(turn_until([&] { return *worker_queries > 10; }));
  state().lookups().open_dictionary(std::nullopt, 0);
  // Alternates two prefixes with different answers, so a list left over from the previous round
  // fails the comparison: even rounds ask "av", odd rounds "che".
  for (int i = 0; i < 200; ++i) {
    state().lookups().dict_prefix(i % 2 ? "che" : "av");
    ASSERT_EQ(dict().completions(), i % 2 ? QStringList({"cheval", "chevaux"}) : QStringList({"avoir", "avion"}));
  }
  state().lookups().dict_search("cheval");
  EXPECT_EQ(dict().definition_rows().size(), 1);
  EXPECT_GT(*worker_queries, 10);
}

// ---- The window alone, driven through its bridge ----

// Every item of the window tree with this objectName, in tree order.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& out) {
  // An item comes before its descendants, and siblings keep the order of childItems(). The tests
  // rely on this when they index a list, as in "the third chip". Hidden items are collected too,
  // so an index still matches its entry when some parts are not shown.
  if (root->objectName() == name) out.append(root);
  for (QQuickItem* child : root->childItems()) collect(child, name, out);
}
QList<QQuickItem*> all_items(DictionaryWindow& dict, const char* name) {
  QList<QQuickItem*> out;
  collect(dict.window().contentItem(), QString::fromUtf8(name), out);
  return out;
}
// The item's rectangle in scene coordinates, which makes items with different parents comparable
// and gives the position a mouse event needs.
QRectF window_rect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }
// A missing item yields a marker text, so a comparison fails with a readable message instead of
// dereferencing null.
QString text_of(const QQuickItem* item) { return item ? item->property("text").toString() : QString("<absent>"); }

// The window without an application behind it: tests set its properties directly and watch its
// signals with spies. Nothing answers a search here, so what changes after a click is the window's
// own doing.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto created = DictionaryWindow::create();
    ASSERT_TRUE(created) << created.error().toStdString();
    dict_ = std::move(*created);
    dict_->window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dict_->window()));
    // Parks the pointer in the bottom right corner, away from the rows and chips, whose colours
    // change under it.
    QTest::mouseMove(&dict_->window(), QPoint(dict_->window().width() - 1, dict_->window().height() - 1));
  }
  DictionaryWindow& dict() { return *dict_; }
  QQuickItem* item(const char* name) { return dict_->item(QString::fromUtf8(name)); }
  // Events, polish and one frame: layouts and list views are up to date afterwards.
  void settle() {
    QCoreApplication::processEvents();
    dict_->window().grabWindow();
  }
  // Sends a real click to the centre of the item as laid out now, so call settle() first if
  // properties have changed.
  void click(const QQuickItem* target) {
    QTest::mouseClick(&dict_->window(), Qt::LeftButton, {}, window_rect(target).center().toPoint());
  }

  std::unique_ptr<DictionaryWindow> dict_;
};

TEST_F(WindowTest, FreshWindowAndItsStatusTexts) {
  EXPECT_EQ(dict().window().title(), q("Dictionnaire — Elvarin"));
  EXPECT_EQ(dict().window().minimumSize(), QSize(560, 400));
  EXPECT_EQ(text_of(item("heading")), "Dictionnaire");
  EXPECT_NE(item("intro_text"), nullptr);
  // item() gives null for a part that is not in the tree. The optional boxes are created and
  // removed rather than hidden, which is why these tests look for null and not for visibility.
  EXPECT_EQ(item("no_data_text"), nullptr);
  EXPECT_EQ(item("notice_box"), nullptr);
  EXPECT_EQ(item("regional_box"), nullptr);
  EXPECT_TRUE(item("tab_0")->property("selected").toBool());
  // The hint follows a fixed priority, traced step by step below: engine not ready, then nothing
  // typed, then no lexicon, then no match. Each setter removes one reason and uncovers the next.
  EXPECT_EQ(text_of(item("completion_hint")), q("Chargement des dictionnaires…"));
  dict().set_engine_ready(true);
  EXPECT_EQ(text_of(item("completion_hint")), q("Saisissez le début d'un mot."));
  // Once a word is typed the hint says why no completion comes.
  dict().set_query(q(" maison "));
  EXPECT_EQ(text_of(item("completion_hint")), q("Complétion indisponible sans la base lexicale."));
  dict().set_has_lexicon(true);
  EXPECT_EQ(text_of(item("completion_hint")), q("Aucun mot ne commence par « maison »."));
  // Two blanks count as nothing typed, so the invitation returns although the lexicon is present.
  dict().set_query(q("  "));
  EXPECT_EQ(text_of(item("completion_hint")), q("Saisissez le début d'un mot."));

  dict().set_notice("Chargement des dictionnaires…");
  settle();
  QQuickItem* notice = item("notice_box");
  ASSERT_NE(notice, nullptr);
  const QRectF search_row = window_rect(item("search_row"));
  // The notice is inserted between the search row and the content with 10 px on either side,
  // pushing the content down. Its height follows its text, with 12 px added.
  EXPECT_DOUBLE_EQ(window_rect(notice).top(), search_row.bottom() + 10);
  EXPECT_DOUBLE_EQ(window_rect(item("content_row")).top(), window_rect(notice).bottom() + 10);
  EXPECT_DOUBLE_EQ(notice->width(), dict().window().width() - 28);
  EXPECT_DOUBLE_EQ(notice->height(), item("notice_text")->height() + 12);
  dict().set_notice("");
  settle();
  EXPECT_EQ(item("notice_box"), nullptr);

  dict().set_searched_word(q("été"));
  dict().set_current_tab(3);
  EXPECT_EQ(text_of(item("heading")), q("été"));
  EXPECT_EQ(item("intro_text"), nullptr);
  EXPECT_EQ(text_of(item("no_data_text")), q("Aucune donnée disponible dans les ressources pour « été »."));
  // The tabs are numbered 0 to 3. With 4, no tab is selected and no text about missing data
  // appears.
  dict().set_current_tab(4);
  EXPECT_EQ(item("no_data_text"), nullptr);
  for (int tab = 0; tab < 4; ++tab)
    EXPECT_FALSE(item(fmt::format("tab_{}", tab).c_str())->property("selected").toBool());
}

TEST_F(WindowTest, TypingReportsEveryEditAndEnterOrTheButtonSearch) {
  QSignalSpy edited(&dict(), &DictionaryWindow::query_edited);
  QSignalSpy searched(&dict(), &DictionaryWindow::search);
  click(item("search_field"));
  QTest::keyClick(&dict().window(), 'c');
  QTest::keyClick(&dict().window(), 'h');
  // One signal for each key, carrying the whole text so far and not just the new letter.
  ASSERT_EQ(edited.size(), 2);
  EXPECT_EQ(edited[0][0].toString(), "c");
  EXPECT_EQ(edited[1][0].toString(), "ch");
  EXPECT_EQ(dict().query(), "ch");
  QTest::keyClick(&dict().window(), Qt::Key_Return);
  click(item("search_button"));
  ASSERT_EQ(searched.size(), 2);
  EXPECT_EQ(searched[0][0].toString(), "ch");
  EXPECT_EQ(searched[1][0].toString(), "ch");

  dict().set_query(" chat ");  // the application's write: shown, not reported
  EXPECT_EQ(text_of(item("search_field")), " chat ");
  EXPECT_EQ(edited.size(), 2);
  click(item("search_button"));
  // The window reports the text with its blanks; trimming is left to the application's look-up.
  EXPECT_EQ(searched.last()[0].toString(), " chat ");
}

TEST_F(WindowTest, ACompletionRowSearchesItsWordAndTheSearchedOneIsTinted) {
  QSignalSpy edited(&dict(), &DictionaryWindow::query_edited);
  QSignalSpy searched(&dict(), &DictionaryWindow::search);
  dict().set_completions({"maison", "maisonnette"});
  settle();
  EXPECT_EQ(item("completion_hint"), nullptr);
  QQuickItem* second = item("completion_1");
  ASSERT_NE(second, nullptr);
  // The second row starts at 28 px, so rows follow one another at that step.
  EXPECT_DOUBLE_EQ(second->y(), 28);
  EXPECT_DOUBLE_EQ(second->width(), 190);
  click(second);
  EXPECT_EQ(dict().query(), "maisonnette");
  ASSERT_EQ(searched.size(), 1);
  EXPECT_EQ(searched[0][0].toString(), "maisonnette");
  // The click wrote the word into the field, yet that is not reported as an edit: only the search
  // goes out.
  EXPECT_EQ(edited.size(), 0);
  dict().set_searched_word("maisonnette");
  // Takes the pointer off the clicked row, so that the tint read below can come only from the
  // searched word.
  QTest::mouseMove(&dict().window(), QPoint(dict().window().width() - 1, dict().window().height() - 1));
  settle();
  EXPECT_EQ(second->property("color").value<QColor>(), QColor("#fff1e3"));
  EXPECT_EQ(item("completion_0")->property("color").value<QColor>(), QColor(Qt::transparent));
}

// Builds a group from its rows of words, with a fixed source; an empty list gives a group that has
// only a title and a source line.
ui::RelGroup group(QString title, QList<QList<ui::RelWord>> rows) {
  ui::RelGroup g{std::move(title), "Wiktionnaire", {}};
  for (auto& words : rows) g.rows.append(ui::RelRow{std::move(words)});
  return g;
}

TEST_F(WindowTest, ChipsKeepTheirWidthsAndGapsAndAClickSearchesTheWord) {
  QSignalSpy searched(&dict(), &DictionaryWindow::search);
  dict().set_searched_word("mot");
  dict().set_antonyms({group("Sens général (nom)", {{{"aaaaa", ""}, {"bbbbb", ""}}, {{"ccccc", "familier"}}}),
                       group("Autre (nom)", {})});
  dict().set_current_tab(2);
  settle();
  const auto chips = all_items(dict(), "chip");
  ASSERT_EQ(chips.size(), 3);
  for (QQuickItem* chip : chips) {
    QQuickItem* label = chip->childItems().at(0);
    EXPECT_DOUBLE_EQ(chip->height(), 28);
    // The label's natural width is rounded up to a whole pixel before the padding: a label of 40.2
    // px gives 41 + 18 = 59. The rounding can put the label slightly off centre, hence the
    // tolerance of 1 px in the next check.
    EXPECT_DOUBLE_EQ(chip->width(), std::ceil(label->implicitWidth()) + 18);
    EXPECT_NEAR(label->x() + label->width() / 2, chip->width() / 2, 1.0);
    EXPECT_DOUBLE_EQ(chip->property("radius").toDouble(), 14);
  }
  EXPECT_DOUBLE_EQ(chips[0]->x(), 0);
  EXPECT_DOUBLE_EQ(chips[1]->x(), chips[0]->width() + 6);
  EXPECT_EQ(text_of(chips[2]->childItems().at(0)), q("ccccc  · familier"));
  EXPECT_EQ(chips[2]->property("shown_text").toString(), q("ccccc  · familier"));

  const auto groups = all_items(dict(), "rel_group");
  ASSERT_EQ(groups.size(), 2);
  const auto rows = all_items(dict(), "rel_row");
  // These lists run over both groups. Index 1 of the titles and sources is the second group,
  // whereas both rows belong to the first, as the second has none.
  const auto titles = all_items(dict(), "rel_title");
  const auto sources = all_items(dict(), "rel_source");
  ASSERT_EQ(rows.size(), 2);
  EXPECT_DOUBLE_EQ(rows[0]->height(), 28);
  // For a title of height t, the first row is at t + 6, the second at t + 40 and the source line
  // at t + 74: each row takes 28 px and is followed by a gap of 6.
  EXPECT_DOUBLE_EQ(rows[0]->y(), titles[0]->height() + 6);
  EXPECT_DOUBLE_EQ(rows[1]->y(), rows[0]->y() + 28 + 6);
  EXPECT_DOUBLE_EQ(sources[0]->y(), rows[1]->y() + 28 + 6);
  EXPECT_EQ(text_of(sources[0]), "Source : Wiktionnaire");
  // A group without rows: its title, 6 px, its source line; groups 12 px apart.
  EXPECT_DOUBLE_EQ(groups[1]->y(), groups[0]->y() + groups[0]->height() + 12);
  EXPECT_DOUBLE_EQ(sources[1]->y(), titles[1]->height() + 6);
  EXPECT_DOUBLE_EQ(groups[0]->width(), item("result_area")->width() - 12);

  // Hovered: the accent border and the tinted fill.
  QTest::mouseMove(&dict().window(), window_rect(chips[2]).center().toPoint());
  settle();
  EXPECT_EQ(chips[2]->property("color").value<QColor>(), QColor("#fff1e3"));
  click(chips[2]);
  ASSERT_EQ(searched.size(), 1);
  EXPECT_EQ(searched[0][0].toString(), "ccccc");  // the word alone, never its note
  EXPECT_EQ(dict().query(), "ccccc");
  // Neither the click nor its search moves the window to another tab.
  EXPECT_EQ(dict().current_tab(), 2);
}

// Repeats one form the given number of times: the number sets the height of the block, and the
// length of the form its width.
ui::ConjTense tense(QString name, int forms, QString form = "je chante") {
  ui::ConjTense t{std::move(name), {}};
  for (int i = 0; i < forms; ++i) t.forms << form;
  return t;
}

TEST_F(WindowTest, TenseBlocksTakeTheirSharesAndSpreadTheirLines) {
  dict().set_searched_word("chanter");
  dict().set_has_conjugation(true);
  dict().set_conj_infinitive("chanter");
  // Three rows for three cases: two blocks of unequal height, a left block alone, and a left block
  // whose single form of 120 letters is too wide for its share. The second mood has no rows.
  dict().set_conjugation({ui::ConjMood{"Indicatif",
                                       {ui::ConjRow{tense("Présent", 6), tense("Passé composé", 3), true},
                                        ui::ConjRow{tense("Futur", 1), {}, false},
                                        ui::ConjRow{tense("Long", 1, QString(120, 'm')), tense("Court", 1), true}}},
                          ui::ConjMood{"Impératif", {}}});
  dict().set_current_tab(3);
  settle();
  const auto rows = all_items(dict(), "conj_row");
  const auto lefts = all_items(dict(), "tense_left");
  const auto rights = all_items(dict(), "tense_right");
  ASSERT_EQ(rows.size(), 3);
  ASSERT_EQ(lefts.size(), 3);
  ASSERT_EQ(rights.size(), 2);
  const double w = rows[0]->width();
  EXPECT_DOUBLE_EQ(w, item("result_area")->width() - 12);
  // Two blocks: 45 % of the row less 8 px of padding and the 24 px gap, each.
  EXPECT_DOUBLE_EQ(lefts[0]->x(), 8);
  // With a row of 632 px the share is 0.45 * (632 - 32) = 270 px, and the right block starts at 8
  // + 270 + 24 = 302 px.
  EXPECT_DOUBLE_EQ(lefts[0]->width(), 0.45 * (w - 32));
  EXPECT_DOUBLE_EQ(window_rect(rights[0]).left() - window_rect(rows[0]).left(), 8 + 0.45 * (w - 32) + 24);
  EXPECT_DOUBLE_EQ(rights[0]->width(), 0.45 * (w - 32));
  // The left block alone: 45 % of the row less the padding.
  EXPECT_DOUBLE_EQ(lefts[1]->width(), 0.45 * (w - 8));
  // A form wider than its share widens its block and pushes the right one.
  const double natural = lefts[2]->property("natural_width").toDouble();
  // Checked first because the two expectations after it test the widening only if the form really
  // exceeds its share.
  EXPECT_GT(natural, 0.45 * (w - 32));
  EXPECT_DOUBLE_EQ(lefts[2]->width(), natural);
  // The second row has no right block, so the right block of the third row is the second in the
  // list, at index 1.
  EXPECT_DOUBLE_EQ(window_rect(rights[2 - 1]).left() - window_rect(rows[2]).left(), 8 + natural + 24);

  // The row is as tall as the six-form block; the three-form block spreads its lines evenly.
  const double line = lefts[0]->property("line_height").toDouble();
  // Seven lines, the tense name and six forms, with six gaps of 2 px between them.
  EXPECT_DOUBLE_EQ(rows[0]->height(), 7 * line + 12);
  EXPECT_DOUBLE_EQ(lefts[0]->height(), rows[0]->height());
  EXPECT_DOUBLE_EQ(rights[0]->height(), rows[0]->height());
  QList<QQuickItem*> right_forms;
  collect(rights[0], "tense_form", right_forms);
  ASSERT_EQ(right_forms.size(), 3);
  // The shorter block needs 4 lines and 3 gaps of 2 px; what remains of the row's height is
  // divided among its 4 lines. With lines of 16 px the row is 124 px and the block needs 70, so
  // each line gains 54 / 4 = 13.5 and the step is 13.5 + 16 + 2 = 31.5 px.
  const double step = (rows[0]->height() - (4 * line + 6)) / 4 + line + 2;
  EXPECT_DOUBLE_EQ(right_forms[0]->y(), step);
  EXPECT_DOUBLE_EQ(right_forms[1]->y(), 2 * step);
  EXPECT_DOUBLE_EQ(right_forms[2]->y(), 3 * step);
  QList<QQuickItem*> left_forms;
  collect(lefts[0], "tense_form", left_forms);
  ASSERT_EQ(left_forms.size(), 6);
  EXPECT_DOUBLE_EQ(left_forms[1]->y() - left_forms[0]->y(), line + 2);  // at its own height: no spread

  // Rows 8 px apart below the 30 px band; a mood without rows is its band alone.
  const auto bands = all_items(dict(), "mood_band");
  ASSERT_EQ(bands.size(), 2);
  EXPECT_DOUBLE_EQ(bands[0]->height(), 30);
  EXPECT_DOUBLE_EQ(window_rect(rows[0]).top(), window_rect(bands[0]).bottom() + 8);
  EXPECT_DOUBLE_EQ(window_rect(rows[1]).top(), window_rect(rows[0]).bottom() + 8);
  const auto sections = all_items(dict(), "mood_section");
  EXPECT_DOUBLE_EQ(sections[1]->height(), 30);
  EXPECT_DOUBLE_EQ(sections[1]->y(), sections[0]->y() + sections[0]->height() + 10);

  // The moods are still set; the flag alone removes the page and brings back the text about
  // missing data.
  dict().set_has_conjugation(false);
  settle();
  EXPECT_EQ(item("conjugation_page"), nullptr);
  EXPECT_NE(item("no_data_text"), nullptr);
}

TEST_F(WindowTest, SenseRowsAndEntryBlocks) {
  dict().set_searched_word("mot");
  ui::DefEntry first{"mot", "nom commun", "", "", "", "", {}};
  // A short sense and a long one. The long text is made by turning each run of ten letters into
  // short words, because the spaces give the line somewhere to wrap. The number 12 checks that two
  // digits do not shift the text column.
  first.senses = {
      ui::DefSense{1, "", "Court.", {}},
      ui::DefSense{
          12, "figuré", QString(400, 'x').replace(QRegularExpression("x{10}"), "mmmmm mmmm "), {"Un exemple."}}};
  ui::DefEntry second{"mots", "", "", q("\\mo\\"), "maux", "", {}};
  dict().set_definitions({first, second});
  settle();
  const auto blocks = all_items(dict(), "entry_block");
  ASSERT_EQ(blocks.size(), 2);
  EXPECT_DOUBLE_EQ(blocks[1]->y(), blocks[0]->y() + blocks[0]->height() + 14);
  const auto columns = all_items(dict(), "sense_column");
  ASSERT_EQ(columns.size(), 2);
  EXPECT_DOUBLE_EQ(columns[0]->x(), 34);  // 6 px in, a 22 px number column, 6 px apart
  EXPECT_DOUBLE_EQ(columns[1]->x(), 34);  // "12." is narrower than 22 px too
  const auto texts = all_items(dict(), "sense_text");
  EXPECT_GT(texts[1]->height(), 2 * texts[0]->height());  // the long definition wraps
  EXPECT_EQ(text_of(all_items(dict(), "sense_label")[1]), q("(figuré)"));
  // A sense without a label keeps a hidden item, so labels and senses share the same indices.
  EXPECT_FALSE(all_items(dict(), "sense_label")[0]->isVisible());
  EXPECT_EQ(text_of(all_items(dict(), "sense_example")[0]), q("« Un exemple. »"));
  // Empty title and tags: the grammatical text stays empty, 16 px between the headword and
  // the pronunciation.
  const auto headwords = all_items(dict(), "headword");
  const auto pronunciations = all_items(dict(), "entry_pronunciation");
  EXPECT_DOUBLE_EQ(pronunciations[1]->x(), headwords[1]->width() + 16);
  EXPECT_FALSE(pronunciations[0]->isVisible());
  EXPECT_EQ(text_of(all_items(dict(), "entry_variants")[1]), "Variantes : maux");
  // The prefix is present even when the source is empty.
  EXPECT_EQ(text_of(all_items(dict(), "entry_source")[0]), "Source : ");
}

TEST_F(WindowTest, RegionalNotesAloneFillTheDefinitionsTab) {
  dict().set_searched_word("char");
  // The second note repeats a ten-character piece 30 times, giving 300 characters with spaces to
  // wrap at.
  dict().set_regional_notes({"courte", QString(300, 'x').replace(QRegularExpression("x{10}"), "mot mots  ")});
  settle();
  QQuickItem* box = item("regional_box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(item("no_data_text"), nullptr);  // the notes are the tab's content
  const auto notes = all_items(dict(), "regional_note");
  ASSERT_EQ(notes.size(), 2);
  EXPECT_EQ(text_of(notes[0]), q("• courte"));
  const double title = item("regional_title")->height();
  EXPECT_GT(notes[1]->height(), 2 * notes[0]->height());  // the long note wraps
  // The box is 20 px plus its title and notes, with 4 px more for each of the two notes. A title
  // of 18 px and notes of 16 and 64 px would give 20 + 18 + 80 + 8 = 126.
  EXPECT_DOUBLE_EQ(box->height(), 20 + title + notes[0]->height() + notes[1]->height() + 2 * 4);
  EXPECT_DOUBLE_EQ(box->width(), item("result_area")->width() - 12);
  // The notes belong to tab 0 only. The synonyms tab has nothing to show for this word, so it says
  // so although the notes are still set.
  dict().set_current_tab(1);
  settle();
  EXPECT_EQ(item("regional_box"), nullptr);
  EXPECT_NE(item("no_data_text"), nullptr);
}

TEST_F(WindowTest, ThemeFollowsTheDesktopOnlyInAutomatic) {
  // Renders a new frame at each call, so the pixel reflects the properties set just before. The
  // point near the corner shows the window's background.
  const auto background = [&] { return desktop::testing::pixel_at(dict().window().grabWindow(), {4, 4}); };
  EXPECT_EQ(background(), QColor("#f7f7f5"));
  dict().set_system_dark(true);  // theme 0: the desktop's preference
  EXPECT_EQ(background(), QColor("#1e1f22"));
  dict().set_theme(1);
  EXPECT_EQ(background(), QColor("#f7f7f5"));
  dict().set_theme(2);
  // The desktop turns light while the theme is 2: the dark background checked next can come only
  // from the explicit choice.
  dict().set_system_dark(false);
  EXPECT_EQ(background(), QColor("#1e1f22"));
  dict().set_theme(3);  // unknown: light
  EXPECT_EQ(background(), QColor("#f7f7f5"));
}

TEST_F(WindowTest, AccessibleActionsOfARowAndAChip) {
  QSignalSpy searched(&dict(), &DictionaryWindow::search);
  dict().set_query("mai");
  dict().set_completions({"maison"});
  dict().set_searched_word("maison");
  // The note is a single blank, which is not an empty string, so the separator is still added
  // after the word.
  dict().set_synonyms({group("Sens général (nom)", {{{"logis", " "}}})});
  dict().set_current_tab(1);
  settle();
  // Triggers the accessible action instead of a click, and the two differ for a row: a click also
  // writes the word into the field, the action does not. For a chip both write it.
  desktop::testing::Scene::press_action(item("completion_0"));
  ASSERT_EQ(searched.size(), 1);
  EXPECT_EQ(searched[0][0].toString(), "maison");
  EXPECT_EQ(dict().query(), "mai");  // the row's action leaves the field as typed
  QQuickItem* chip = item("chip");
  EXPECT_EQ(chip->property("shown_text").toString(), q("logis  ·  "));  // a note of one space is a note
  desktop::testing::Scene::press_action(chip);
  ASSERT_EQ(searched.size(), 2);
  EXPECT_EQ(searched[1][0].toString(), "logis");
  EXPECT_EQ(dict().query(), "logis");
}

// ---- Screenshots of every tab, light and dark, filled by the application ----

TEST_F(DictionaryTest, ScreenshotOfEachTabInBothPalettes) {
  start(true);
  load_engine();
  // One word for each tab, chosen because the fixture has something to show there: regional notes
  // for "char", relations for "cheval", a full conjugation for "chanter".
  struct Shot {
    const char* word;
    int tab;
    const char* name;
  } shots[] = {{"char", 0, "definitions"},
               {"cheval", 1, "synonymes"},
               {"cheval", 2, "antonymes"},
               {"chanter", 3, "conjugaison"}};
  for (const bool dark : {false, true}) {
    state().preferences().settings().theme = dark ? ThemeChoice::Dark : ThemeChoice::Light;
    for (const Shot& shot : shots) {
      state().lookups().open_dictionary(shot.word, shot.tab);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dict().window()));
      // Changing the setting above does not repaint the window by itself; the palette is applied
      // here, once the window is open and exposed.
      state().preferences().apply_theme();
      QTest::mouseMove(&dict().window(), QPoint(dict().window().width() - 1, dict().window().height() - 1));
      QCoreApplication::processEvents();
      const QImage image = dict().window().grabWindow();
      ASSERT_FALSE(image.isNull());
      // Confirms that the palette has taken effect before the image is saved under its name, such
      // as dictionnaire-synonymes-sombre.png.
      EXPECT_EQ(desktop::testing::pixel_at(image, {4, 4}), QColor(dark ? "#1e1f22" : "#f7f7f5")) << shot.name;
      desktop::testing::save_png(image, QString("dictionnaire-%1-%2.png").arg(shot.name, dark ? "sombre" : "claire"));
    }
  }
  state().lookups().dict_search("char");
  // The last screenshot left the window on the conjugation tab and a look-up does not change tabs,
  // so the definitions tab, where the regional box lives, is selected by hand.
  dict().set_current_tab(0);
  QCoreApplication::processEvents();
  ASSERT_NE(dict().item("regional_box"), nullptr);
  EXPECT_EQ(text_of(dict().item("regional_title")), q("Particularités régionales"));
}

}  // namespace
}  // namespace elvarin::desktop::app
