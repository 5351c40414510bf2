#include "desktop/headless.h"

#include "common/system_error.h"
#include "desktop/model/png_writer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>

namespace elvarin::desktop {

namespace {

// Neither the desktop's platform theme nor its accessibility bridge exist headless.
void use_software_scene_graph() {
  qputenv("QT_QPA_PLATFORMTHEME", "");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

// Rounds of pumping at most: a timer due at every round must not hold the caller forever.
constexpr int kPumpRounds = 64;

// The screens, side by side, each 1920 × 1080 logical pixels.
constexpr std::string_view kScreensJson = R"({
  "screens": [
    {"name": "s1", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBpp": 32, "dpr": 1},
    {"name": "s2", "x": 1920, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96, "logicalBpp": 32, "dpr": 1}
  ]
}
)";

}  // namespace

void use_headless_platform() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  use_software_scene_graph();
}

namespace headless {

std::expected<void, std::string> install_two_screens(const std::filesystem::path& screens_file) {
  {
    std::ofstream out(screens_file, std::ios::binary | std::ios::trunc);
    out << kScreensJson;
    if (!out.flush()) return std::unexpected("impossible d'écrire « " + screens_file.string() + " »");
  }
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(screens_file.string()));
  // The second screen's scale comes from here: the offscreen platform's own setting of a
  // screen's ratio does not reach the windows.
  qputenv("QT_SCREEN_SCALE_FACTORS", "s1=1;s2=2");
  for (const char* inherited : {"QT_SCALE_FACTOR", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_USE_PHYSICAL_DPI",
                                "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_QUICK_BACKEND"})
    qunsetenv(inherited);
  use_software_scene_graph();
  return {};
}

void pump() {
  QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher();
  for (int round = 0; round < kPumpRounds; ++round) {
    QCoreApplication::sendPostedEvents();
    // No event loop runs, so deferred deletions wait for an explicit delivery.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (dispatcher == nullptr || !dispatcher->processEvents(QEventLoop::AllEvents)) break;
  }
}

std::optional<Image> render(QWindow& window) {
  pump();
  if (!QGuiApplication::allWindows().contains(&window)) return std::nullopt;
  auto* quick = qobject_cast<QQuickWindow*>(&window);
  if (quick == nullptr) return std::nullopt;
  // The software renderer draws the whole window into the grab, changed or not.
  const QImage grabbed = quick->grabWindow().convertToFormat(QImage::Format_RGB888);
  if (grabbed.isNull()) return std::nullopt;
  Image image;
  image.width = static_cast<std::uint32_t>(grabbed.width());
  image.height = static_cast<std::uint32_t>(grabbed.height());
  const std::size_t row = std::size_t{image.width} * 3;
  image.rgb.resize(row * image.height);
  // QImage pads its rows to four bytes: copied row by row.
  for (std::uint32_t y = 0; y < image.height; ++y)
    std::copy_n(grabbed.constScanLine(static_cast<int>(y)), row, image.rgb.begin() + y * row);
  return image;
}

std::expected<void, std::string> screenshot(QWindow& window, const std::filesystem::path& path) {
  const auto image = render(window);
  if (!image) return std::unexpected(std::string("fenêtre inconnue"));
  const auto file = png::encode_png(image->width, image->height, image->rgb);
  if (!file) return std::unexpected(file.error());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return std::unexpected(system_error_text(errno));
  out.write(reinterpret_cast<const char*>(file->data()), static_cast<std::streamsize>(file->size()));
  if (!out.flush()) return std::unexpected(system_error_text(errno));
  return {};
}

bool place_at_scale(QWindow& window, int scale, QSize logical) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (std::abs(screen->devicePixelRatio() - scale) > 0.01) continue;
    window.setScreen(screen);
    // A grab right after the change of screen still has the old size: the geometry is set
    // again on the new screen.
    window.setGeometry(QRect(screen->geometry().topLeft() + QPoint(40, 40), logical));
    pump();
    return true;
  }
  return false;
}

}  // namespace headless
}  // namespace elvarin::desktop
