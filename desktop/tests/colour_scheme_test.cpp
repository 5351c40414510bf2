// Reading the desktop portal's colour-scheme answers and change signals.
#include "desktop/app/colour_scheme.h"

#include <gtest/gtest.h>

#include <QDBusVariant>
#include <QSignalSpy>

namespace elvarin::desktop::app {
namespace {

// One call adds one QDBusVariant layer, so nesting two calls builds the doubly wrapped answer.
QVariant wrapped(const QVariant& value) { return QVariant::fromValue(QDBusVariant(value)); }

TEST(ColourScheme, PortalValuesOfEveryWrapping) {
  const struct {
    QVariant value;
    // Empty means the value held no readable number, which differs from false: both 2 and 0 read
    // as light.
    std::optional<bool> dark;
  } cases[] = {
      {QVariant(1u), true},
      {QVariant(2u), false},
      {QVariant(0u), false},  // no preference: light
      {wrapped(QVariant(1u)), true},
      {wrapped(wrapped(QVariant(1u))), true},  // older portals wrap the answer twice
      {wrapped(wrapped(QVariant(2u))), false},
      {QVariant(QStringLiteral("dark")), std::nullopt},
      {QVariant(), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(portal_prefers_dark(c.value), c.dark) << c.value.typeName();
}

TEST(ColourScheme, ChangeSignalOfTheAppearanceKeyOnly) {
  ColourScheme scheme;
  // The spy records only what is emitted after its construction, so it comes before the calls.
  QSignalSpy spy(&scheme, &ColourScheme::detected);
  scheme.on_setting_changed("org.freedesktop.appearance", "color-scheme", QDBusVariant(1u));
  // This call has the wrong key and the next the wrong namespace; if either were let through, the
  // count below would exceed 2.
  scheme.on_setting_changed("org.freedesktop.appearance", "accent-color", QDBusVariant(2u));
  scheme.on_setting_changed("org.gnome.desktop.interface", "color-scheme", QDBusVariant(2u));
  scheme.on_setting_changed("org.freedesktop.appearance", "color-scheme", QDBusVariant(QString("?")));
  // Stops the test here on a mismatch, since the indexing below needs both entries.
  ASSERT_EQ(spy.size(), 2);
  EXPECT_EQ(spy.at(0).at(0).toBool(), true);
  EXPECT_EQ(spy.at(1).at(0).toBool(), false);  // no answer: light
}

}  // namespace
}  // namespace elvarin::desktop::app
