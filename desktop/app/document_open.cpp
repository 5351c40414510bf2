// Opening a document into the plain text view: UTF-8 text (a byte-order mark is dropped),
// line ends folded to line feeds, at most 64 MiB. Other character sets are refused.
#include "desktop/app/app_state.h"

#include "common/system_error.h"
#include "common/utf8.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace elvarin::desktop::app {

namespace {

constexpr std::uintmax_t kMaxDocumentBytes = 64u << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct LoadedText {
  std::string text;
  bool byte_order_mark = false;
  const char* line_ending = "LF";
};

// The file's text, or the French reason it cannot be read.
std::expected<LoadedText, std::string> load_text(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error) return std::unexpected(system_error_text(error));
  if (std::filesystem::is_directory(status)) return std::unexpected(std::string("c'est un dossier"));
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > kMaxDocumentBytes) return std::unexpected(std::string("le fichier dépasse 64 Mio"));
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::unexpected(system_error_text(errno));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::unexpected(system_error_text(errno));
  LoadedText loaded;
  std::string_view view = bytes;
  if (view.starts_with(kByteOrderMark)) {
    view.remove_prefix(kByteOrderMark.size());
    loaded.byte_order_mark = true;
  }
  if (!utf8::is_valid(view)) return std::unexpected(std::string("le fichier n'est pas un texte UTF-8"));
  if (view.find('\0') != std::string_view::npos) return std::unexpected(std::string("c'est un fichier binaire"));
  bool crlf = false, cr = false, lf = false;
  loaded.text.reserve(view.size());
  for (std::size_t i = 0; i < view.size(); ++i) {
    if (view[i] != '\r') {
      lf = lf || view[i] == '\n';
      loaded.text.push_back(view[i]);
    } else if (i + 1 < view.size() && view[i + 1] == '\n') {
      crlf = true;
    } else {
      cr = true;
      loaded.text.push_back('\n');
    }
  }
  loaded.line_ending = crlf ? "CRLF" : (cr && !lf) ? "CR" : "LF";
  return loaded;
}

}  // namespace

bool AppState::open_path(const std::filesystem::path& path) {
  const std::string shown = utf8::decode_lossy(path.string());
  auto loaded = load_text(path);
  if (!loaded) {
    show_dialog(DialogKind::Message, "Ouverture impossible",
                "Impossible d'ouvrir « " + shown + " » : " + loaded.error() + ".", {"OK"});
    return false;
  }
  debounce_.stop();
  editor_.set_text(std::move(loaded->text));
  reset_analysis_state();
  status_message_ = "Ouvert : " + shown;
  submit_analysis();
  if (!engine_loaded_) status_message_ = "Les dictionnaires sont en cours de chargement ; l'analyse démarrera ensuite.";
  if (window_) {
    window_->set_document_name(QString::fromStdString(utf8::decode_lossy(path.filename().string())));
    window_->set_encoding_label(loaded->byte_order_mark ? QStringLiteral("UTF-8 BOM") : QStringLiteral("UTF-8"));
    window_->set_line_ending_label(QString::fromLatin1(loaded->line_ending));
  }
  update_all();
  return true;
}

void AppState::request_open(const std::filesystem::path& path) {
  if (modified()) return;  // the unsaved-changes question is not asked here: the typed text is kept
  open_path(path);
}

}  // namespace elvarin::desktop::app
