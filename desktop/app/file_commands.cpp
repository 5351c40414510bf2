// The file commands: the unsaved-changes gate and the answers to this part's questions, new
// document, the window-modal open and save dialogs, saving in the document's own character
// set and line ends with the questions that keep a file from being silently changed, and
// the recent files.
#include "desktop/app/documents.h"

#include "desktop/app/app_state.h"

#include "common/atomic_write.h"
#include "common/utf8.h"
#include "desktop/model/save_target.h"

#include <QTimer>
#include <QUrl>

namespace elvarin::desktop::app {

namespace {

std::string shown(const std::filesystem::path& path) { return utf8::decode_lossy(path.string()); }

QString folder_url(const std::optional<std::filesystem::path>& path) {
  if (!path || !path->has_parent_path()) return {};
  return QUrl::fromLocalFile(QString::fromStdString(path->parent_path().string())).toString();
}

}  // namespace

bool Documents::modified() const { return app_.editor().modified(); }

// The action either runs at once or travels inside the question, where answer() finds it again in
// `dialog.action`.
void Documents::request(PendingAction action) {
  if (!modified()) {
    perform(std::move(action));
    return;
  }
  Dialog dialog;
  dialog.kind = DialogKind::UnsavedChanges;
  dialog.title = "Modifications non enregistrées";
  dialog.message = "Le document « " + document_.display_name() +
                   " » contient des modifications non enregistrées. Voulez-vous les enregistrer ?";
  // The order matters: answer() knows the buttons by index, 0 to save, 1 to go on without saving,
  // and does nothing on any other.
  dialog.buttons = {"Enregistrer", "Ne pas enregistrer", "Annuler"};
  dialog.action = std::move(action);
  app_.dialogs().show_dialog(std::move(dialog));
}

// Nothing here looks at unsaved changes, so callers come through request() or have just saved or
// been told to discard the text.
void Documents::perform(PendingAction action) {
  switch (action.kind) {
    case PendingAction::Kind::New: new_document(); break;
    case PendingAction::Kind::Open: open_dialog(); break;
    case PendingAction::Kind::OpenPath: open_path(action.path); break;
    case PendingAction::Kind::Quit: app_.quit_now(); break;
  }
}

// Only the unsaved-changes question can lapse this way; messages and save questions stay valid
// whatever the modified state.
bool Documents::needless(const Dialog& dialog, bool modified) {
  return dialog.kind == DialogKind::UnsavedChanges && !modified;
}

void Documents::answer(Dialog dialog, int button) {
  switch (dialog.kind) {
    case DialogKind::Message: break;
    case DialogKind::UnsavedChanges:
      if (button == 0) {
        // save() gets a copy of the action because it is still needed here on true. On false
        // nothing was written yet, and the copy waits in whichever dialog or question came up, so
        // the action cannot run twice.
        if (save(*dialog.action)) perform(std::move(*dialog.action));
      } else if (button == 1) {
        perform(std::move(*dialog.action));
      }
      break;
    case DialogKind::IncompatibleEncoding:
    case DialogKind::LossySave:
    case DialogKind::ChangedOnDisk:
    case DialogKind::OtherFile: answer_save_question(std::move(dialog), button); break;
    case DialogKind::ReplaceExisting: answer_replace_question(dialog, button); break;
  }
}

void Documents::new_document() {
  app_.checking().stop_debounce();
  app_.editor().set_text(std::string());
  // Clearing the record drops the path, stamp and lossy flag of the former file, so the next save
  // goes to the save dialog and cannot touch that file.
  document_ = {};
  app_.corrections().reset_analysis_state();
  app_.set_status_message("Nouveau document");
  show_document();
  app_.update_all();
  // The focus is given on the next turn of the event loop. The window is also the timer's context
  // object, so the call is dropped if the window is destroyed first.
  if (app_.window()) QTimer::singleShot(0, app_.window(), [w = app_.window()] { w->focus_editor(); });
}

void Documents::open_dialog() {
  // `file_dialog_` doubles as the lock that allows one file dialog at a time. It must be reset on
  // every way out, or no further dialog opens.
  if (file_dialog_ || app_.window() == nullptr) return;
  file_dialog_ = FileDialogState{};
  app_.window()->set_file_dialog_folder(folder_url(document_.path));
  app_.window()->set_file_dialog_name(QString());
  // The window's mode is 0 for no file dialog, 1 for open and 2 for save; it is kept in step with
  // `file_dialog_`.
  app_.window()->set_file_dialog_mode(1);
}

void Documents::save_as(std::optional<PendingAction> then) {
  if (file_dialog_) {
    // Only a save dialog takes a follow-up, and a request without one leaves the follow-up already
    // waiting in place.
    if (file_dialog_->save && then) file_dialog_->then = std::move(then);
    return;  // otherwise `then` is dropped with the request
  }
  if (app_.window() == nullptr) return;
  // A document without a path is offered "document.txt", one with a path its own file name, and a
  // path ending in a separator an empty name.
  const std::string name = !document_.path                  ? std::string("document.txt")
                           : document_.path->has_filename() ? utf8::decode_lossy(document_.path->filename().string())
                                                            : std::string();
  open_save_dialog(folder_url(document_.path), QString::fromStdString(name), std::move(then));
}

// Overwrites any dialog state and uses the window unchecked, so callers make sure that no dialog
// is pending and that the window exists.
void Documents::open_save_dialog(const QString& folder, const QString& name, std::optional<PendingAction> then) {
  file_dialog_ = FileDialogState{true, std::move(then), name};
  app_.window()->set_file_dialog_folder(folder);
  app_.window()->set_file_dialog_name(name);
  app_.window()->set_file_dialog_mode(2);
}

namespace {

std::filesystem::path local_path(const QString& url) {
  const QUrl parsed(url);
  return std::filesystem::path((parsed.isLocalFile() ? parsed.toLocalFile() : url).toStdString());
}

}  // namespace

void Documents::on_file_picked(const QString& url) {
  // Open dialogs and cancelled ones need no question, and on_file_chosen handles both.
  if (!file_dialog_ || !file_dialog_->save || url.isEmpty()) {
    on_file_chosen(url);
    return;
  }
  // Normalised as text, without the disk: "/a/b/../c.txt" becomes "/a/c.txt". A trailing separator
  // survives this, which is why the folder case below strips it.
  std::filesystem::path path = local_path(url).lexically_normal();
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    // A folder's name: into that folder, as a native dialog goes, on the name first offered.
    if (!path.has_filename()) path = path.parent_path();
    // The follow-up and the name live inside the state, so they are taken out before the reset
    // destroys them.
    std::optional<PendingAction> then = std::move(file_dialog_->then);
    const QString name = file_dialog_->name;
    file_dialog_.reset();
    app_.window()->set_file_dialog_mode(0);
    // Shown again on the next turn, once it has closed on its answer (else its closing takes
    // the focus from the name).
    const QString folder = QUrl::fromLocalFile(QString::fromStdString(path.string())).toString();
    // The timer holds only a weak reference to the application's cell, so it does not keep it
    // alive. The follow-up is copied into the lambda and goes on with the reopened dialog.
    QTimer::singleShot(0, app_.window(), [weak = app_.cell(), folder, name, then] {
      if (auto cell = weak.lock())
        cell->run_with([folder, name, then](AppState& s) {
          Documents& documents = s.documents();
          // Things may have changed in the meantime: if another file dialog is up or the window is
          // gone, nothing is opened and the follow-up is dropped.
          if (!documents.file_dialog_ && s.window()) documents.open_save_dialog(folder, name, then);
        });
    });
    return;
  }
  // The link itself is tested, not its target, so a dangling link counts as an existing name and
  // is asked about. A name not in use goes straight on to the save.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
    on_file_chosen(url);
    return;
  }
  // The dialog has closed on its answer; it stays ours until the question is answered.
  Dialog question;
  question.kind = DialogKind::ReplaceExisting;
  question.title = "Le fichier existe déjà";
  question.message = "« " + shown(path.filename()) + " » existe déjà dans « " + shown(path.parent_path()) +
                     " ». Le remplacer écrasera son contenu. Voulez-vous le remplacer ?";
  question.buttons = {"Remplacer", "Annuler"};  // Return replaces, Escape chooses again
  // The answer rebuilds its URL from this normalised path. `file_dialog_` stays set meanwhile,
  // keeping the follow-up and holding back other file dialogs.
  question.target = path;
  app_.dialogs().show_dialog(std::move(question));
}

