// The file commands behind a real main window: the unsaved-changes gate as a table, the
// dialog queue, saving in the file's own character set, and the questions and refusals that
// keep a document from being lost or silently changed.
#include "common/tests/file_size_limit.h"
#include "desktop/app/app_state.h"
#include "desktop/model/tests/temp_folder.h"
#include "desktop/selftest/looks.h"
#include "desktop/tests/event_loop.h"
#include "desktop/tests/fake_analysis.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QUrl>

#include <thread>

namespace elvarin::desktop::app {
namespace {

using desktop::testing::file_text;
using desktop::testing::TempFolder;
namespace fs = std::filesystem;

class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override { stop(); }
  void start() {
    StartOptions options;
    options.config_dir = config_.path();
    options.self_test = true;  // no system-fonts thread
    fake_.open();
    cell_ = AppState::create(
        options, [] { return LoadResult(std::shared_ptr<core::Engine>()); },
        [this](std::shared_ptr<const core::Engine>) { return fake_.function(); });
    ASSERT_TRUE(testing::turn_until([&] { return state().checking().engine_ready(); }));
    auto created = AppWindow::create();
    ASSERT_TRUE(created.has_value());
    window_ = std::move(*created);
    window_->window().show();
    connect_window(cell_, *window_);
  }
  void stop() {
    cell_->run_with([](AppState& s) { s.attach_window(nullptr); });
    cell_.reset();
    window_.reset();
  }
  AppState& state() { return cell_->state(); }
  void turn() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  fs::path put(const std::string& name, std::string_view bytes) {
    const fs::path path = folder_.path() / name;
    desktop::testing::write_file(path, bytes);
    return path;
  }
  void answer(int button) {
    emit window_->dialog_result(button);
    turn();
  }
  void choose_file(const fs::path& path) {
    emit window_->file_chosen(QUrl::fromLocalFile(QString::fromStdString(path.string())).toString());
    turn();
  }
  std::string title() const { return window_->dialog_visible() ? window_->dialog_title().toStdString() : ""; }
  // Saved by us: an edit and the next save go through without a question.
  void expect_next_save_unasked(const fs::path& file) {
    state().edit("encore\n");
    emit window_->file_save();
    turn();
    EXPECT_EQ(title(), "");
    EXPECT_EQ(file_text(file), "encore\n");
  }

