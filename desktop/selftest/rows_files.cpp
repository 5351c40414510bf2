// Rows 34 to 39: a file opened and saved in its own encoding and line ends, what the writes
// leave behind, and the question before a new document throws unsaved changes away. No file
// dialog ever opens: the sample is saved to its own path.
#include "desktop/selftest/script.h"

#include "common/system_error.h"
#include "desktop/selftest/input.h"

#include <cerrno>
#include <fstream>

namespace elvarin::desktop::selftest {

namespace {

// The sample: a byte-order mark and CRLF line ends (25 bytes).
constexpr std::string_view kSample = "\xEF\xBB\xBFLigne un\r\nLigne deux\r\n";
// The sample after row 35 (28 bytes).
constexpr std::string_view kSaved = "\xEF\xBB\xBFLigne un \xC3\xA9\r\nLigne deux\r\n";
// The answers of the unsaved-changes question: save, discard, cancel.
constexpr int kCancel = 2;

}  // namespace

// Writing the sample is a precondition: without it the self-test stops.
RowResult row_open_bom_crlf(Script& s) {
  const std::filesystem::path sample = s.folder / "essai.txt";
  {
    std::ofstream out(sample, std::ios::binary | std::ios::trunc);
    out << kSample;
    if (!out.flush()) return std::unexpected("écriture de « " + sample.string() + " » : " + system_error_text(errno));
  }
  s.activate_main();
  s.state().documents().open_path(sample);
  s.pump();
  s.report.check("ouverture d'un fichier UTF-8 BOM / CRLF",
                 s.text() == "Ligne un\nLigne deux\n" && s.window.encoding_label() == QStringLiteral("UTF-8 BOM") &&
                     s.window.line_ending_label() == QStringLiteral("CRLF"));
  return {};
}

// The sample opened by row 34 has a path: the save writes there, never through a dialog.
RowResult row_save(Script& s) {
  key(s.main(), Qt::Key_End);
  type_text(s.main(), QStringLiteral(" é"));
  const bool has_path = s.state().documents().document().path.has_value();
  const bool saved = has_path && s.state().documents().save();
  s.pump();
  s.report.check("enregistrement", saved);
  return {};
}

RowResult row_saved_bytes(Script& s) {
  const std::optional<std::string> bytes = read_file(s.folder / "essai.txt");
  s.report.check("encodage et fins de ligne conservés", bytes == kSaved);
  return {};
}

RowResult row_no_temporary(Script& s) {
  std::error_code error;
  bool leftover = false;
  for (std::filesystem::directory_iterator it(s.folder, error), end; !error && it != end; it.increment(error))
    leftover = leftover || it->path().filename().string().ends_with(".tmp");
  s.report.check("aucun fichier temporaire restant", !error && !leftover);
  return {};
}

RowResult row_unsaved_question(Script& s) {
  type_text(s.main(), QStringLiteral("x"));
  emit s.window.file_new();
  s.pump();
  s.report.check("confirmation « modifications non enregistrées »", s.window.dialog_visible());
  s.screenshot("10-confirmation.png", s.main());
  return {};
}

RowResult row_cancel_keeps(Script& s) {
  emit s.window.dialog_result(kCancel);
  s.pump();
  s.report.check("« Annuler » conserve le document",
                 !s.window.dialog_visible() && s.text().find('x') != std::string::npos);
  return {};
}

}  // namespace elvarin::desktop::selftest
