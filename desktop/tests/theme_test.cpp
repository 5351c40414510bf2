// The Theme of a window tree: both palettes, the category colours, the theme switch, and
// the independence of two windows.
#include "desktop/tests/harness.h"

#include <gtest/gtest.h>

#include <QColor>

namespace elvarin::desktop::testing {
namespace {

// Compares the colours, sizes and dark flag of live QML themes with fixed tables, and checks how
// windows are created. Tests build a Scene, pick a mode with set_theme (1 light, 2 dark, 0
// following the system preference) and read the result from the theme's properties, from a widget
// or from a rendered pixel. Colours are compared as "#rrggbb" strings, which the two helpers below
// extract. The last test leaves Scene aside and drives ui::SharedGlobals directly, both with QML
// that yields a window and with QML that cannot.
struct Pair {
  // Looked up by name at run time. A name the theme lacks gives an invalid QVariant and so
  // "#000000", a value found nowhere in the table, so a misspelt row fails instead of passing
  // unnoticed.
  const char* property;
  const char* light;
  const char* dark;
};

// Every colour that follows the dark switch, and every constant (light = dark).
constexpr Pair kColours[] = {
    {"window_background", "#f7f7f5", "#1e1f22"},
    {"surface", "#ffffff", "#26272b"},
    {"surface_alt", "#efefec", "#2d2e33"},
    {"border", "#dadad5", "#3a3b40"},
    {"hover", "#ecece8", "#34353b"},
    {"pressed", "#e0e0db", "#3e3f45"},
    {"selected", "#fff1e3", "#3b2b1c"},
    {"text", "#23252a", "#e6e6e3"},
    {"text_muted", "#6b6e73", "#a8aaad"},
    {"disabled", "#62656a", "#a2a4a7"},
    {"caret", "#c85a00", "#ffb066"},
    {"spelling", "#d32f2f", "#ff6b6b"},
    {"grammar", "#1e63d6", "#6ea8ff"},
    {"typography", "#c77700", "#f2b713"},
    {"style", "#2e7d4f", "#5bc48a"},
    {"regional", "#8e44ad", "#c58af0"},
    {"primary", "#f26f00", "#f26f00"},
    {"primary_pressed", "#c85a00", "#c85a00"},
    {"focus", "#f26f00", "#f26f00"},
    {"accent", "#f2b713", "#f2b713"},
    {"ink", "#23252a", "#23252a"},
    {"neutral", "#b7b9ba", "#b7b9ba"},
};

// QColor::name() returns lower-case "#rrggbb" without alpha: expected values must be written in
// lower case, and a change of opacity alone would not be seen here.
QString colour(QObject& theme, const char* property) { return theme.property(property).value<QColor>().name(); }

// An untyped QML function is exposed with QVariant parameters and a QVariant result, so both
// macros must name QVariant for the call to match. If it does not match, result stays invalid and
// the colour reads "#000000".
QString category_colour(QObject& theme, int category) {
  QVariant result;
  QMetaObject::invokeMethod(&theme, "category_color", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, category));
  return result.value<QColor>().name();
}

TEST(Theme, BothPalettesAndTheConstants) {
  Scene scene = Scene::of("");
  for (const bool dark : {false, true}) {
    // The same scene goes from light to dark, so the second round also proves that the properties
    // follow a change of theme.
    scene.set_theme(dark ? 2 : 1);
    for (const Pair& c : kColours) {
      EXPECT_EQ(colour(scene.theme(), c.property), dark ? c.dark : c.light) << c.property << " sombre=" << dark;
    }
    // Sizes do not depend on the theme, hence one value checked in both rounds. Only the first
    // element names std::pair; it fixes the element type for the bare brace lists after it.
    for (const auto& [property, value] :
         {std::pair{"font_small", 11}, {"font_normal", 13}, {"font_large", 16}, {"font_title", 20}, {"radius", 6}}) {
      EXPECT_EQ(scene.theme().property(property).toInt(), value) << property;
    }
  }
}

// The standard widgets' disabled texts take Theme.disabled from the window's first frame
// (a palette binding of the disabled group made at construction was lost in Qt 6.4, and
// the light theme kept the enabled colour until the theme changed), then follow the theme.
TEST(Theme, DisabledStandardWidgetsAreDimmedFromTheStart) {
  Scene scene(
      "import QtQuick\nimport QtQuick.Controls.Basic as Controls\nimport Elvarin.Ui\n"
      "ThemedWindow { width: 200; height: 80; theme: 1\n"
      "  Controls.Label { objectName: \"off\"; text: \"Inactif\"; enabled: false }\n"
      "  Controls.Label { objectName: \"on\"; y: 30; text: \"Actif\" }\n}\n");
  const auto colour_of = [&](const char* name) { return scene.get(name, "color").value<QColor>().name(); };
  // Must be read before any set_theme call: a theme change would refresh the colour and hide a
  // wrong first value.
  EXPECT_EQ(colour_of("off"), "#62656a");
  EXPECT_EQ(colour_of("on"), "#23252a");
  scene.set_theme(2);
  EXPECT_EQ(colour_of("off"), "#a2a4a7");
  scene.set_theme(1);
  EXPECT_EQ(colour_of("off"), "#62656a");
}

TEST(Theme, CategoryColourFollowsTheDarkSwitch) {
  Scene scene = Scene::of("");
  struct Case {
    int category;
    const char* light;
    const char* dark;
  };
  // Categories 0 to 3 have their own colours; 7 and -1 expect the colour of 4, so numbers outside
  // the range still get a visible colour.
  const Case cases[] = {{0, "#d32f2f", "#ff6b6b"}, {1, "#1e63d6", "#6ea8ff"}, {2, "#c77700", "#f2b713"},
                        {3, "#2e7d4f", "#5bc48a"}, {4, "#8e44ad", "#c58af0"}, {7, "#8e44ad", "#c58af0"},
                        {-1, "#8e44ad", "#c58af0"}};
  for (const bool dark : {false, true}) {
    scene.set_theme(dark ? 2 : 1);
    for (const Case& c : cases) {
      EXPECT_EQ(category_colour(scene.theme(), c.category), dark ? c.dark : c.light) << c.category;
    }
  }
  // A binding that calls the function repaints when the palette changes.
  Scene badge = Scene::of("CategoryBadge { objectName: 'b'; category: 0 }");
  EXPECT_EQ(badge.get("b", "color").value<QColor>().name(), "#d32f2f");
  // Nothing but the theme changes here, so a new badge colour can only come from its binding being
  // evaluated again.
  badge.set_theme(2);
  EXPECT_EQ(badge.get("b", "color").value<QColor>().name(), "#ff6b6b");
}

TEST(Theme, WindowThemeAndSystemPreference) {
  Scene scene = Scene::of("");
  struct Case {
    int theme;
    bool system_dark;
    bool dark;
  };
  // Theme 0 copies system_dark, while 1 and 2 ignore it. The unknown value 7 stays light even when
  // the system prefers dark.
  const Case cases[] = {{0, false, false}, {0, true, true},  {1, true, false},
                        {1, false, false}, {2, false, true}, {7, true, false}};
  for (const Case& c : cases) {
    scene.set_theme(c.theme, c.system_dark);
    EXPECT_EQ(scene.theme().property("dark").toBool(), c.dark) << c.theme << " " << c.system_dark;
    // The window's background follows at the next frame.
    EXPECT_EQ(scene.pixel(QPointF(5, 5)).name(), c.dark ? "#1e1f22" : "#f7f7f5");
  }
  // Automatic: a change of the system preference alone switches back to light.
  scene.set_theme(0, true);
  scene.window().setProperty("system_dark", false);
  EXPECT_FALSE(scene.theme().property("dark").toBool());
}

TEST(Theme, TwoWindowsHaveIndependentThemes) {
  Scene first = Scene::of("AppButton { objectName: 'b'; x: 10; y: 10; width: 80; text: 'Un' }");
  Scene second = Scene::of("AppButton { objectName: 'b'; x: 10; y: 10; width: 80; text: 'Deux' }");
  // Compares addresses: with one shared theme object the checks below would say nothing about
  // independence.
  ASSERT_NE(&first.theme(), &second.theme());
  first.set_theme(2);
  EXPECT_TRUE(first.theme().property("dark").toBool());
  EXPECT_FALSE(second.theme().property("dark").toBool());
  // The point is 4 px inside the button's left edge, clear of the centred text, so the pixel shows
  // the surface colour.
  EXPECT_EQ(first.pixel(QPointF(14, 25)).name(), "#26272b");
  EXPECT_EQ(second.pixel(QPointF(14, 25)).name(), "#ffffff");
  second.set_theme(2);
  EXPECT_EQ(second.pixel(QPointF(14, 25)).name(), "#26272b");
}

TEST(SharedGlobals, WindowIsCreatedOnceAndErrorsAreReported) {
  ui::SharedGlobals globals("import Elvarin.Ui\nThemedWindow {}");
  globals.init_globals();
  auto first = globals.window_adapter_ref();
  auto again = globals.window_adapter_ref();
  ASSERT_TRUE(first.has_value());
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(*first, *again);

  ui::SharedGlobals broken("import Elvarin.Ui\nPasUnType {}");
  broken.init_globals();
  auto failed = broken.window_adapter_ref();
  // Has to be an ASSERT, since reading error() from a result that holds a value is not valid.
  ASSERT_FALSE(failed.has_value());
  EXPECT_TRUE(failed.error().startsWith("Impossible de créer la fenêtre : ")) << failed.error().toStdString();
  EXPECT_EQ(broken.theme(), nullptr);

  // This source is valid QML, but its root is an Item and not a window, which must also end in an
  // error result.
  ui::SharedGlobals not_a_window("import QtQuick\nItem {}");
  EXPECT_FALSE(not_a_window.window_adapter_ref().has_value());
}

}  // namespace
}  // namespace elvarin::desktop::testing