  TempFolder config_;
  TempFolder folder_;
  testing::FakeAnalysis fake_;
  std::shared_ptr<AppCell> cell_;
  std::unique_ptr<AppWindow> window_;
};

// Every road through the gate: modified or not, with or without a file, each answer, a
// failing save, the save dialog answered or cancelled. Nothing typed is lost unless the
// user said "Ne pas enregistrer".
TEST_F(FileCommandsTest, UnsavedChangesPaths) {
  using Kind = PendingAction::Kind;
  enum class Doc { Clean, ModifiedWithFile, ModifiedUnnamed, ModifiedFileGone };
  enum class SaveDialog { None, Chosen, Cancelled };
  struct Case {
    const char* name;
    Doc doc;
    Kind action;
    std::optional<int> answer;  // none: no question expected
    SaveDialog save_dialog;
    bool performed;           // the action happened
    bool written;             // the typed text reached a file
    const char* then_dialog;  // the dialog left on screen
  };
  const Case cases[] = {
      {"clean, new", Doc::Clean, Kind::New, {}, SaveDialog::None, true, false, ""},
      {"clean, open a path", Doc::Clean, Kind::OpenPath, {}, SaveDialog::None, true, false, ""},
      {"clean, quit", Doc::Clean, Kind::Quit, {}, SaveDialog::None, true, false, ""},
      {"save, then new", Doc::ModifiedWithFile, Kind::New, 0, SaveDialog::None, true, true, ""},
      {"save, then quit", Doc::ModifiedWithFile, Kind::Quit, 0, SaveDialog::None, true, true, ""},
      {"a negative answer counts as 0", Doc::ModifiedWithFile, Kind::OpenPath, -1, SaveDialog::None, true, true, ""},
      {"discard, then open", Doc::ModifiedWithFile, Kind::OpenPath, 1, SaveDialog::None, true, false, ""},
      {"cancel new", Doc::ModifiedWithFile, Kind::New, 2, SaveDialog::None, false, false, ""},
      {"cancel quit", Doc::ModifiedWithFile, Kind::Quit, 2, SaveDialog::None, false, false, ""},
      {"unnamed: save as, chosen, then quit", Doc::ModifiedUnnamed, Kind::Quit, 0, SaveDialog::Chosen, true, true, ""},
      {"unnamed: save as cancelled, no quit", Doc::ModifiedUnnamed, Kind::Quit, 0, SaveDialog::Cancelled, false, false,
       ""},
      {"save fails: no new, the message", Doc::ModifiedFileGone, Kind::New, 0, SaveDialog::None, false, false,
       "Enregistrement impossible"},
  };
  bool first = true;
  for (const Case& c : cases) {
    if (!std::exchange(first, false)) {
      stop();
      start();
    }
    const fs::path own = put("propre.txt", "ancien\n");
    const fs::path other = put("autre.txt", "autre\n");
    const fs::path chosen = folder_.path() / "choisi.txt";
    fs::remove(chosen);
    if (c.doc == Doc::ModifiedWithFile || c.doc == Doc::Clean) {
      ASSERT_TRUE(state().documents().open_path(own)) << c.name;
    }
    if (c.doc == Doc::ModifiedFileGone) {
      fs::create_directory(folder_.path() / "parti");
      const fs::path gone = put("parti/propre.txt", "ancien\n");
      ASSERT_TRUE(state().documents().open_path(gone)) << c.name;
      fs::remove_all(folder_.path() / "parti");  // its folder removed: the save cannot be written
    }
    if (c.doc != Doc::Clean) state().edit("texte tapé\n");
    state().documents().request({c.action, c.action == Kind::OpenPath ? other : fs::path()});
    turn();
    if (c.answer) {
      EXPECT_EQ(title(), "Modifications non enregistrées") << c.name;
      answer(*c.answer);
    } else {
      EXPECT_EQ(title(), "") << c.name;
    }
    if (c.save_dialog != SaveDialog::None) {
      EXPECT_EQ(window_->file_dialog_mode(), 2) << c.name;
      EXPECT_EQ(window_->file_dialog_name(), "document.txt") << c.name;
      EXPECT_FALSE(state().quit_requested()) << c.name;  // not before the file is written
      if (c.save_dialog == SaveDialog::Chosen) {
        choose_file(chosen);
      } else {
        emit window_->file_chosen(QString());
        turn();
      }
      EXPECT_EQ(window_->file_dialog_mode(), 0) << c.name;
    }
    bool performed = false;
    switch (c.action) {
      case Kind::New: performed = state().text().empty() && !state().documents().document().path; break;
      case Kind::OpenPath: performed = state().text() == "autre\n"; break;
      case Kind::Quit: performed = state().quit_requested(); break;
      case Kind::Open: break;
    }
    EXPECT_EQ(performed, c.performed) << c.name;
    const bool written = file_text(own) == "texte tapé\n" || file_text(chosen) == "texte tapé\n";
    EXPECT_EQ(written, c.written) << c.name;
    if (!c.performed && c.doc != Doc::Clean) {
      EXPECT_EQ(state().text(), "texte tapé\n") << c.name;  // kept, still modified
      EXPECT_TRUE(state().documents().modified()) << c.name;
    }
    EXPECT_EQ(title(), c.then_dialog) << c.name;
  }
}

// The open dialog is window-modal; edits that still reach the text while it is up (a
// dropped file's question answered, the keys of another path) are asked about again
// when it returns.
TEST_F(FileCommandsTest, OpenDialogAsksAgainWhenItReturns) {
  const fs::path file = put("lettre.txt", "Bonjour\n");
  ASSERT_TRUE(state().documents().open_path(file));
  emit window_->file_open();
  turn();
  EXPECT_EQ(window_->file_dialog_mode(), 1);
  EXPECT_TRUE(state().documents().file_dialog_open());
  QObject* dialog = window_->window().findChild<QObject*>("file_dialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->property("visible").toBool());
  EXPECT_EQ(dialog->property("modality").toInt(), Qt::WindowModal);
  EXPECT_EQ(dialog->property("title").toString(), "Ouvrir un document");
  EXPECT_EQ(dialog->property("currentFolder").toUrl(),
            QUrl::fromLocalFile(QString::fromStdString(folder_.path().string())));
  emit window_->file_open();  // a second one is not opened
  emit window_->file_save_as();
  turn();
  EXPECT_EQ(window_->file_dialog_mode(), 1);
  state().edit("tapé pendant le dialogue");
  choose_file(file);
  EXPECT_FALSE(dialog->property("visible").toBool());
  EXPECT_EQ(title(), "Modifications non enregistrées");
  EXPECT_EQ(state().text(), "tapé pendant le dialogue");
  answer(2);
  EXPECT_EQ(state().text(), "tapé pendant le dialogue");
  // Unmodified, the answer opens the file directly; save as suggests "document.txt".
  state().documents().new_document();
  emit window_->file_save_as();
  turn();
  EXPECT_EQ(dialog->property("title").toString(), "Enregistrer sous");
  EXPECT_TRUE(dialog->property("selectedFile").toUrl().toString().endsWith("/document.txt"));
  emit window_->file_chosen(QString());
  turn();
  emit window_->file_open();
  turn();
  choose_file(file);
  EXPECT_EQ(state().text(), "Bonjour\n");
  EXPECT_EQ(title(), "");
}

// The save dialog as a user types into it: its name field owns the editing keys (nothing
// reaches the document), Return and the keypad's Enter accept, a name that exists asks
// before it is replaced, and the unsaved-changes question of Ctrl+Q comes above the dialog,
// where Escape cancels only it.
class SaveDialogKeys : public FileCommandsTest {
 protected:
  void SetUp() override {
    FileCommandsTest::SetUp();
    window_->window().resize(1180, 760);
    window_->window().requestActivate();
    ASSERT_TRUE(state().documents().open_path(put("lettre.txt", "Bonjour\n")));
    state().edit("Bonjour le monde\n");
  }
  QQuickItem* focused() { return window_->window().activeFocusItem(); }
  QString name() { return field() ? field()->property("text").toString() : QString(); }
  QQuickItem* field() { return window_->item("fileNameTextField"); }
  bool dialog_shown() {
    QObject* dialog = window_->window().findChild<QObject*>("file_dialog");
    return dialog != nullptr && dialog->property("visible").toBool();
  }
  // The folder the file dialog shows, as a URL.
  QString current_folder() {
    QObject* dialog = window_->window().findChild<QObject*>("file_dialog");
    return dialog ? dialog->property("currentFolder").toUrl().toString() : QString();
  }
  // The names the dialog's list shows.
  QStringList listed() {
    QStringList names;
    QQuickItem* list = window_->item("fileDialogListView");
    if (list == nullptr) return names;
    selftest::find_item_if(list, [&](QQuickItem* item) {
      if (item->inherits("QQuickText") && item->isVisible()) names << item->property("text").toString();
      return false;
    });
    return names;
  }
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&window_->window(), Qt::Key(key), modifiers);
    turn();
    turn();
  }
  void open_save_dialog() {
    emit window_->file_save_as();
    // Its folder read (the list then filled), the name has the focus.
    ASSERT_TRUE(testing::turn_until([&] {
      QQuickItem* list = window_->item("fileDialogListView");
      return dialog_shown() && field() != nullptr && focused() == field() && list != nullptr &&
             list->property("count").toInt() > 0;
    }));
    turn();
  }
  void type_name(const QString& text) {  // ASCII
    key(Qt::Key_A, Qt::ControlModifier);
    for (const char c : text.toStdString()) QTest::keyClick(&window_->window(), c);
    turn();
  }
};

