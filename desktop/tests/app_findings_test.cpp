// The findings pipeline through the application state, with the real engine loaded and an
// analysis that finds given words: settings.json and the personal word list on disk, the
// user's actions on findings, and what the status bar says.
#include "common/tests/special_files.h"
#include "desktop/app/app_state.h"
#include "desktop/tests/fake_analysis.h"
#include "desktop/model/tests/temp_folder.h"
#include "desktop/tests/event_loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace elvarin::desktop::app {
namespace {

using desktop::testing::file_text;
using desktop::testing::TempFolder;
using desktop::testing::turn_until;
using desktop::testing::write_file;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// A word the stand-in analysis flags wherever it occurs.
struct Flagged {
  std::string word;
  std::string rule;
  core::Category category;
  std::vector<std::string> suggestions;
};

const std::vector<Flagged> kFlagged{
    {"Kebec", "spell", core::Category::Spelling, {"Québec"}},
    {"chat", "gn_nombre", core::Category::Grammar, {"chats", "chattes"}},
    {"char", "qc_char", core::Category::Regional, {"voiture"}},
};

std::vector<core::Diagnostic> flag(std::string_view text) {
  std::vector<core::Diagnostic> out;
  for (const Flagged& f : kFlagged) {
    for (auto at = text.find(f.word); at != std::string_view::npos; at = text.find(f.word, at + 1)) {
      core::Diagnostic d;
      d.start = at;
      d.end = at + f.word.size();
      d.category = f.category;
      d.rule_id = f.rule;
      d.text = f.word;
      d.message = "Message de " + f.rule + ".";
      d.suggestions = f.suggestions;
      out.push_back(d);
    }
  }
  return out;
}

class AppFindingsTest : public ::testing::Test {
 protected:
  void start(const std::filesystem::path& folder, bool engine = true) {
    StartOptions options;
    options.config_dir = folder;
    cell_ = AppState::create(options, engine_loader(folder), [](std::shared_ptr<const core::Engine>) {
      return desktop::testing::whole_text([](std::string_view text, const core::AnalysisOptions&,
                                             const std::atomic<bool>&) { return std::optional(flag(text)); });
    });
    ASSERT_TRUE(turn_until([&] { return state().checking().engine_ready() || state().checking().engine_error(); }));
    ASSERT_EQ(state().checking().engine_ready(), engine) << state().checking().engine_error().value_or("");
  }
  void analyse(std::string text) {
    state().edit(std::move(text));
    state().checking().fire_debounce();
    ASSERT_TRUE(turn_until([&] { return state().checking().analysis_status() == "À jour"; }));
  }
  AppState& state() { return cell_->state(); }
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    for (const auto& e : state().corrections().findings().entries())
      out.push_back(e.diag.text + "@" + std::to_string(e.diag.start));
    return out;
  }
  std::uint64_t key_of(std::size_t index) { return state().corrections().findings().entries().at(index).key; }
  // The editor's underlines as text@start/stroke.
  std::vector<std::string> underlined() {
    std::vector<std::string> out;
    const editor::Editor& ed = state().editor();
    for (const editor::Underline& u : ed.underlines())
      out.push_back(ed.text().substr(u.start, u.end - u.start) + "@" + std::to_string(u.start) + "/" +
                    std::to_string(static_cast<int>(u.stroke)));
    return out;
  }
  void type(std::string_view ascii) {
    for (char c : ascii) state().surface().on_key({QString(QChar(c)), 0, {}});
  }
  void press(int key, int times = 1) {
    for (int i = 0; i < times; ++i) state().surface().on_key({QString(), key, {}});
  }

  TempFolder tmp_;
  std::shared_ptr<AppCell> cell_;
};

TEST_F(AppFindingsTest, IgnoredEverywhereIsSavedAndSurvivesARestart) {
  start(tmp_.path());
  analyse("Le Kebec et son chat. Kebec encore.");
  ASSERT_EQ(shown(), (std::vector<std::string>{"Kebec@3", "chat@16", "Kebec@22"}));
  state().corrections().ignore_all(key_of(0));
  EXPECT_EQ(shown(), std::vector<std::string>{"chat@16"});
  // The next finding is selected, and its description replaces the message.
  EXPECT_EQ(state().status_message(), "Grammaire (erreur) : Message de gn_nombre. — Suggestion : chats");
  EXPECT_THAT(file_text(tmp_.path() / "settings.json"),
              HasSubstr("\"rule_id\": \"spell\",\n      \"text\": \"Kebec\""));
  cell_.reset();

  start(tmp_.path());
  analyse("Kebec, toujours Kebec.");
  EXPECT_TRUE(shown().empty());
}

