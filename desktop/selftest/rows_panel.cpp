// Rows 9 to 12: the corrections panel selects the finding of row 8 and applies its first
// suggestion, which Ctrl+Z and Ctrl+Y undo and redo. Skipped without such a finding.
#include "desktop/selftest/input.h"
#include "desktop/selftest/script.h"

#include <fmt/format.h>

namespace elvarin::desktop::selftest {

RowResult row_select_finding(Script& s) {
  emit s.window.diag_selected(ui_key(*s.finding_key));
  s.pump();
  s.report.check("sélection d'un diagnostic dans le panneau",
                 s.state().corrections().findings().selected() == s.finding_key && s.window.has_current_diag());
  return {};
}

RowResult row_correction(Script& s) {
  s.screenshot("02-panneau-detail.png", s.main());
  s.before_correction = s.text();
  const std::string& before = s.before_correction;
  // Row 8 chose it for its suggestion; the text has not changed since.
  const DiagEntry* entry = s.state().corrections().findings().find(*s.finding_key);
  std::string expected;
  if (entry != nullptr) {
    const core::Diagnostic& diag = entry->diag;
    const std::string& suggestion = diag.suggestions.front();
    s.report.line(
        fmt::format("  correction : « {} » → « {} »", before.substr(diag.start, diag.end - diag.start), suggestion));
    expected = before.substr(0, diag.start) + suggestion + before.substr(diag.end);
  }
  emit s.window.apply_correction();
  s.pump();
  s.after_correction = s.text();
  s.report.check("correction appliquée exactement sur text[start..end] (rien d'autre ne change)",
                 entry != nullptr && s.after_correction == expected);
  return {};
}

RowResult row_undo_correction(Script& s) {
  with_modifier(s.main(), Qt::Key_Control, Qt::Key_Z);
  s.pump();
  s.report.check("Ctrl+Z annule la correction", s.text() == s.before_correction);
  return {};
}

RowResult row_redo_correction(Script& s) {
  with_modifier(s.main(), Qt::Key_Control, Qt::Key_Y);
  s.pump();
  s.report.check("Ctrl+Y rétablit la correction", s.text() == s.after_correction);
  return {};
}

}  // namespace elvarin::desktop::selftest
