#include "desktop/ui/shared_globals.h"

#include "desktop/ui/app_icon.h"
#include "desktop/ui/image_providers.h"

#include <QQmlComponent>
#include <QStringList>
#include <QUrl>

#include <utility>

namespace elvarin::desktop::ui {

SharedGlobals::SharedGlobals(QByteArray root_qml)
    : root_qml_(std::move(root_qml)), engine_(std::make_unique<QQmlEngine>()) {}

SharedGlobals::~SharedGlobals() { window_.reset(); }

void SharedGlobals::init_globals() {
  // The module's qmldir and QML files are resources under :/Elvarin/Ui.
  engine_->addImportPath(QStringLiteral("qrc:/"));
  engine_->addImageProvider(QStringLiteral("tinted"), new TintedIconProvider);
  engine_->addImageProvider(QStringLiteral("shadow"), new ShadowProvider);
}

std::expected<QQuickWindow*, QString> SharedGlobals::window_adapter_ref() {
  if (window_) return window_.get();
  if (creating_) qFatal("SharedGlobals: window created twice at once");
  creating_ = true;
  QQmlComponent component(engine_.get());
  component.setData(root_qml_, QUrl(QStringLiteral("qrc:/elvarin/window-tree.qml")));
  QObject* object = component.create();
  creating_ = false;
  auto* window = qobject_cast<QQuickWindow*>(object);
  if (window == nullptr) {
    delete object;
    QStringList errors;
    for (const QQmlError& error : component.errors()) errors << error.toString();
    return std::unexpected(
        QStringLiteral("Impossible de créer la fenêtre : %1")
            .arg(errors.isEmpty() ? QStringLiteral("ce n'est pas une fenêtre") : errors.join(u"; ")));
  }
  QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
  // Every window of the program shows its icon, also where no application icon was set
  // (program_setup.h sets it for the windows the program does not make itself).
  window->setIcon(app_icon());
  window_.reset(window);
  return window;
}

QObject* SharedGlobals::theme() const { return window_ ? window_->property("ui_theme").value<QObject*>() : nullptr; }

}  // namespace elvarin::desktop::ui
