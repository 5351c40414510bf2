// Rows 63 to 65: texts that tell the state. The status bar's counts keep their place while
// "En attente" becomes "À jour"; a status message cut at its cell's end shows whole in a
// tooltip; the Dictionary window's completion column stops asking for a word once one is
// typed.
#include "desktop/selftest/input.h"
#include "desktop/selftest/looks.h"
#include "desktop/selftest/script.h"

#include <QVariant>

#include <array>

namespace elvarin::desktop::selftest {

namespace {

const std::array<QString, 1> kCountsText = {QStringLiteral("Le texte est clair.")};
const QString kMissing = QStringLiteral("une expression que ce texte ne contient nulle part, même cherchée longtemps");
const QString kPrompt = QStringLiteral("Saisissez le début d'un mot.");
// Where the pointer rests when it should be over nothing.
constexpr QPointF kAway{1919, 1079};

// The right end of the counts, where they meet the analysis state.
double counts_end(Script& s) {
  s.picture(s.main());  // lays the bar out
  return window_rect(s.window.item(QStringLiteral("status_suggestions"))).right();
}

}  // namespace

RowResult row_counts_still(Script& s) {
  const bool analysed = s.type_document(kCountsText);
  type_text(s.main(), QStringLiteral(" Oui."));
  const QString waiting = s.window.analysis_status();
  const double before = counts_end(s);
  const bool done = s.wait_for(std::chrono::seconds(10), [&s] {
    return s.state().checking().analyzed_generation() == s.state().generation() &&
           s.window.analysis_status() == QStringLiteral("À jour");
  });
  s.report.check("compteurs immobiles de « En attente » à « À jour »",
                 analysed && waiting == QStringLiteral("En attente") && done && counts_end(s) == before);
  return {};
}

RowResult row_message_tooltip(Script& s) {
  emit s.window.show_find(true);
  s.pump();
  s.window.set_find_text(kMissing);
  s.window.invoke_find_edited(kMissing);
  s.window.set_replace_text(QStringLiteral("x"));
  emit s.window.replace_all();
  QQuickItem* message = s.window.item(QStringLiteral("status_message"));
  const QString whole = s.window.status_message();
  // The bar is laid out in a frame: only then does the message know it is cut, and where.
  const bool truncated = message && s.eventually([&] { return message->property("truncated").toBool(); });
  if (truncated) pointer_move(s.main(), window_rect(message).center());
  auto* tooltip = s.main().findChild<QObject*>(QStringLiteral("status_message_tooltip"), Qt::FindChildrenRecursively);
  const bool shown = truncated && tooltip && s.eventually([&] {
    return tooltip->property("visible").toBool() && tooltip->property("text").toString() == whole;
  });
  s.report.check("message tronqué de la barre d'état lisible en infobulle", shown && whole.contains(kMissing));
  pointer_move(s.main(), kAway);
  emit s.window.close_find();
  s.pump();
  return {};
}

RowResult row_completion_hint(Script& s) {
  s.state().lookups().open_dictionary(std::nullopt, 0);
  s.pump();
  app::DictionaryWindow* dictionary = s.state().lookups().dictionary_window();
  bool told = false;
  if (dictionary != nullptr) {
    dictionary->set_query(QStringLiteral("maison"));
    emit dictionary->query_edited(QStringLiteral("maison"));
    s.pump();
    // With the lexical database completions come and the hint goes.
    QQuickItem* hint = dictionary->item(QStringLiteral("completion_hint"));
    const QString text = hint ? hint->property("text").toString() : QString();
    told = hint == nullptr || (!text.isEmpty() && text != kPrompt);
    dictionary->window().hide();
  }
  s.report.check("colonne de complétion : plus d'invite une fois un mot saisi", told);
  s.activate_main();
  return {};
}

}  // namespace elvarin::desktop::selftest
