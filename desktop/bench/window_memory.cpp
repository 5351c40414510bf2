// Memory of one more window tree: each window has its own QML engine (for its own Theme),
// so a second window costs an engine, its compiled types and its scene. Prints the resident
// memory after the first tree and what each further tree adds, headless.
// Usage: bench_window_memory [ROOT_TYPE] [TREES]   (default: Gallery 5)
#include "desktop/bench/arguments.h"
#include "desktop/bench/headless_app.h"
#include "desktop/bench/resident_memory.h"
#include "desktop/ui/shared_globals.h"

#include <QCoreApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(Elvarin_UiPlugin)

namespace {

using elvarin::desktop::bench::resident_mib;

// Builds, shows and renders one tree.
std::unique_ptr<elvarin::desktop::ui::SharedGlobals> open_tree(const std::string& root_type) {
  auto tree = std::make_unique<elvarin::desktop::ui::SharedGlobals>(QByteArray("import Elvarin.Ui\n") +
                                                                    QByteArray::fromStdString(root_type) + " {}");
  tree->init_globals();
  auto window = tree->window_adapter_ref();
  if (!window) {
    std::fprintf(stderr, "%s\n", qPrintable(window.error()));
    std::exit(1);
  }
  (*window)->show();
  (*window)->grabWindow();
  QCoreApplication::processEvents();
  return tree;
}

}  // namespace

int main(int argc, char** argv) {
  const elvarin::desktop::bench::HeadlessApp app(argc, argv);
  const std::string root_type = argc > 1 ? argv[1] : "Gallery";
  const int trees = elvarin::desktop::bench::int_argument(argc, argv, 2, 5);

  const double start = resident_mib();
  std::vector<std::unique_ptr<elvarin::desktop::ui::SharedGlobals>> open;
  open.push_back(open_tree(root_type));
  const double first = resident_mib();
  for (int i = 1; i < trees; ++i) open.push_back(open_tree(root_type));
  const double last = resident_mib();
  std::printf("fenêtre %s : avant %.1f Mio, première arborescence +%.1f Mio, chaque suivante +%.1f Mio (%d)\n",
              root_type.c_str(), start, first - start, trees > 1 ? (last - first) / (trees - 1) : 0.0, trees);
  return 0;
}