TEST_F(SaveDialogKeys, TheNameFieldOwnsTheEditingKeys) {
  open_save_dialog();
  EXPECT_EQ(name(), "lettre.txt");
  const struct {
    int key;
    const char* name;  // the field's text after the key
  } cases[] = {
      {Qt::Key_A, "lettre.txt"},  // selected all
      {Qt::Key_X, ""},            // cut
      {Qt::Key_V, "lettre.txt"},  // pasted back
      {Qt::Key_Z, ""},            // the paste undone
      {Qt::Key_Y, "lettre.txt"},  // and redone
      {Qt::Key_C, "lettre.txt"},
  };
  for (const auto& c : cases) {
    key(c.key, Qt::ControlModifier);
    EXPECT_EQ(name(), c.name) << QKeySequence(c.key).toString().toStdString();
    EXPECT_EQ(state().text(), "Bonjour le monde\n") << QKeySequence(c.key).toString().toStdString();
    EXPECT_EQ(focused(), field()) << (focused() ? focused()->metaObject()->className() : "null") << " "
                                  << (focused() ? focused()->objectName().toStdString() : "");
  }
  // Plain keys and the find shortcut never reach the document either.
  type_name("x");
  key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_FALSE(window_->find_visible());
  EXPECT_EQ(name(), "x");
  EXPECT_EQ(state().text(), "Bonjour le monde\n");
  EXPECT_TRUE(state().documents().modified());
}