TEST_F(AppFindingsTest, PreferenceSwitchesAreSavedAndSurviveARestart) {
  start(tmp_.path());
  state().preferences().toggle_wrap();
  state().preferences().toggle_panel();
  state().preferences().toggle_realtime();
  state().preferences().choose_theme(2);
  const std::string saved = file_text(tmp_.path() / "settings.json");
  for (const char* key : {"\"wrap\": false", "\"show_panel\": false", "\"realtime\": false", "\"theme\": \"Dark\""})
    EXPECT_THAT(saved, HasSubstr(key)) << saved;
  cell_.reset();

  start(tmp_.path());
  EXPECT_FALSE(state().preferences().settings().wrap);
  EXPECT_FALSE(state().preferences().settings().show_panel);
  EXPECT_FALSE(state().preferences().settings().realtime);
  EXPECT_EQ(state().preferences().settings().theme, ThemeChoice::Dark);
}

TEST_F(AppFindingsTest, CorruptSettingsAreKeptAsideAndTheUserTold) {
  const std::string corrupt = "{\"recent_files\": [\"/home/léa/thèse.txt\"], \"ignored\": [";
  write_file(tmp_.path() / "settings.json", corrupt);
  start(tmp_.path());
  // Still told once the engine has loaded.
  EXPECT_THAT(state().status_message(), HasSubstr("fichier mis de côté sous « settings.json.invalide-"));
  analyse("Kebec");
  bool kept = false;
  for (const auto& entry : std::filesystem::directory_iterator(tmp_.path()))
    if (entry.path().filename().string().starts_with("settings.json.invalide-"))
      kept = file_text(entry.path()) == corrupt;
  EXPECT_TRUE(kept);
  state().corrections().ignore_all(key_of(0));
  EXPECT_EQ(state().status_message(), "Ignoré partout : « Kebec »");
  EXPECT_EQ(SettingsFile(tmp_.path()).load().settings.ignored, (std::vector<IgnoredItem>{{"spell", "Kebec"}}));
}

TEST(AppSettingsNotice, CorruptSettingsAreShownAtStart) {
  TempFolder tmp;
  write_file(tmp.path() / "settings.json", "{\"theme\": ");
  AppState state(StartOptions{.file = {}, .config_dir = tmp.path(), .self_test = false});
  EXPECT_THAT(state.status_message(), HasSubstr("fichier mis de côté sous « settings.json.invalide-"));
}

// A special file as settings.json or as the word list: the program starts at once (a pipe
// without a writer used to hold it before its window, a link to /dev/zero to abort it),
// tells the user, and the engine's load fails with the reason, which its dialog shows.
TEST(AppSettingsNotice, SpecialUserFilesAreToldAndNeverWaitedFor) {
  using elvarin::testing::Special;
  for (const std::string_view name : {"settings.json", "personal-dictionary.txt"}) {
    const bool settings = name == "settings.json";
    for (const Special kind : elvarin::testing::kSpecialFiles) {
      const std::string what = std::string(name) + ", " + std::string(elvarin::testing::special_name(kind));
      TempFolder tmp;
      ASSERT_TRUE(elvarin::testing::make_special_file(kind, tmp.path() / name)) << what;
      AppState state(StartOptions{.file = {}, .config_dir = tmp.path(), .self_test = false});
      const std::string notice = settings ? "Préférences illisibles" : "Dictionnaire personnel illisible";
      if (kind == Special::Missing) {
        EXPECT_THAT(state.status_message(), Not(HasSubstr(notice))) << what;
      } else {
        EXPECT_THAT(state.status_message(), HasSubstr(notice)) << what;
      }
      if (kind == Special::Fifo || kind == Special::DevZero) {
        EXPECT_THAT(state.status_message(), HasSubstr("pas un fichier ordinaire")) << what;
      }
      if (settings) continue;
      const LoadResult engine = engine_loader(tmp.path())();
      if (kind == Special::Missing) {
        ASSERT_TRUE(engine) << what << " : " << engine.error();
        EXPECT_FALSE((*engine)->personal_dictionary_error()) << what;
      } else {
        ASSERT_FALSE(engine) << what;
        EXPECT_THAT(engine.error(), StartsWith("erreur d'entrée-sortie : ")) << what;
      }
    }
  }
}

