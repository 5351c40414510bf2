// Opening a document into the editor: any character set the documents module reads, the
// status message that says how it was read, and the dialogs of a refused or lossy read.
#include "desktop/app/documents.h"

#include "desktop/app/app_state.h"

#include "common/utf8.h"

#include <system_error>
#include <utility>

namespace elvarin::desktop::app {

namespace {

// A file name need not hold valid UTF-8. The lossy form is for display only, and the path itself
// is what reaches the disk.
std::string shown(const std::filesystem::path& path) { return utf8::decode_lossy(path.string()); }

// "Ouvert : …" with what the reading changed: Windows-1252, mixed line ends, lost bytes.
std::string opened_message(const std::filesystem::path& path, const document::Decoded& decoded) {
  std::string message = "Ouvert : " + shown(path);
  if (decoded.decoded_as_1252) message += " (décodé en Windows-1252)";
  // Each remark is added independently, so one message can carry all three, in this order.
  if (decoded.mixed_line_ends())
    message +=
        " — fins de ligne mixtes, normalisées en " + std::string(document::line_ending_name(decoded.line_ending));
  if (decoded.lossy) message += " — octets illisibles remplacés par « \uFFFD »";
  return message;
}

}  // namespace

void Documents::show_document() {
  if (app_.window() == nullptr) return;
  app_.window()->set_document_name(QString::fromStdString(document_.display_name()));
  app_.window()->set_encoding_label(QString::fromUtf8(document::encoding_name(document_.encoding)));
  app_.window()->set_line_ending_label(QString::fromUtf8(document::line_ending_name(document_.line_ending)));
}

bool Documents::open_path(const std::filesystem::path& path) {
  auto loaded = document::load(path);
  if (!loaded) {
    app_.dialogs().show_dialog(DialogKind::Message, "Ouverture impossible",
                               "Impossible d'ouvrir « " + shown(path) + " » : " + loaded.error() + ".", {"OK"});
    std::error_code missing;
    // symlink_status looks at the link and not at what it leads to, so a dangling link still
    // counts as present and keeps its recent entry.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, missing))) {
      // Both sides are normalised as text: an entry "/a/./b.txt" matches the path "/a/b.txt". The
      // count returned saves writing the settings when no entry matched.
      const std::filesystem::path normal = path.lexically_normal();
      const auto removed = std::erase_if(app_.preferences().settings().recent_files, [&](const std::string& entry) {
        return std::filesystem::path(entry).lexically_normal() == normal;
      });
      if (removed > 0) {
        app_.preferences().save_settings();
        update_recent_menu();
      }
    }
    return false;
  }
  // A reference into `loaded`: only the text is moved out below, while the encoding, line ending
  // and lossy flag are still read after that.
  document::Decoded& decoded = loaded->decoded;
  app_.checking().stop_debounce();
  app_.editor().set_text(std::move(decoded.text));
  // What later saves depend on: save_checked compares this stamp with the file's current one and
  // asks before writing a lossy read back in place.
  document_ = {path, decoded.encoding, decoded.line_ending, loaded->stamp, decoded.lossy, loaded->real_path};
  app_.preferences().settings().push_recent(path);
  app_.preferences().save_settings();
  update_recent_menu();
  app_.corrections().reset_analysis_state();
  app_.set_status_message(opened_message(path, decoded));
  app_.checking().forget_requested();
  app_.checking().forget_analysed();
  app_.checking().submit_analysis();
  if (!app_.checking().engine_ready())
    app_.set_status_message("Les dictionnaires sont en cours de chargement ; l'analyse démarrera ensuite.");
  // The document is already open at this point, so the dialog only informs and the method still
  // returns true.
  if (decoded.lossy)
    app_.dialogs().show_dialog(
        DialogKind::Message, "Octets illisibles",
        "« " + document_.display_name() + " » n'est pas entièrement lisible en " +
            std::string(document::encoding_name(decoded.encoding)) +
            " : les octets illisibles sont remplacés par « \uFFFD ». Le fichier lui-même reste intact ; "
            "l'enregistrer à sa place demandera confirmation (« Enregistrer sous » le garde).",
        {"OK"});
  show_document();
  app_.update_all();
  return true;
}

void Documents::request_open(const std::filesystem::path& path) { request({PendingAction::Kind::OpenPath, path}); }

void Documents::open_start_file() {
  // The exchange sets the flag before anything else is tested, so a start without a file, or one
  // whose file fails to open, uses up the single attempt too.
  if (std::exchange(start_file_opened_, true) || !app_.options().file) return;
  open_path(*app_.options().file);
}

}  // namespace elvarin::desktop::app