TEST_F(SaveDialogKeys, ReturnAcceptsAndAnExistingNameAsksFirst) {
  const fs::path kept = put("existant.txt", "à garder\n");
  // Each key's outcome is waited for, not counted in turns of the event loop: on a loaded
  // machine the dialogs open and close a few turns later.
  const std::string exists = "Le fichier existe déjà";
  for (const int accept : {Qt::Key_Return, Qt::Key_Enter}) {
    open_save_dialog();
    type_name("existant.txt");
    key(accept, accept == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_TRUE(testing::turn_until([&] { return title() == exists; })) << title();
    EXPECT_EQ(window_->dialog_message().toStdString(),
              "« existant.txt » existe déjà dans « " + folder_.path().string() +
                  " ». Le remplacer écrasera son contenu. Voulez-vous le remplacer ?");
    EXPECT_EQ(file_text(kept), "à garder\n");
    key(Qt::Key_Escape);  // choose again: the dialog on that name
    EXPECT_TRUE(testing::turn_until([&] { return title().empty(); })) << title();
    ASSERT_TRUE(testing::turn_until([&] { return dialog_shown() && focused() == field(); }));
    turn();
    EXPECT_EQ(name(), "existant.txt");
    EXPECT_EQ(file_text(kept), "à garder\n");
    key(Qt::Key_Escape);  // and cancel it
    EXPECT_TRUE(testing::turn_until([&] { return !dialog_shown() && !state().documents().file_dialog_open(); }));
  }
  // A new name is written at once; Return in the question replaces.
  open_save_dialog();
  type_name("nouveau.txt");
  key(Qt::Key_Return);
  EXPECT_TRUE(testing::turn_until([&] { return file_text(folder_.path() / "nouveau.txt") == "Bonjour le monde\n"; }));
  EXPECT_EQ(title(), "");
  state().edit("Remplacé\n");
  open_save_dialog();
  type_name("existant.txt");
  key(Qt::Key_Return);
  EXPECT_TRUE(testing::turn_until([&] { return title() == exists; })) << title();
  key(Qt::Key_Return);
  EXPECT_TRUE(testing::turn_until([&] { return file_text(kept) == "Remplacé\n"; })) << file_text(kept);
  EXPECT_EQ(window_->document_name(), "existant.txt");
}

// A folder's name typed in the save dialog, then Return: the dialog enters that folder, on
// the name it was opened with, and asks nothing (it asked « Le fichier existe déjà », then
// failed with « c'est un dossier »).
TEST_F(SaveDialogKeys, AFolderNameWithReturnEntersTheFolder) {
  fs::create_directory(folder_.path() / "dossier");
  fs::create_directory_symlink(folder_.path() / "dossier", folder_.path() / "lien");
  for (const char* typed : {"dossier", "lien"}) {
    open_save_dialog();
    type_name(typed);
    key(Qt::Key_Return);
    const QString inside = QUrl::fromLocalFile(QString::fromStdString((folder_.path() / typed).string())).toString();
    ASSERT_TRUE(testing::turn_until([&] { return dialog_shown() && current_folder() == inside; }))
        << typed << " : " << current_folder().toStdString();
    EXPECT_EQ(title(), "") << typed;
    ASSERT_TRUE(testing::turn_until([&] { return focused() == field(); })) << typed;
    EXPECT_EQ(name(), "lettre.txt") << typed;
    key(Qt::Key_Escape);
    ASSERT_TRUE(testing::turn_until([&] { return !dialog_shown() && !state().documents().file_dialog_open(); }))
        << typed;
  }
  // Entered, then Return: the document saved in it.
  open_save_dialog();
  type_name("dossier");
  key(Qt::Key_Return);
  ASSERT_TRUE(testing::turn_until([&] { return dialog_shown() && focused() == field(); }));
  turn();
  key(Qt::Key_Return);
  EXPECT_TRUE(testing::turn_until([&] { return fs::exists(folder_.path() / "dossier" / "lettre.txt"); }));
  EXPECT_EQ(file_text(folder_.path() / "dossier" / "lettre.txt"), "Bonjour le monde\n");
  EXPECT_EQ(file_text(folder_.path() / "lettre.txt"), "Bonjour\n");
}

// The open dialog starts in the document's folder, whatever the save dialog was left on: a
// name typed there and cancelled sent it to the folder the program was started from.
TEST_F(SaveDialogKeys, TheOpenDialogStartsInTheDocumentsFolder) {
  const QString home = QUrl::fromLocalFile(QString::fromStdString(folder_.path().string())).toString();
  for (const char* typed : {"autre", "autre.txt", "../ailleurs.txt"}) {
    open_save_dialog();
    type_name(typed);
    key(Qt::Key_Escape);
    ASSERT_TRUE(testing::turn_until([&] { return !dialog_shown() && !state().documents().file_dialog_open(); }))
        << typed;
    emit window_->file_open();
    turn();
    ASSERT_EQ(title(), "Modifications non enregistrées");
    answer(1);  // « Ne pas enregistrer »: the dialog comes, the text stays until a file is chosen
    ASSERT_TRUE(testing::turn_until([&] { return dialog_shown(); })) << typed;
    EXPECT_EQ(current_folder(), home) << typed;
    ASSERT_TRUE(testing::turn_until([&] { return listed().contains("lettre.txt"); }))
        << typed << " : " << listed().join(", ").toStdString();
    key(Qt::Key_Escape);
    ASSERT_TRUE(testing::turn_until([&] { return !dialog_shown() && !state().documents().file_dialog_open(); }))
        << typed;
  }
}

TEST_F(SaveDialogKeys, AQuestionComesAboveTheDialogAndEscapeClosesOnlyIt) {
  open_save_dialog();
  key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(title(), "Modifications non enregistrées");
  EXPECT_TRUE(dialog_shown());
  // Above it: its popup stands higher than the dialog's.
  const auto popup_of = [](QQuickItem* item) {
    while (item != nullptr && !item->inherits("QQuickPopupItem")) item = item->parentItem();
    return item;
  };
  QQuickItem* question = popup_of(window_->item("dialog_card"));
  QQuickItem* file_popup = popup_of(field());
  ASSERT_NE(question, nullptr);
  ASSERT_NE(file_popup, nullptr);
  EXPECT_GT(question->z(), file_popup->z());
  key(Qt::Key_Escape);
  EXPECT_EQ(title(), "");
  EXPECT_FALSE(state().quit_requested());
  EXPECT_TRUE(dialog_shown());
  ASSERT_TRUE(testing::turn_until([&] { return focused() == field(); }));
  // Quitting once more, « Enregistrer » clicked: the pointer reaches the question over the
  // modal dialog; the document, which has a file, is saved and the program quits.
  key(Qt::Key_Q, Qt::ControlModifier);
  QQuickItem* save = window_->item("dialog_button_0");
  ASSERT_NE(save, nullptr);
  QTest::mouseClick(&window_->window(), Qt::LeftButton, {}, save->mapToScene(QPointF(10, 10)).toPoint());
  turn();
  EXPECT_EQ(file_text(folder_.path() / "lettre.txt"), "Bonjour le monde\n");
  EXPECT_TRUE(state().quit_requested());
}

// A dialog never replaces one that waits: messages come in order, and one raised by an
// answer comes before those that were waiting.
TEST_F(FileCommandsTest, DialogsWaitTheirTurnAndNoneIsDropped) {
  state().dialogs().show_dialog(DialogKind::Message, "Premier", "un", {"OK"});
  state().edit("modifié");
  state().documents().request({PendingAction::Kind::New, {}});
  state().dialogs().show_dialog(DialogKind::Message, "Troisième", "trois", {"OK"});
  EXPECT_EQ(state().dialogs().dialogs_waiting(), 2u);
  EXPECT_EQ(title(), "Premier");
  answer(0);
  EXPECT_EQ(title(), "Modifications non enregistrées");
  answer(0);  // "Enregistrer" on an unnamed document: the save dialog, the message waits
  EXPECT_EQ(window_->file_dialog_mode(), 2);
  EXPECT_EQ(title(), "Troisième");
  // The save dialog's answer fails to write: its message comes after the one on screen.
  choose_file(folder_.path() / "absent" / "x.txt");
  EXPECT_EQ(title(), "Troisième");
  answer(0);
  EXPECT_EQ(title(), "Enregistrement impossible");
  answer(0);
  EXPECT_EQ(title(), "");
  EXPECT_EQ(state().text(), "modifié");  // the failed save stopped the new document
  EXPECT_FALSE(state().dialogs().pending_dialog());
  answer(0);  // an answer with nothing on screen is ignored
  EXPECT_EQ(state().text(), "modifié");

  // A question that waited while the text got saved no longer asks: it acts.
  const fs::path file = put("vu.txt", "");
  state().dialogs().show_dialog(DialogKind::Message, "Avant", "", {"OK"});
  state().documents().request({PendingAction::Kind::New, {}});
  ASSERT_TRUE(state().documents().save_to(file));
  answer(0);
  EXPECT_EQ(title(), "");
  EXPECT_EQ(state().text(), "");
  EXPECT_EQ(file_text(file), "modifié");
}

// Saving what was read gives back its bytes, in every character set and line-end style.
TEST_F(FileCommandsTest, SavingUnchangedGivesBackTheFile) {
  const struct {
    const char* name;
    std::string bytes;
    const char* encoding;
    const char* line_ending;
  } cases[] = {
      {"utf8.txt", "un\ndeux\n", "UTF-8", "LF"},
      {"bom.txt", "\xEF\xBB\xBFLigne un\r\nLigne deux\r\n", "UTF-8 BOM", "CRLF"},
      {"le.txt",
       std::string("\xFF\xFE"
                   "c\0a\0f\0\xE9\0\r\0\n\0",
                   14),
       "UTF-16 LE", "CRLF"},
      {"be.txt", std::string("\xFE\xFF\0x\0\r\0y", 8), "UTF-16 BE", "CR"},
      {"cp1252.txt", "caf\xE9 \x93oui\x94\r", "Windows-1252", "CR"},
  };
  for (const auto& c : cases) {
    const fs::path path = put(c.name, c.bytes);
    ASSERT_TRUE(state().documents().open_path(path)) << c.name;
    EXPECT_EQ(window_->encoding_label(), c.encoding) << c.name;
    EXPECT_EQ(window_->line_ending_label(), c.line_ending) << c.name;
    emit window_->file_save();
    turn();
    EXPECT_EQ(title(), "") << c.name;
    EXPECT_EQ(file_text(path), c.bytes) << c.name;
    EXPECT_EQ(window_->status_message().toStdString(), "Enregistré : " + path.string()) << c.name;
  }
  // Windows-1252 said at open, mixed line ends too, in this order.
  const fs::path mixed = put("mixte.txt", "caf\xE9\r\nfin\n");
  ASSERT_TRUE(state().documents().open_path(mixed));
  EXPECT_EQ(window_->status_message().toStdString(),
            "Ouvert : " + mixed.string() + " (décodé en Windows-1252) — fins de ligne mixtes, normalisées en LF");
}

// Bytes replaced at reading are said at open, and written over only once the user agrees;
// « Enregistrer sous » keeps the file as it was.
TEST_F(FileCommandsTest, LossyReadIsToldAndSavedOnlyWhenConfirmed) {
  const std::string bytes =
      "\xEF\xBB\xBF"
      "a\xFF"
      "b\n";
  const fs::path path = put("abime.txt", bytes);
  ASSERT_TRUE(state().documents().open_path(path));
  EXPECT_EQ(title(), "Octets illisibles");
  EXPECT_NE(window_->status_message().indexOf(QStringLiteral("octets illisibles remplacés")), -1);
  answer(0);
  emit window_->file_save();  // even without an edit
  turn();
  EXPECT_EQ(title(), "Octets illisibles");
  EXPECT_EQ(window_->dialog_buttons(), (QStringList{"Enregistrer quand même", "Enregistrer sous…", "Annuler"}));
  answer(2);
  EXPECT_EQ(file_text(path), bytes);
  emit window_->file_save();
  turn();
  answer(1);  // « Enregistrer sous… »
  EXPECT_EQ(window_->file_dialog_mode(), 2);
  EXPECT_EQ(window_->file_dialog_name(), "abime.txt");
  const fs::path copy = folder_.path() / "copie.txt";
  choose_file(copy);
  EXPECT_EQ(file_text(path), bytes);
  EXPECT_EQ(file_text(copy),
            "\xEF\xBB\xBF"
            "a\xEF\xBF\xBD"
            "b\n");
  EXPECT_EQ(title(), "");
  // Opened again, and this time written over on purpose.
  ASSERT_TRUE(state().documents().open_path(path));
  answer(0);
  emit window_->file_save();
  turn();
  answer(0);
  EXPECT_EQ(file_text(path),
            "\xEF\xBB\xBF"
            "a\xEF\xBF\xBD"
            "b\n");
  EXPECT_FALSE(state().documents().modified());
}

// Another program changed the file since it was read: the save asks before replacing it.
TEST_F(FileCommandsTest, ChangesMadeByAnotherProgramAreNotOverwrittenSilently) {
  const fs::path path = put("partage.txt", "version 1\n");
  ASSERT_TRUE(state().documents().open_path(path));
  state().edit("ma version\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  desktop::testing::write_file(path, "version 2\n");  // same size, in place
  emit window_->file_save();
  turn();
  EXPECT_EQ(title(), "Fichier modifié par un autre programme");
  answer(2);
  EXPECT_EQ(file_text(path), "version 2\n");
  EXPECT_TRUE(state().documents().modified());
  // Nothing was written: the status bar no longer says it was.
  EXPECT_EQ(window_->status_message(),
            "Enregistrement annulé : « " + QString::fromStdString(path.string()) + " » n'a pas été écrit");
  emit window_->file_save();
  turn();
  answer(0);  // "Remplacer"
  EXPECT_EQ(file_text(path), "ma version\n");
  EXPECT_FALSE(state().documents().modified());
  expect_next_save_unasked(path);
}

// Text Windows-1252 cannot hold: asked first; "Annuler" writes nothing, the other answer
// saves in UTF-8.
TEST_F(FileCommandsTest, Windows1252AsksBeforeLosingCharacters) {
  const fs::path path = put("ancien.txt", "caf\xE9\n");
  ASSERT_TRUE(state().documents().open_path(path));
  state().edit("café → thé\n");
  emit window_->file_save();
  turn();
  EXPECT_EQ(title(), "Encodage incompatible");
  answer(1);
  EXPECT_EQ(file_text(path), "caf\xE9\n");
  EXPECT_EQ(window_->encoding_label(), "Windows-1252");
  // Under a new name: written in UTF-8 there, the former file untouched.
  emit window_->file_save_as();
  turn();
  const fs::path renamed = folder_.path() / "nouveau.txt";
  choose_file(renamed);
  EXPECT_EQ(title(), "Encodage incompatible");
  EXPECT_FALSE(fs::exists(renamed));
  answer(0);
  EXPECT_EQ(file_text(renamed), "café → thé\n");
  EXPECT_EQ(file_text(path), "caf\xE9\n");
  EXPECT_EQ(window_->encoding_label(), "UTF-8");
  EXPECT_EQ(window_->document_name(), "nouveau.txt");
  EXPECT_TRUE(window_->recent_files().at(0).startsWith("nouveau.txt — "));
  EXPECT_FALSE(state().documents().modified());
}

// Refusals and write failures keep the text modified and the file as it was.
TEST_F(FileCommandsTest, FailedSavesLoseNothing) {
  const fs::path path = put("garde.txt", "ancien\n");
  ASSERT_TRUE(state().documents().open_path(path));
  // Past 64 MiB once encoded (UTF-16 doubles it): refused before writing.
  const fs::path wide = put("large.txt", std::string("\xFF\xFE", 2));
  ASSERT_TRUE(state().documents().open_path(wide));
  std::string big;
  while (big.size() < (33u << 20)) big += std::string(79, 'a') + "\n";
  state().edit(big);
  emit window_->file_save();
  turn();
  EXPECT_EQ(title(), "Enregistrement impossible");
  EXPECT_NE(window_->dialog_message().indexOf(QStringLiteral("64 Mo")), -1) << window_->dialog_message().toStdString();
  EXPECT_EQ(file_text(wide), std::string("\xFF\xFE", 2));
  EXPECT_TRUE(state().documents().modified());
  answer(0);

  // A full disk (a file-size limit stands for it).
  ASSERT_TRUE(state().documents().open_path(path));
  state().edit(std::string(100000, 'x'));
  bool saved = true;
  {
    const elvarin::testing::FileSizeLimit full(4096);
    ASSERT_TRUE(full.ok());
    saved = state().documents().save();
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(title(), "Enregistrement impossible");
  EXPECT_TRUE(window_->status_message().startsWith("Enregistrement impossible : « "));
  EXPECT_EQ(file_text(path), "ancien\n");
  EXPECT_TRUE(state().documents().modified());
  EXPECT_EQ(state().text(), std::string(100000, 'x'));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), {}), 2);  // garde.txt, large.txt: no temporary file
}

