// Rows 49 and 50: what the program says about the saved text. Undoing back to the text as it
// was saved leaves nothing unsaved; a save that wrote nothing (the file was changed by
// another program, the user answered « Annuler ») no longer shows the earlier "Enregistré".
#include "common/system_error.h"
#include "desktop/selftest/input.h"
#include "desktop/selftest/script.h"

#include <cerrno>
#include <fstream>

namespace elvarin::desktop::selftest {

namespace {

constexpr std::string_view kSaved = "Texte enregistré.\n";
constexpr std::string_view kOtherProgram = "Version écrite par un autre programme.\n";
// The answers of the question about a file changed on disk: replace, save as, cancel.
constexpr int kCancel = 2;

std::filesystem::path sample(Script& s) { return s.folder / "retour.txt"; }

bool write(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out.flush());
}

}  // namespace

// Writing the sample is a precondition: without it the self-test stops.
RowResult row_undo_to_saved(Script& s) {
  if (!write(sample(s), kSaved))
    return std::unexpected("écriture de « " + sample(s).string() + " » : " + system_error_text(errno));
  s.activate_main();
  s.state().documents().open_path(sample(s));
  s.pump();
  type_text(s.main(), QStringLiteral("mot"));  // one word: one undo step
  s.pump();
  const bool changed = s.window.modified();
  with_modifier(s.main(), Qt::Key_Control, Qt::Key_Z);
  s.pump();
  s.report.check("annuler jusqu'au texte enregistré : le document n'est plus « modifié »",
                 changed && s.text() == kSaved && !s.window.modified());
  return {};
}

RowResult row_stale_saved_status(Script& s) {
  type_text(s.main(), QStringLiteral("Un "));
  const bool saved = s.state().documents().save();
  s.pump();
  const bool said_saved = s.window.status_message().startsWith(QStringLiteral("Enregistré : "));
  const bool changed_on_disk = write(sample(s), kOtherProgram);
  type_text(s.main(), QStringLiteral("deux "));
  emit s.window.file_save();
  s.pump();
  const bool asked = s.window.dialog_visible();
  emit s.window.dialog_result(kCancel);
  s.pump();
  s.report.check("« Annuler » devant un fichier changé sur le disque : fichier gardé, plus de « Enregistré » périmé",
                 saved && said_saved && changed_on_disk && asked && !s.window.dialog_visible() &&
                     read_file(sample(s)) == kOtherProgram &&
                     !s.window.status_message().startsWith(QStringLiteral("Enregistré")));
  return {};
}

}  // namespace elvarin::desktop::selftest
