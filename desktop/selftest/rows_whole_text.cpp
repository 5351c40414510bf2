// Row 51: the whole text is checked past a line longer than 32 KiB (which the engine is given
// in parts): while typing, and asked for with « Analyser le document » (F7), when the status
// bar shows how far it has got.
#include "desktop/app/analyzer.h"
#include "desktop/selftest/input.h"
#include "desktop/selftest/script.h"

#include <QObject>

#include <algorithm>

namespace elvarin::desktop::selftest {

namespace {

constexpr std::chrono::seconds kAnalysisWait{20};
constexpr std::string_view kSentence = "Le chat dort au soleil. ";
constexpr std::string_view kAfter = "Il est allé au magazin.\n";

bool finding_from(Script& s, std::size_t offset) {
  const auto& entries = s.state().corrections().findings().entries();
  return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.diag.start >= offset; });
}

}  // namespace

RowResult row_whole_text(Script& s) {
  std::string line;
  while (line.size() <= analysis::kMaxRealtimeParagraph + 8 * 1024) line += kSentence;
  const std::size_t after = line.size() + 1;  // where the second line starts
  s.state().documents().new_document();
  s.state().surface().clipboard().set_text(line + "\n" + std::string(kAfter));
  with_modifier(s.main(), Qt::Key_Control, Qt::Key_V);
  auto analysed = [&s] { return s.state().checking().analyzed_generation() == s.state().generation(); };
  s.wait_for(kAnalysisWait, analysed);
  const bool past_while_typing = analysed() && finding_from(s, after);
  bool progress_shown = false;
  const QMetaObject::Connection watch = QObject::connect(
      &s.window, &app::AppWindow::analysis_status_changed, &s.window,
      [&] { progress_shown = progress_shown || s.window.analysis_status().contains(QLatin1Char('%')); });
  key(s.main(), Qt::Key_F7);
  s.wait_for(kAnalysisWait, analysed);
  QObject::disconnect(watch);
  s.report.check("« Analyser le document » (F7) : tout le texte, au-delà d'une ligne de 40 Kio, progression affichée",
                 past_while_typing && analysed() && finding_from(s, after) && progress_shown);
  return {};
}

}  // namespace elvarin::desktop::selftest