// Opened through a symbolic link, saved through it: the link stays, its target changes.
TEST_F(FileCommandsTest, SavingThroughASymbolicLinkKeepsTheLink) {
  const fs::path real = put("vrai.txt", "un\n");
  ::chmod(real.c_str(), 0640);
  const fs::path link = folder_.path() / "lien.txt";
  fs::create_symlink(real, link);
  ASSERT_TRUE(state().documents().open_path(link));
  state().edit("deux\n");
  ASSERT_TRUE(state().documents().save());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(file_text(real), "deux\n");
  struct stat st {};
  ::stat(real.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// The file swapped for a link to another file between open and save (another program did
// it): the save names that file, Return answers « Annuler », and nothing is written there
// unless the user says so for that very file; the status bar names the file written.
TEST_F(FileCommandsTest, LinkSwappedInAfterOpeningIsNeverWrittenThroughUnasked) {
  const fs::path secret = put("secret.txt", "root:x:0:0\n");
  const fs::path third = put("troisieme.txt", "troisième\n");
  const fs::path path = put("notes.txt", "mes notes\n");
  ASSERT_TRUE(state().documents().open_path(path));
  state().edit("nouveau texte\n");
  fs::remove(path);
  fs::create_symlink(secret, path);
  emit window_->file_save();
  turn();
  EXPECT_EQ(title(), "Lien vers un autre fichier");
  EXPECT_EQ(window_->dialog_message().toStdString(),
            "« " + path.string() + " » ne mène plus au fichier ouvert mais à « " + fs::canonical(secret).string() +
                " ». L'enregistrer remplacerait ce fichier-là. Voulez-vous vraiment l'enregistrer à cet endroit ?");
  EXPECT_EQ(window_->dialog_buttons(), (QStringList{"Remplacer ce fichier", "Enregistrer sous…", "Annuler"}));
  EXPECT_EQ(window_->dialog_default(), 2);
  EXPECT_TRUE(window_->item("dialog_button_2")->property("primary").toBool());
  EXPECT_FALSE(window_->item("dialog_button_0")->property("primary").toBool());
  EXPECT_TRUE(window_->dialog_key(Qt::Key_Return));  // the default: « Annuler »
  turn();
  EXPECT_EQ(title(), "");
  EXPECT_EQ(file_text(secret), "root:x:0:0\n");
  EXPECT_TRUE(state().documents().modified());
  EXPECT_FALSE(window_->status_message().startsWith("Enregistré"));

  // The link moved on while the question was shown: agreeing to the first file does not
  // let the save write the second one.
  emit window_->file_save();
  turn();
  fs::remove(path);
  fs::create_symlink(third, path);
  answer(0);
  EXPECT_EQ(title(), "Lien vers un autre fichier");
  EXPECT_NE(window_->dialog_message().indexOf(QString::fromStdString(fs::canonical(third).string())), -1);
  EXPECT_EQ(file_text(secret), "root:x:0:0\n");
  EXPECT_EQ(file_text(third), "troisième\n");
  answer(0);  // this time for that file
  EXPECT_EQ(file_text(third), "nouveau texte\n");
  EXPECT_EQ(file_text(secret), "root:x:0:0\n");
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_FALSE(state().documents().modified());
  EXPECT_EQ(window_->status_message().toStdString(),
            "Enregistré : " + fs::canonical(third).string() + " (par « " + path.string() + " »)");
  expect_next_save_unasked(third);  // agreed and written: that file is the document's now
}

// « Enregistrer sous » onto a link planted there asks, naming where it leads (a file that
// would be replaced, or created); onto a link to the document's own file it does not.
TEST_F(FileCommandsTest, SaveAsOntoAPlantedLinkAsksFirst) {
  const fs::path kept = put("a-garder.txt", "à garder\n");
  const fs::path trap = folder_.path() / "piege.txt";
  fs::create_symlink(kept, trap);
  state().edit("texte\n");
  emit window_->file_save_as();
  turn();
  choose_file(trap);
  EXPECT_EQ(title(), "Lien vers un autre fichier");
  EXPECT_EQ(window_->dialog_message().toStdString(),
            "« " + trap.string() + " » est un lien symbolique vers « " + fs::canonical(kept).string() +
                " ». L'enregistrer remplacerait ce fichier-là. Voulez-vous vraiment l'enregistrer à cet endroit ?");
  EXPECT_EQ(window_->dialog_default(), 2);
  EXPECT_TRUE(window_->dialog_key(Qt::Key_Escape));
  turn();
  EXPECT_EQ(file_text(kept), "à garder\n");
  EXPECT_TRUE(state().documents().modified());
  EXPECT_EQ(window_->document_name(), "Sans titre");

  const fs::path dangling = folder_.path() / "pendant.txt";
  fs::create_symlink(folder_.path() / "ailleurs.txt", dangling);
  emit window_->file_save_as();
  turn();
  choose_file(dangling);
  EXPECT_EQ(title(), "Lien vers un autre fichier");
  EXPECT_EQ(window_->dialog_buttons(), (QStringList{"Créer ce fichier", "Enregistrer sous…", "Annuler"}));
  EXPECT_NE(window_->dialog_message().indexOf(QStringLiteral("créerait ce fichier-là")), -1);
  answer(2);
  EXPECT_FALSE(fs::exists(folder_.path() / "ailleurs.txt"));

  // A link to the file the document was read from is that file: no question.
  const fs::path mine = put("moi.txt", "un\n");
  const fs::path alias = folder_.path() / "alias.txt";
  fs::create_symlink(mine, alias);
  ASSERT_TRUE(state().documents().open_path(mine));
  state().edit("deux\n");
  emit window_->file_save_as();
  turn();
  choose_file(alias);
  EXPECT_EQ(title(), "");
  EXPECT_EQ(file_text(mine), "deux\n");
  EXPECT_TRUE(fs::is_symlink(alias));
}

// Recent files: most recent first, "name — folder"; indexes out of range do nothing; a file
// that has gone leaves the list when it fails to open; the list can be cleared.
TEST_F(FileCommandsTest, RecentFiles) {
  const fs::path a = put("a.txt", "A\n");
  const fs::path b = put("b.txt", "B\n");
  ASSERT_TRUE(state().documents().open_path(a));
  ASSERT_TRUE(state().documents().open_path(b));
  ASSERT_TRUE(state().documents().open_path(a));
  const std::string folder = fs::canonical(folder_.path()).string();
  EXPECT_EQ(window_->recent_files(),
            (QStringList{QString::fromStdString("a.txt — " + folder), QString::fromStdString("b.txt — " + folder)}));
  for (int index : {-1, 2}) {
    emit window_->open_recent(index);
    turn();
    EXPECT_EQ(state().text(), "A\n") << index;
  }
  emit window_->open_recent(1);
  turn();
  EXPECT_EQ(state().text(), "B\n");
  fs::remove(a);
  emit window_->open_recent(1);
  turn();
  EXPECT_EQ(title(), "Ouverture impossible");
  answer(0);
  EXPECT_EQ(window_->recent_files(), QStringList{QString::fromStdString("b.txt — " + folder)});
  emit window_->clear_recent();
  turn();
  EXPECT_TRUE(window_->recent_files().isEmpty());
  EXPECT_TRUE(state().preferences().settings().recent_files.empty());
}

// The window's close button: quits at once when nothing would be lost, otherwise asks.
TEST_F(FileCommandsTest, CloseButtonAsksAboutUnsavedChanges) {
  install_window_hooks(cell_, *window_);
  state().edit("à garder");
  QCloseEvent close;
  QCoreApplication::sendEvent(&window_->window(), &close);
  EXPECT_FALSE(close.isAccepted());
  turn();
  EXPECT_EQ(title(), "Modifications non enregistrées");
  EXPECT_FALSE(state().quit_requested());
  answer(2);
  EXPECT_EQ(state().text(), "à garder");
  state().documents().new_document();
  // The Settings and About windows open would keep the program running: they go too.
  state().preferences().open_settings();
  state().lookups().open_about();
  QCloseEvent clean;
  QCoreApplication::sendEvent(&window_->window(), &clean);
  EXPECT_TRUE(clean.isAccepted());
  EXPECT_TRUE(state().quit_requested());
  EXPECT_FALSE(window_->window().isVisible());
  EXPECT_FALSE(state().preferences().settings_window()->window().isVisible());
  EXPECT_FALSE(state().lookups().about_window()->window().isVisible());
}

// A close request that comes while a handler holds the state (as the one a window system
// sends during a command) keeps the window and quits on a later turn, once: no question
// for an unchanged text, and nothing asked again and again.
TEST_F(FileCommandsTest, CloseWhileBusyQuitsOnALaterTurn) {
  install_window_hooks(cell_, *window_);
  bool accepted = true;
  cell_->run_with([&](AppState&) {
    QCloseEvent close;
    QCoreApplication::sendEvent(&window_->window(), &close);
    accepted = close.isAccepted();
  });
  EXPECT_FALSE(accepted);
  EXPECT_FALSE(state().quit_requested());
  turn();
  EXPECT_TRUE(state().quit_requested());
  EXPECT_FALSE(window_->window().isVisible());
  EXPECT_FALSE(window_->dialog_visible());
}

}  // namespace
}  // namespace elvarin::desktop::app