void Documents::answer_replace_question(const Dialog& dialog, int button) {
  if (!file_dialog_ || app_.window() == nullptr) return;
  const QString url = QUrl::fromLocalFile(QString::fromStdString(dialog.target.string())).toString();
  // A confirmed replacement leaves through on_file_chosen like any other choice, so save_to's own
  // questions still apply.
  if (button == 0) {
    on_file_chosen(url);
    return;
  }
  // « Annuler »: back to the save dialog, on the name picked.
  std::optional<PendingAction> then = std::move(file_dialog_->then);
  // For a target "/a/b.txt" the dialog comes back in "/a" with the name "b.txt", and the follow-up
  // moves on to the new state.
  file_dialog_.reset();
  app_.window()->set_file_dialog_mode(0);
  open_save_dialog(folder_url(dialog.target), QString::fromStdString(shown(dialog.target.filename())), std::move(then));
}

void Documents::on_file_chosen(const QString& url) {
  if (!file_dialog_) return;
  // The state is taken and cleared before anything is saved. A question raised by save_to can lead
  // to save_as, which opens no dialog while `file_dialog_` is set.
  FileDialogState dialog = std::move(*file_dialog_);
  file_dialog_.reset();
  if (app_.window()) app_.window()->set_file_dialog_mode(0);
  if (url.isEmpty()) return;  // cancelled: a save's follow-up is dropped
  const std::filesystem::path path = local_path(url);
  if (!dialog.save) {
    // Edits may have come since the question before the dialog: ask again.
    request({PendingAction::Kind::OpenPath, path});
    return;
  }
  // The follow-up is copied into the save and performed here only if the file was written now;
  // otherwise the question that came up carries the copy.
  if (save_to(path, dialog.then) && dialog.then) perform(std::move(*dialog.then));
}

