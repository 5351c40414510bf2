// Rows 4 to 8 and 13 to 16: typing, the analysis in real time, the findings and the keys of
// the editor.
#include "desktop/selftest/input.h"
#include "desktop/selftest/script.h"

#include <fmt/format.h>

#include <algorithm>

namespace elvarin::desktop::selftest {

namespace {

// Two spaces after « allé », « magazin » misspelt, « Ça été » for « Ça a été ».
constexpr std::string_view kSentence = "Je suis allé  au magazin. Ça été dur.";

constexpr std::chrono::seconds kAnalysisWait{10};

}  // namespace

// The whole text is compared with the sentence at the end, so this row needs an empty document.
// The rows after it work on the text typed here.
RowResult row_typing(Script& s) {
  s.window.focus_editor();
  s.pump();
  const QString typed = QString::fromUtf8(kSentence.data(), static_cast<qsizetype>(kSentence.size()));
  const Clock::time_point began = Clock::now();
  type_text(s.main(), typed);
  const std::chrono::duration<double, std::milli> spent = Clock::now() - began;
  // Counts code points, not bytes: « é » is two bytes in UTF-8 but one key, so dividing by the
  // byte count would make each key look faster than it is.
  const auto keys = typed.toUcs4().size();
  s.report.line(fmt::format("  frappe : {:.2f} ms par touche (traitement + rendu)", spent.count() / keys));
  s.report.check("texte saisi au clavier", s.text() == kSentence);
  return {};
}

// Types nothing itself: it waits up to 10 s for the analysis to reach the generation left by the
// typing, which is read once, before the wait.
RowResult row_live_analysis(Script& s) {
  const std::uint64_t generation = s.state().generation();
  const bool arrived =
      s.wait_for(kAnalysisWait, [&] { return s.state().checking().analyzed_generation() == generation; });
  s.report.check("analyse en temps réel (anti-rebond + fil de travail)", arrived);
  return {};
}

RowResult row_some_finding(Script& s) {
  const std::size_t count = s.state().corrections().findings().entries().size();
  s.report.line(fmt::format("  diagnostics : {}", count));
  s.report.check("au moins un diagnostic (double espace)", count >= 1);
  return {};
}

// Both sides are read after row 5 has waited for the analysis; the editor must hold one underline
// per finding, so 3 findings need 3 underlines.
RowResult row_underlines(Script& s) {
  app::AppState& state = s.state();
  s.report.check("soulignements transmis à l'éditeur",
                 state.editor().underlines().size() == state.corrections().findings().entries().size());
  return {};
}

// Without a finding that has a suggestion, the rows of the corrections panel (9 to 12) are
// skipped.
RowResult row_suggestion(Script& s) {
  s.state().surface().refresh_editor();
  s.screenshot("01-principale.png", s.main());
  const auto& entries = s.state().corrections().findings().entries();
  const auto found =
      std::find_if(entries.begin(), entries.end(), [](const DiagEntry& e) { return !e.diag.suggestions.empty(); });
  // The key is kept in the script for the corrections panel's rows; `found` is dereferenced only
  // when the search has succeeded.
  s.finding_key = found != entries.end() ? std::optional(found->key) : std::nullopt;
  s.report.check("un diagnostic avec suggestion", s.finding_key.has_value());
  if (!s.finding_key) s.skip_through = 12;
  return {};
}

// Leaves the text freshly changed, which the next row depends on.
RowResult row_generation(Script& s) {
  const std::uint64_t before = s.state().generation();
  type_text(s.main(), QStringLiteral(" Fin"));
  s.report.check("la génération du document change à chaque frappe", s.state().generation() > before);
  return {};
}

// Must run straight after the typing of row 13, with no wait or pump before the comparison: given
// time, the analysis would catch up and the two generations would be equal.
RowResult row_not_up_to_date(Script& s) {
  app::AppState& state = s.state();
  s.report.check("état « non à jour » après modification",
                 state.checking().analyzed_generation() != state.generation());
  return {};
}

RowResult row_shift_end(Script& s) {
  key(s.main(), Qt::Key_Home);
  with_modifier(s.main(), Qt::Key_Shift, Qt::Key_End);
  s.pump();
  // The selection covers one line, so it equals the whole text only while the document has a
  // single line; this row therefore comes before the one that adds a second.
  s.report.check("Maj+Fin sélectionne jusqu'à la fin de la ligne", s.selection() == s.text());
  return {};
}

// The line selected by row 15 copied and pasted on a line of its own.
RowResult row_copy_paste(Script& s) {
  with_modifier(s.main(), Qt::Key_Control, Qt::Key_C);
  // End drops the selection first; otherwise Return would replace the selected line. The paste
  // then lands on the new line, giving « magazin » twice, once per line.
  key(s.main(), Qt::Key_End);
  key(s.main(), Qt::Key_Return);
  with_modifier(s.main(), Qt::Key_Control, Qt::Key_V);
  s.pump();
  s.report.check("copier-coller (presse-papiers)",
                 occurrences(s.text(), "magazin") == 2 && s.text().find('\n') != std::string::npos);
  return {};
}

}  // namespace elvarin::desktop::selftest
