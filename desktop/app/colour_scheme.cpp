/*
 * Turns what the desktop says about dark or light into the signal `detected`. detect() subscribes
 * to changes before it sends its read, so a change in between is not missed, and both paths decode
 * the value with portal_prefers_dark(). Connect to `detected` before calling detect(): without a
 * session bus it is emitted during the call.
 */
#include "desktop/app/colour_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace elvarin::desktop::app {
namespace {

constexpr const char* kService = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kInterface = "org.freedesktop.portal.Settings";
constexpr const char* kNamespace = "org.freedesktop.appearance";
constexpr const char* kKey = "color-scheme";
constexpr int kReplyTimeoutMs = 1000;

}  // namespace

std::optional<bool> portal_prefers_dark(const QVariant& value) {
  QVariant inner = value;
  // At most four wrappers come off, so the loop is bounded: a number inside two variants is
  // reached after two turns, one inside five stays wrapped and gives none.
  for (int depth = 0; depth < 4 && inner.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
    inner = inner.value<QDBusVariant>().variant();
  switch (inner.metaType().id()) {
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::UChar: return inner.toUInt() == 1;
    default: return std::nullopt;
  }
}

bool palette_is_dark() { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; }

ColourScheme::ColourScheme(QObject* parent) : QObject(parent) {}

void ColourScheme::detect() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    emit detected(palette_is_dark());
    return;
  }
  bus.connect(kService, kPath, kInterface, "SettingChanged", this,
              SLOT(on_setting_changed(QString, QString, QDBusVariant)));
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Read");
  call << QString(kNamespace) << QString(kKey);
  // The call does not block; the watcher is this object's child, so it goes with it if no reply
  // has come.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kReplyTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
    done->deleteLater();
    const QDBusPendingReply<QVariant> reply = *done;
    // A timeout after kReplyTimeoutMs arrives here as an error too.
    if (reply.isError()) {
      emit detected(palette_is_dark());
      return;
    }
    emit detected(portal_prefers_dark(reply.value()).value_or(false));
  });
}

void ColourScheme::on_setting_changed(const QString& name_space, const QString& key, const QDBusVariant& value) {
  // The signal is shared by all the portal's settings, so other keys must be dropped here.
  if (name_space != kNamespace || key != kKey) return;
  emit detected(portal_prefers_dark(value.variant()).value_or(false));
}

}  // namespace elvarin::desktop::app