bool Documents::save(std::optional<PendingAction> then) {
  // False here does not mean failure: the save is still to come, and the dialog now owns the
  // follow-up, so the caller must not perform it.
  if (!document_.path) {
    save_as(std::move(then));
    return false;
  }
  return save_to(*document_.path, std::move(then));
}

bool Documents::save_to(const std::filesystem::path& path, std::optional<PendingAction> then) {
  // A new save starts with no confirmations, so answers given for an earlier save do not count.
  // The target is a copy, which matters because `path` may refer to `document_.path`, reassigned
  // on success.
  Dialog checks;
  checks.target = path;
  return save_checked(checks, std::move(then));
}

namespace {

// The other-file question's text: the path, and the file it leads to, by name.
std::string other_file_message(const std::filesystem::path& path, const document::SaveTarget& target) {
  // Two choices give four wordings. When `own_path` is false and `target.now` is empty, the text
  // says that the path is a symbolic link to the target and that saving would create that file.
  const std::string leads =
      target.own_path ? " » ne mène plus au fichier ouvert mais à « " : " » est un lien symbolique vers « ";
  return "« " + shown(path) + leads + shown(target.file) + " ». L'enregistrer " +
         (target.now ? "remplacerait" : "créerait") +
         " ce fichier-là. Voulez-vous vraiment l'enregistrer à cet endroit ?";
}

// "Enregistré : …" with the file written: the link's own name is not what was written.
std::string saved_message(const std::filesystem::path& path, const document::SaveTarget& target) {
  if (!target.through_link && !target.elsewhere) return "Enregistré : " + shown(path);
  return "Enregistré : " + shown(target.file) + " (par « " + shown(path) + " »)";
}

}  // namespace