TEST_F(AppFindingsTest, FailedSettingsSaveIsShownInTheStatusBar) {
  write_file(tmp_.path() / "fichier", "x");
  start(tmp_.path() / "fichier" / "elvarin");  // the folder cannot be made
  analyse("Kebec");
  state().corrections().ignore_all(key_of(0));
  EXPECT_THAT(state().status_message(), StartsWith("Impossible d'enregistrer les préférences : "));
}

TEST_F(AppFindingsTest, AddingAWordDropsItsSpellingFindingsAndWritesTheList) {
  start(tmp_.path());
  analyse("Kebec kebec chat");
  EXPECT_EQ(state().corrections().add_word("deux mots"),
            "Un mot du dictionnaire personnel ne peut pas contenir d'espace.");
  EXPECT_EQ(state().corrections().add_word("   "), "Un mot du dictionnaire personnel ne peut pas contenir d'espace.");
  EXPECT_EQ(state().corrections().add_finding_word(key_of(0)), std::nullopt);
  EXPECT_EQ(state().status_message(), "Grammaire (erreur) : Message de gn_nombre. — Suggestion : chats");
  EXPECT_THAT(file_text(tmp_.path() / "personal-dictionary.txt"), HasSubstr("\nKebec\n"));
  ASSERT_TRUE(turn_until([&] { return state().checking().analysis_status() == "À jour"; }));  // checked again
  EXPECT_EQ(state().checking().engine()->user_words(), std::vector<std::string>{"Kebec"});
}

TEST_F(AppFindingsTest, UnreadableWordListIsNeverWrittenOver) {
  const std::string bytes = "Ormane\nthèse\xFF\n";
  write_file(tmp_.path() / "personal-dictionary.txt", bytes);
  start(tmp_.path(), false);
  // The engine's load fails with the reason, which its dialog and the status bar give.
  EXPECT_THAT(state().checking().engine_error().value_or(""), StartsWith("erreur d'entrée-sortie : "));
  EXPECT_EQ(state().dialogs().pending_dialog(), DialogKind::Message);
  EXPECT_THAT(state().status_message(), HasSubstr("Dictionnaire personnel illisible"));
  const auto refused = state().corrections().add_word("Kebec");
  ASSERT_TRUE(refused);
  EXPECT_THAT(*refused, HasSubstr("ne peut pas être lu"));
  EXPECT_EQ(file_text(tmp_.path() / "personal-dictionary.txt"), bytes);
}

TEST_F(AppFindingsTest, ApplyingASuggestion) {
  start(tmp_.path());
  analyse("Un chat et Kebec.");
  const std::uint64_t chat = key_of(0);
  EXPECT_FALSE(state().corrections().apply_suggestion(chat, 5));  // beyond its two suggestions: nothing
  EXPECT_EQ(state().text(), "Un chat et Kebec.");
  EXPECT_TRUE(state().corrections().apply_suggestion(chat, 1));
  EXPECT_EQ(state().text(), "Un chattes et Kebec.");
  // The finding after the replacement is selected and described.
  ASSERT_TRUE(state().corrections().findings().selected_entry());
  EXPECT_EQ(state().corrections().findings().selected_entry()->diag.text, "Kebec");
  EXPECT_EQ(state().corrections().findings().selected_entry()->diag.start, 14U);  // shifted by the edit
  EXPECT_THAT(state().status_message(), StartsWith("Orthographe (erreur) : "));
}

