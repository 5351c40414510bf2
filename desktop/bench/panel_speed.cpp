// The corrections panel with many findings, headless, in the 1180 × 760 main window: the
// frame after the list model takes N findings, the frames of scrolling the list by one
// page and of jumping to a row, with the number of live rows. Frames are the scene's
// synchronisation and software rendering of the window (grabWindow), in milliseconds; an
// unchanged frame is measured too.
// Usage: bench_panel_speed [FINDINGS] [FRAMES]   (default: 10000 300)
#include "desktop/bench/arguments.h"
#include "desktop/bench/headless_app.h"
#include "desktop/app/app_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

Q_IMPORT_QML_PLUGIN(Elvarin_UiPlugin)

namespace {

using elvarin::desktop::ui::DiagRow;

QList<DiagRow> findings(int count) {
  static const char* names[] = {"Orthographe", "Grammaire", "Typographie", "Style", "Particularités régionales"};
  static const char* badges[] = {"O", "G", "T", "S", "R"};
  QList<DiagRow> rows;
  rows.reserve(count);
  for (int i = 0; i < count; ++i)
    rows.push_back({names[i % 5], QStringLiteral("extrait numéro %1").arg(i), badges[i % 5],
                    QStringLiteral("Message du constat numéro %1, assez long pour être coupé").arg(i), i % 5, i,
                    i % 3});
  return rows;
}

double ms(QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

void report(const char* what, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const auto at = [&](double q) { return times[static_cast<std::size_t>(q * static_cast<double>(times.size() - 1))]; };
  std::printf("%s : médiane %.2f ms, p99 %.2f ms, max %.2f ms (%zu images)\n", what, at(0.5), at(0.99), times.back(),
              times.size());
}

int live_rows(QQuickItem* list) {
  int live = 0;
  for (QQuickItem* child : list->property("contentItem").value<QQuickItem*>()->childItems())
    if (child->objectName().startsWith(QLatin1String("finding_row_")) && child->isVisible()) ++live;
  return live;
}

}  // namespace

int main(int argc, char** argv) {
  const elvarin::desktop::bench::HeadlessApp app(argc, argv);
  const int count = elvarin::desktop::bench::int_argument(argc, argv, 1, 10000);
  const int frames = elvarin::desktop::bench::int_argument(argc, argv, 2, 300);

  auto created = elvarin::desktop::app::AppWindow::create();
  if (!created) {
    std::fprintf(stderr, "%s\n", qPrintable(created.error()));
    return 1;
  }
  auto& window = **created;
  window.window().resize(1180, 760);
  window.window().show();
  window.set_engine_ready(true);
  window.window().grabWindow();
  QCoreApplication::processEvents();

  const QList<DiagRow> rows = findings(count);
  QElapsedTimer clock;
  clock.start();
  window.diagnostics_model().replace(rows);
  window.window().grabWindow();
  std::printf("%d constats : modèle remplacé et première image en %.2f ms\n", count, ms(clock));

  QQuickItem* list = window.item(QStringLiteral("findings_list"));
  // The same frame with nothing changed: what drawing the whole window costs.
  std::vector<double> still;
  for (int i = 0; i < frames; ++i) {
    clock.restart();
    window.window().grabWindow();
    still.push_back(ms(clock));
  }
  report("image sans changement", still);
  const double page = list->height();
  const double end = list->property("contentHeight").toDouble() - page;
  std::vector<double> scroll;
  int most_live = 0;
  double y = 0;
  for (int i = 0; i < frames; ++i) {
    y = y + page > end ? 0 : y + page;
    clock.restart();
    list->setProperty("contentY", y);
    window.window().grabWindow();
    scroll.push_back(ms(clock));
    most_live = std::max(most_live, live_rows(list));
  }
  report("défilement d'une page", scroll);
  std::vector<double> jumps;
  for (int i = 0; i < frames; ++i) {
    clock.restart();
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, (i * 7919) % count), Q_ARG(int, 0));
    window.window().grabWindow();
    jumps.push_back(ms(clock));
    most_live = std::max(most_live, live_rows(list));
  }
  report("saut vers un constat", jumps);
  std::printf("lignes vivantes au plus : %d (pour %d constats)\n", most_live, count);
  return 0;
}