// The questions come in this order, each asked once: character set, a path that leads to
// another file, lossy read, changes made by another program; `checks` carries the answers
// already given.
bool Documents::save_checked(const Dialog& checks, std::optional<PendingAction> then) {
  const std::filesystem::path& path = checks.target;
  // Worked out again on each pass, because the disk may have changed while a question was waiting
  // for its answer.
  const document::SaveTarget target = document::save_target(path, document_);
  // Copies `checks`, so confirmations already given travel with the next question, and moves the
  // follow-up into it. It returns false so that `return ask(...)` reports that nothing was
  // written.
  auto ask = [&](DialogKind kind, std::string title, std::string message, std::vector<std::string> buttons,
                 std::size_t default_button = 0) {
    Dialog question = checks;
    question.kind = kind;
    question.title = std::move(title);
    question.message = std::move(message);
    question.buttons = std::move(buttons);
    question.default_button = default_button;
    question.action = std::move(then);
    // Records which file the question was about; the other-file test compares against it on the
    // next pass.
    question.other_file = target.file;
    app_.dialogs().show_dialog(std::move(question));
    return false;
  };
  // No confirmation flag is needed: accepting switches the document to UTF-8, so this test fails
  // on the next pass.
  if (document_.encoding == document::Encoding::Windows1252 && !document::fits_windows_1252(app_.editor().text()))
    return ask(DialogKind::IncompatibleEncoding, "Encodage incompatible",
               "Le texte contient des caractères qui ne peuvent pas être enregistrés en Windows-1252 sans perte. "
               "Voulez-vous enregistrer le fichier en UTF-8 ?",
               {"Enregistrer en UTF-8", "Annuler"});
  // The confirmation holds only for the file that was named. If the link led to "/b/x" when asked
  // and leads to "/c/x" now, the question comes again. The default button is 2, "Annuler".
  if (target.elsewhere && !(checks.other_file_confirmed && checks.other_file == target.file))
    return ask(DialogKind::OtherFile, "Lien vers un autre fichier", other_file_message(path, target),
               {target.now ? "Remplacer ce fichier" : "Créer ce fichier", "Enregistrer sous…", "Annuler"}, 2);
  // Only writing back over the file that was read asks this, because a save elsewhere leaves the
  // unreadable bytes in the original.
  if (document_.lossy && target.own_file && !checks.lossy_confirmed)
    return ask(DialogKind::LossySave, "Octets illisibles",
               "« " + document_.display_name() +
                   " » contenait des octets illisibles, remplacés par « \uFFFD » à l'ouverture. L'enregistrer à sa "
                   "place les remplacera aussi dans le fichier. Voulez-vous l'enregistrer quand même ?",
               {"Enregistrer quand même", "Enregistrer sous…", "Annuler"});
  // Needs both a stamp from the opening or last save and one from the disk now, so a file deleted
  // in the meantime is written again without a question.
  if (target.own_file && document_.stamp && target.now && *target.now != *document_.stamp &&
      !checks.overwrite_confirmed)
    return ask(DialogKind::ChangedOnDisk, "Fichier modifié par un autre programme",
               "« " + document_.display_name() +
                   " » a été modifié sur le disque depuis son ouverture. Voulez-vous le remplacer par le texte de "
                   "l'éditeur ?",
               {"Remplacer", "Enregistrer sous…", "Annuler"});
  // The size limit applies to the encoded bytes, not to the text in memory: 40 MiB of ASCII
  // becomes about 80 MiB in UTF-16 and is refused.
  const std::string bytes = document::encode(app_.editor().text(), document_.encoding, document_.line_ending);
  std::optional<std::string> refusal = document::size_refusal(bytes.size());
  if (!refusal) {
    // The file checked above, and no link that may have come since in its place.
    if (auto written = atomic_write(target.file, bytes, {.follow_links = false}); !written) refusal = written.error();
  }
  if (refusal) {
    // Size refusals and write errors both end here. The document record and the modified state are
    // untouched, and the follow-up is not performed, so a failed save cannot lead to quitting.
    app_.dialogs().show_dialog(DialogKind::Message, "Enregistrement impossible",
                               "Impossible d'enregistrer « " + shown(path) + " » : " + *refusal + ".", {"OK"});
    status_not_saved("Enregistrement impossible : « " + shown(path) + " » n'a pas été écrit");
    return false;
  }
  // The record changes only after a successful write. The stamp is read again from the file just
  // written; with the old one, the next save would take this write for another program's change.
  document_.path = path;
  document_.stamp = document::stamp_of(target.file);
  document_.real_path = target.file;
  document_.lossy = false;  // the file now holds the text as it is
  // Must come before any follow-up: request() and the unsaved-changes gate rely on the modified
  // state.
  app_.editor().mark_saved();
  app_.preferences().settings().push_recent(path);
  app_.preferences().save_settings();
  update_recent_menu();
  app_.set_status_message(saved_message(path, target));
  show_document();
  app_.update_all();
  return true;
}

// A save that wrote nothing: an earlier "Enregistré : …" would say the opposite.
void Documents::status_not_saved(std::string message) {
  app_.set_status_message(std::move(message));
  app_.update_status();
}