// The status bar describes a finding only while it is selected: « Corriger » moves on to the
// next finding and describes it; Ctrl+Z puts the caret back in the corrected word, whose
// finding the next analysis brings back and selects. The next finding's description then
// goes (it stayed, under the other finding's details). A message of another kind stays.
TEST_F(AppFindingsTest, AFindingsDescriptionGoesWhenItIsNoLongerSelected) {
  start(tmp_.path());
  analyse("Un chat et Kebec.");
  state().corrections().select_diag(key_of(0), true);
  ASSERT_TRUE(state().corrections().apply_suggestion(key_of(0), 0));
  ASSERT_EQ(state().corrections().findings().selected_entry()->diag.text, "Kebec");
  const std::string kebec = state().status_message();
  EXPECT_THAT(kebec, StartsWith("Orthographe (erreur) : "));
  state().surface().undo();
  EXPECT_EQ(state().text(), "Un chat et Kebec.");
  EXPECT_EQ(state().status_message(), kebec);  // still selected until the analysis
  state().checking().fire_debounce();
  ASSERT_TRUE(turn_until([&] { return state().checking().analysis_status() == "À jour"; }));
  ASSERT_TRUE(state().corrections().findings().selected_entry());
  EXPECT_EQ(state().corrections().findings().selected_entry()->diag.text, "chat");
  EXPECT_EQ(state().status_message(), "");
  // Selected again, Kebec is described again. Both ignored, nothing is selected and the
  // « Ignoré » message stays through typing.
  state().corrections().select_diag(key_of(1), true);
  EXPECT_EQ(state().status_message(), kebec);
  state().corrections().ignore_one(key_of(1));
  state().corrections().ignore_one(key_of(0));
  EXPECT_FALSE(state().corrections().findings().selected());
  EXPECT_EQ(state().status_message(), "Ignoré : « chat »");
  type("x");
  EXPECT_EQ(state().status_message(), "Ignoré : « chat »");
}

TEST_F(AppFindingsTest, AWordChangedSinceTheAnalysisIsNeverCorrected) {
  start(tmp_.path());
  analyse("Kebec");
  const std::uint64_t kebec = key_of(0);
  state().edit("Kebec ");  // a space after it keeps the finding
  ASSERT_NE(state().corrections().findings().find(kebec), nullptr);
  state().edit("Kebek ");
  EXPECT_EQ(state().corrections().findings().find(kebec), nullptr);
  EXPECT_FALSE(state().corrections().apply_suggestion(kebec, 0));
  EXPECT_EQ(state().text(), "Kebek ");
}

TEST_F(AppFindingsTest, IgnoringTheOnlyFindingLeavesTheMessageAndNothingSelected) {
  start(tmp_.path());
  analyse("Kebec");
  state().corrections().select_diag(key_of(0), true);
  state().corrections().ignore_one(key_of(0));
  EXPECT_EQ(state().status_message(), "Ignoré : « Kebec »");
  EXPECT_FALSE(state().corrections().findings().selected());
  EXPECT_EQ(state().corrections().panel().selected_diag, -1);
  analyse("Kebec ");  // its range unchanged: still ignored
  EXPECT_TRUE(shown().empty());
}

TEST_F(AppFindingsTest, PanelRowsFollowTheFilter) {
  start(tmp_.path());
  analyse("Kebec chat chat");
  state().corrections().choose_category_filter(2);  // grammar
  EXPECT_EQ(state().corrections().diag_model().rowCount(), 2);
  EXPECT_EQ(state().corrections().panel().filter_entries[0], "Toutes les catégories (3)");
  state().corrections().select_relative(-1);
  ASSERT_TRUE(state().corrections().panel().detail);
  EXPECT_EQ(state().corrections().panel().detail->position, "2 / 2");
  state().corrections().select_relative(+1);
  EXPECT_EQ(state().corrections().panel().detail->position, "1 / 2");
  state().corrections().choose_category_filter(0);
  EXPECT_EQ(state().corrections().diag_model().rowCount(), 3);
}

TEST_F(AppFindingsTest, AnalysisUnderlinesEveryFindingInItsCategorysStroke) {
  start(tmp_.path());
  analyse("Le Kebec et son chat, son char.");
  EXPECT_EQ(underlined(), (std::vector<std::string>{"Kebec@3/0", "chat@16/1", "char@26/4"}));
  const auto& lines = state().editor().underlines();
  ASSERT_EQ(lines.size(), 3U);
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].key, key_of(i));
  // A finding switched off in the settings is neither kept nor drawn.
  state().preferences().settings().show_regional = false;
  state().checking().analyze_now();
  ASSERT_TRUE(turn_until([&] { return state().checking().analysis_status() == "À jour"; }));
  EXPECT_EQ(underlined(), (std::vector<std::string>{"Kebec@3/0", "chat@16/1"}));
}

