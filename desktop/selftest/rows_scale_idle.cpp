// Rows 40 to 42: the window at scale 2, then the program at rest and awake again.
#include "desktop/headless.h"
#include "desktop/selftest/input.h"
#include "desktop/selftest/script.h"

#include <QGuiApplication>

#include <fmt/format.h>

#include <cmath>

namespace elvarin::desktop::selftest {

namespace {

constexpr QSize kMainSize{1180, 760};  // logical pixels, the window's own size
constexpr std::chrono::seconds kAnalysisWait{5};
constexpr std::chrono::seconds kIdleWait{15};
constexpr int kDiagnosticRounds = 5;
constexpr std::chrono::milliseconds kDiagnosticRound{300};

const char* yes_no(bool value) { return value ? "true" : "false"; }

}  // namespace

RowResult row_scale_two(Script& s) {
  s.state().documents().new_document();
  type_text(s.main(), QStringLiteral("Écran à haute densité : le  texte reste net."));
  // Equal generations mean that the analysis covers the text just typed. The result is not used: a
  // late analysis costs the 5 seconds but does not fail the row.
  s.wait_for(kAnalysisWait, [&s] { return s.state().checking().analyzed_generation() == s.state().generation(); });
  headless::place_at_scale(s.main(), 2, kMainSize);
  s.state().surface().refresh_editor();
  // The scale is a float, so it is compared with a tolerance: 1.995 passes, 1.98 does not.
  s.report.check("facteur d'échelle 2 pris en compte", std::fabs(s.state().editor().metrics().scale - 2.0f) < 0.01f);
  s.screenshot("11-hidpi-x2.png", s.main());
  // Back to scale 1 at the same logical size, so that the following rows do not run at scale 2.
  headless::place_at_scale(s.main(), 1, kMainSize);
  s.pump();
  return {};
}

// The other windows lose the focus and are hidden first: a focused text field blinks.
RowResult row_idle(Script& s) {
  s.report.line("  attente du repos (clignotement limité à ~10 s)…");
  for (QWindow* other : QGuiApplication::topLevelWindows()) {
    if (other == &s.main()) continue;
    deactivate(*other);
    other->hide();
  }
  // The verdict is taken here, once; the rounds below only report and cannot turn a failure into a
  // success.
  const bool idle = s.wait_for(kIdleWait, [&s] { return !s.idle.timer_pending(); });
  for (int round = 0; !idle && round < kDiagnosticRounds; ++round) {
    // A condition that is never met makes the wait last its full 300 ms, so five rounds add about
    // 1.5 s, and only when the program failed to come to rest.
    s.wait_for(kDiagnosticRound, [] { return false; });
    s.report.line(fmt::format("  prochaine minuterie dans : {} ; focus éditeur {} ; curseur visible {}",
                              s.idle.next_timer(), yes_no(s.window.editor_focused()), yes_no(s.window.caret_on())));
  }
  s.report.check("aucune minuterie active au repos (0 % CPU)", idle);
  return {};
}

RowResult row_blink_again(Script& s) {
  key(s.main(), Qt::Key_End);
  s.pump();
  s.report.check("le clignotement reprend après une action", s.idle.timer_pending());
  return {};
}

}  // namespace elvarin::desktop::selftest