void Documents::answer_save_question(Dialog dialog, int button) {
  std::optional<PendingAction> then = std::move(dialog.action);
  // The encoding question has two buttons, so its button 1 is "Annuler", whereas in the three
  // other questions button 1 is "Enregistrer sous…".
  const bool more_choices = dialog.kind != DialogKind::IncompatibleEncoding;
  if (more_choices && button == 1) {  // "Enregistrer sous…": the file read stays as it is
    save_as(std::move(then));
    return;
  }
  if (button != 0) {  // "Annuler": nothing written, the follow-up dropped
    status_not_saved("Enregistrement annulé : « " + shown(dialog.target) + " » n'a pas été écrit");
    return;
  }
  // Each accepted answer settles one test of save_checked, three through a flag in the dialog and
  // one through the document's encoding.
  switch (dialog.kind) {
    case DialogKind::IncompatibleEncoding: document_.encoding = document::Encoding::Utf8; break;
    case DialogKind::LossySave: dialog.lossy_confirmed = true; break;
    case DialogKind::ChangedOnDisk: dialog.overwrite_confirmed = true; break;
    case DialogKind::OtherFile: dialog.other_file_confirmed = true; break;
    default: return;
  }
  // All tests run again with the answers so far. For a lossy file also changed on disk, the first
  // pass asks about the bytes, the second skips that and asks about the change, and the third
  // writes.
  if (save_checked(dialog, then) && then) perform(std::move(*then));
}

void Documents::open_recent(int index) {
  // An index outside the current list is ignored, so an outdated menu entry does no harm.
  if (index < 0 || static_cast<std::size_t>(index) >= app_.preferences().settings().recent_files.size()) return;
  // The action holds its own copy of the path, so it stays valid if the recent list changes before
  // the question is answered.
  request({PendingAction::Kind::OpenPath, app_.preferences().settings().recent_files[static_cast<std::size_t>(index)]});
}

void Documents::clear_recent() {
  app_.preferences().settings().recent_files.clear();
  app_.preferences().save_settings();
  update_recent_menu();
}

void Documents::update_recent_menu() {
  if (app_.window() == nullptr) return;
  QStringList entries;
  // Entries keep the order of `recent_files`, since open_recent uses the menu index directly on
  // that list. "/home/a/x.txt" shows as "x.txt — /home/a".
  for (const std::string& entry : app_.preferences().settings().recent_files) {
    const std::filesystem::path path(entry);
    entries << QString::fromStdString(utf8::decode_lossy(path.filename().string()) + " — " +
                                      utf8::decode_lossy(path.parent_path().string()));
  }
  app_.window()->set_recent_files(entries);
}

}  // namespace elvarin::desktop::app

namespace elvarin::desktop::app {

// Connects the window's file signals to the document commands. The handlers hold the cell weakly,
// so a signal that arrives after the state is gone does nothing.
void connect_file_commands(const std::shared_ptr<AppCell>& cell, AppWindow& window) {
  const std::weak_ptr<AppCell> weak = cell;
  auto later = [weak](auto action) {
    return [weak, action](auto... args) {
      // Captures the signal's arguments by value, so the action does not depend on references
      // owned by the sender.
      if (auto strong = weak.lock()) strong->run_with([=](AppState& state) { action(state, args...); });
    };
  };
  AppWindow* w = &window;
  QObject::connect(w, &AppWindow::file_new, w, later([](AppState& s) {
                     s.documents().request({PendingAction::Kind::New, {}});
                   }));
  QObject::connect(w, &AppWindow::file_open, w, later([](AppState& s) {
                     s.documents().request({PendingAction::Kind::Open, {}});
                   }));
  // The result is ignored because a save from the menu has no follow-up to perform.
  QObject::connect(w, &AppWindow::file_save, w, later([](AppState& s) { s.documents().save(); }));
  QObject::connect(w, &AppWindow::file_save_as, w, later([](AppState& s) { s.documents().save_as(); }));
  QObject::connect(w, &AppWindow::open_recent, w,
                   later([](AppState& s, int index) { s.documents().open_recent(index); }));
  QObject::connect(w, &AppWindow::clear_recent, w, later([](AppState& s) { s.documents().clear_recent(); }));
  // A picked file goes through the folder and existing-name checks first, while a chosen one is
  // taken as the final answer.
  QObject::connect(w, &AppWindow::file_picked, w,
                   later([](AppState& s, const QString& url) { s.documents().on_file_picked(url); }));
  QObject::connect(w, &AppWindow::file_chosen, w,
                   later([](AppState& s, const QString& url) { s.documents().on_file_chosen(url); }));
}

}  // namespace elvarin::desktop::app
