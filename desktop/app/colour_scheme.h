// The desktop's preferred colour scheme, read from the desktop portal over D-Bus
// (org.freedesktop.portal.Settings, "org.freedesktop.appearance" "color-scheme": 1 dark,
// 0 no preference, 2 light) and followed through its SettingChanged signal. Without a portal
// the application palette's lightness decides; no answer at all counts as light.
// UI thread only.
#ifndef ELVARIN_DESKTOP_APP_COLOUR_SCHEME_H_
#define ELVARIN_DESKTOP_APP_COLOUR_SCHEME_H_

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class QDBusVariant;

namespace elvarin::desktop::app {

// The portal's value (possibly wrapped in D-Bus variants, as portals of different ages
// answer): dark for 1, light for any other number; none when it holds no number.
std::optional<bool> portal_prefers_dark(const QVariant& value);

// Whether the application palette looks dark (window colour lightness below half).
bool palette_is_dark();

class ColourScheme : public QObject {
  Q_OBJECT

 public:
  explicit ColourScheme(QObject* parent = nullptr);

  // Asks the portal once (asynchronously) and subscribes to its changes; the answer comes
  // as `detected`, falling back to the palette when the portal cannot be reached.
  void detect();

 signals:
  void detected(bool dark);

 public slots:
  // The portal's change signal.
  void on_setting_changed(const QString& name_space, const QString& key, const QDBusVariant& value);
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_COLOUR_SCHEME_H_
