// The document and its files: opening a file into the editor in any character set the
// documents module reads, saving in the document's own character set and line ends with the
// questions that keep a file from being silently changed, the window-modal open and save
// dialogs, the recent files, and the unsaved-changes gate in front of every action that
// would throw the text away. UI thread only.
#ifndef ELVARIN_DESKTOP_APP_DOCUMENTS_H_
#define ELVARIN_DESKTOP_APP_DOCUMENTS_H_

#include "desktop/app/dialogs.h"
#include "desktop/app/pending_action.h"
#include "desktop/model/document.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <string>

namespace elvarin::desktop::app {

class AppState;

class Documents {
 public:
  explicit Documents(AppState& app) : app_(app) {}

  // Reads a document (UTF-8 with or without BOM, UTF-16, Windows-1252) into the text; a
  // file that cannot be read shows "Ouverture impossible" and leaves everything as it was
  // (a missing one leaves the recent files). Whether it was opened.
  bool open_path(const std::filesystem::path& path);
  // The file of the start options, opened once (when the window is attached).
  void open_start_file();
  // A dropped file: opened through request.
  void request_open(const std::filesystem::path& path);
  // Whether the text changed since it was opened, saved or started.
  bool modified() const;
  const document::DocumentInfo& document() const { return document_; }
  // Performs the action now when the text is not modified, otherwise asks "Modifications
  // non enregistrées" first (the question waits its turn behind other dialogs, and is
  // asked again if it comes up after the text was saved or replaced: then it just acts).
  void request(PendingAction action);
  void perform(PendingAction action);
  void new_document();
  // The window-modal open dialog (none while one is open or without a window); its answer
  // goes through request again, so edits made meanwhile are asked about.
  void open_dialog();
  // Saves to the document's file (save_as without one); true only when written now. `then`
  // is performed by the caller on true, or carried by the dialog or question that comes up.
  bool save(std::optional<PendingAction> then = std::nullopt);
  // The save dialog (none while a file dialog is open or without a window). Asked while
  // the save dialog is already open, as the answer to a question over it, that dialog takes
  // the follow-up.
  void save_as(std::optional<PendingAction> then = std::nullopt);
  // Writes the text to `path` in the document's character set and line ends, after the
  // questions it needs (Windows-1252 cannot hold the text, the file was read lossily,
  // another program changed it); a text over 64 MiB once encoded is refused. True only
  // when written.
  bool save_to(const std::filesystem::path& path, std::optional<PendingAction> then = std::nullopt);
  // The file the user accepted in the dialog: a save onto an existing name asks first
  // ("Le fichier existe déjà"; « Annuler » opens the save dialog again on that name); a
  // folder's name enters that folder, on the name the dialog was opened with.
  void on_file_picked(const QString& url);
  // The file dialog's answer, confirmed (a file URL, empty when cancelled).
  void on_file_chosen(const QString& url);
  bool file_dialog_open() const { return file_dialog_.has_value(); }
  void open_recent(int index);
  void clear_recent();
  void request_quit() { request({PendingAction::Kind::Quit, {}}); }
  // Refills the recent-files menu: "name — folder" per entry.
  void update_recent_menu();
  // The document's name, character set and line ends in the window.
  void show_document();

  // The modal dialog's handlers for this part's questions (unsaved changes, the save
  // questions, a name that exists).
  void answer(Dialog dialog, int button);
  static bool needless(const Dialog& dialog, bool modified);

 private:
  bool save_checked(const Dialog& checks, std::optional<PendingAction> then);
  void answer_save_question(Dialog dialog, int button);
  void answer_replace_question(const Dialog& dialog, int button);
  void open_save_dialog(const QString& folder, const QString& name, std::optional<PendingAction> then);
  // The status bar says that a save wrote nothing.
  void status_not_saved(std::string message);

  AppState& app_;
  document::DocumentInfo document_;
  // The file dialog on screen: the save's follow-up, or none for the open dialog.
  struct FileDialogState {
    bool save = false;
    std::optional<PendingAction> then;
    QString name;  // the name the save dialog was opened with
  };
  std::optional<FileDialogState> file_dialog_;
  bool start_file_opened_ = false;  // the start options' file has been opened (or tried)
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_DOCUMENTS_H_
