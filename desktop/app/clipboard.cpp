/*
 * Passes text to and from the platform clipboard, looked up once and cached even when there is
 * none, so a GUI application must exist before the first call.
 */
#include "desktop/app/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace elvarin::desktop::app {

QClipboard* Clipboard::system() {
  if (!tried_) {
    tried_ = true;
    // With a plain QCoreApplication, or no instance at all, the cast gives null and
    // QGuiApplication::clipboard() is not called.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) system_ = QGuiApplication::clipboard();
  }
  return system_;
}

void Clipboard::set_text(std::string_view text) {
  local_text_ = std::string(text);
  if (QClipboard* clipboard = system())
    clipboard->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QClipboard::Clipboard);
}

std::optional<std::string> Clipboard::text() {
  if (QClipboard* clipboard = system()) {
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    if (data == nullptr || !data->hasText()) return std::nullopt;
    return data->text().toStdString();
  }
  if (local_text_.empty()) return std::nullopt;
  return local_text_;
}

}  // namespace elvarin::desktop::app
