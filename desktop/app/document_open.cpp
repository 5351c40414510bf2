// Opening a document into the editor: any character set the documents module reads, the
// status message that says how it was read, and the dialogs of a refused or lossy read.
#include "desktop/app/app_state.h"

#include "common/utf8.h"

#include <system_error>

namespace elvarin::desktop::app {

namespace {

std::string shown(const std::filesystem::path& path) { return utf8::decode_lossy(path.string()); }

// "Ouvert : …" with what the reading changed: Windows-1252, mixed line ends, lost bytes.
std::string opened_message(const std::filesystem::path& path, const document::Decoded& decoded) {
  std::string message = "Ouvert : " + shown(path);
  if (decoded.decoded_as_1252) message += " (décodé en Windows-1252)";
  if (decoded.mixed_line_ends())
    message +=
        " — fins de ligne mixtes, normalisées en " + std::string(document::line_ending_name(decoded.line_ending));
  if (decoded.lossy) message += " — octets illisibles remplacés par « \uFFFD »";
  return message;
}

}  // namespace

void AppState::show_document() {
  if (window_ == nullptr) return;
  window_->set_document_name(QString::fromStdString(document_.display_name()));
  window_->set_encoding_label(QString::fromUtf8(document::encoding_name(document_.encoding)));
  window_->set_line_ending_label(QString::fromUtf8(document::line_ending_name(document_.line_ending)));
}

bool AppState::open_path(const std::filesystem::path& path) {
  auto loaded = document::load(path);
  if (!loaded) {
    show_dialog(DialogKind::Message, "Ouverture impossible",
                "Impossible d'ouvrir « " + shown(path) + " » : " + loaded.error() + ".", {"OK"});
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, missing))) {
      const std::filesystem::path normal = path.lexically_normal();
      const auto removed = std::erase_if(settings_.recent_files, [&](const std::string& entry) {
        return std::filesystem::path(entry).lexically_normal() == normal;
      });
      if (removed > 0) {
        save_settings();
        update_recent_menu();
      }
    }
    return false;
  }
  document::Decoded& decoded = loaded->decoded;
  debounce_.stop();
  editor_.set_text(std::move(decoded.text));
  document_ = {path, decoded.encoding, decoded.line_ending, loaded->stamp, decoded.lossy, loaded->real_path};
  settings_.push_recent(path);
  save_settings();
  update_recent_menu();
  reset_analysis_state();
  status_message_ = opened_message(path, decoded);
  requested_generation_.reset();
  analyzed_generation_.reset();
  submit_analysis();
  if (!engine_loaded_) status_message_ = "Les dictionnaires sont en cours de chargement ; l'analyse démarrera ensuite.";
  if (decoded.lossy)
    show_dialog(DialogKind::Message, "Octets illisibles",
                "« " + document_.display_name() + " » n'est pas entièrement lisible en " +
                    std::string(document::encoding_name(decoded.encoding)) +
                    " : les octets illisibles sont remplacés par « \uFFFD ». Le fichier lui-même reste intact ; "
                    "l'enregistrer à sa place demandera confirmation (« Enregistrer sous » le garde).",
                {"OK"});
  show_document();
  update_all();
  return true;
}

void AppState::request_open(const std::filesystem::path& path) { request({PendingAction::Kind::OpenPath, path}); }

}  // namespace elvarin::desktop::app
