// Rows 34 and 37: opening a file, and what the writes leave behind.
#include "desktop/selftest/script.h"

#include "common/system_error.h"

#include <cerrno>
#include <fstream>

namespace elvarin::desktop::selftest {

namespace {

// The sample: a byte-order mark and CRLF line ends (25 bytes).
constexpr std::string_view kSample = "\xEF\xBB\xBFLigne un\r\nLigne deux\r\n";

}  // namespace

// Writing the sample is a precondition: without it the self-test stops.
RowResult row_open_bom_crlf(Script& s) {
  const std::filesystem::path sample = s.folder / "essai.txt";
  {
    std::ofstream out(sample, std::ios::binary | std::ios::trunc);
    out << kSample;
    if (!out.flush()) return std::unexpected("écriture de « " + sample.string() + " » : " + system_error_text(errno));
  }
  s.state().open_path(sample);
  s.pump();
  s.report.check("ouverture d'un fichier UTF-8 BOM / CRLF",
                 s.text() == "Ligne un\nLigne deux\n" && s.window.encoding_label() == QStringLiteral("UTF-8 BOM") &&
                     s.window.line_ending_label() == QStringLiteral("CRLF"));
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

}  // namespace elvarin::desktop::selftest