TEST_F(AppFindingsTest, UnderlinesAndFindingsFollowTheTypedText) {
  start(tmp_.path());
  analyse("Le Kebec et son char.");
  state().editor().set_selection(0, 0);
  type("Ah, ");  // before both: they move by four bytes
  EXPECT_EQ(underlined(), (std::vector<std::string>{"Kebec@7/0", "char@20/4"}));
  EXPECT_EQ(shown(), (std::vector<std::string>{"Kebec@7", "char@20"}));
  state().editor().set_selection(24, 24);
  type("s");  // right after "char": the word grew, its finding goes
  EXPECT_EQ(underlined(), std::vector<std::string>{"Kebec@7/0"});
  EXPECT_EQ(shown(), std::vector<std::string>{"Kebec@7"});
  EXPECT_EQ(state().corrections().diag_model().rowCount(), 1);  // and from the panel
  press(Qt::Key_Backspace, 8);                                  // back into "son", after the finding, which stays
  EXPECT_EQ(state().text(), "Ah, Le Kebec et s.");
  EXPECT_EQ(underlined(), std::vector<std::string>{"Kebec@7/0"});
}

// One line longer than the engine is given at once (it gets it in parts): after « Analyser
// le document », a keystroke at the line's end and the pause, every finding of the line is
// there again with the one typed there, and the status bar says « À jour » only then.
TEST_F(AppFindingsTest, TypingAtTheEndOfALongLineKeepsItsFindingsAndChecksWhatIsTyped) {
  start(tmp_.path());
  std::string line;
  while (line.size() < 40 * 1024) line += "Le Kebec et son chat dorment au soleil. ";
  state().edit(line);
  state().checking().analyze_now();
  ASSERT_TRUE(turn_until([&] { return state().checking().analysis_status() == "À jour"; }));
  const std::size_t in_line = flag(line).size();
  ASSERT_EQ(state().corrections().findings().entries().size(), in_line);
  state().editor().set_selection(line.size(), line.size());
  type("Kebec");
  EXPECT_EQ(state().checking().analysis_status(), "En attente");
  state().checking().fire_debounce();
  EXPECT_EQ(state().checking().analysis_status(), "Analyse…");
  ASSERT_TRUE(turn_until([&] { return state().checking().analysis_status() == "À jour"; }));
  EXPECT_EQ(state().corrections().findings().entries().size(), in_line + 1);
  EXPECT_EQ(shown().back(), "Kebec@" + std::to_string(line.size()));
}

TEST_F(AppFindingsTest, IgnoringAFindingRemovesItsUnderline) {
  start(tmp_.path());
  analyse("Le Kebec et son char.");
  state().corrections().ignore_one(key_of(0));
  EXPECT_EQ(underlined(), std::vector<std::string>{"char@16/4"});
  // The next finding is selected and highlighted.
  EXPECT_EQ(state().editor().highlight(), (editor::Range{16, 20}));
  state().corrections().ignore_all(key_of(0));
  EXPECT_TRUE(underlined().empty());
  EXPECT_EQ(state().editor().highlight(), std::nullopt);
}

TEST_F(AppFindingsTest, TheCaretSelectsTheFindingUnderIt) {
  start(tmp_.path());
  analyse("Le Kebec et son char.");
  const std::uint64_t kebec = key_of(0);
  state().editor().set_selection(0, 0);
  press(Qt::Key_Right, 3);  // at the start of "Kebec"
  EXPECT_EQ(state().corrections().findings().selected(), kebec);
  EXPECT_EQ(state().editor().highlight(), (editor::Range{3, 8}));
  state().corrections().set_suggestion_index(1);
  press(Qt::Key_Right);  // still inside it: the chosen suggestion stays
  EXPECT_EQ(state().corrections().suggestion_index(), 1);
  press(Qt::Key_Right, 4);  // past its end, on no finding: the selection stays
  EXPECT_EQ(state().corrections().findings().selected(), kebec);
  press(Qt::Key_Right, 10);  // inside "char"
  EXPECT_EQ(state().corrections().findings().selected(), key_of(1));
  EXPECT_EQ(state().corrections().suggestion_index(), 0);
  EXPECT_EQ(state().editor().highlight(), (editor::Range{16, 20}));
  // A finding chosen in the panel puts the caret on it and stays chosen.
  state().corrections().select_diag(kebec, true);
  EXPECT_EQ(state().editor().caret(), 3U);
  EXPECT_EQ(state().corrections().findings().selected(), kebec);
}

}  // namespace
}  // namespace elvarin::desktop::app
