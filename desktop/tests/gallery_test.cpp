// The widget gallery in both palettes: written as PNG files into the build folder for the
// eye, and its colours per widget and state read back from the grabbed pixels.
#include "desktop/tests/harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace elvarin::desktop::testing {
namespace {

enum class Probe {
  kFill,  // the pixel at the point
  kInk,   // the fullest ink of a text or drawing inside the item
};

struct Case {
  const char* item;
  // kFill: the point, in the item's coordinates. kInk: the area searched, whose top-left
  // pixel gives the background; a width or height <= 0 is added to the item's.
  double x, y, w, h;
  Probe probe;
  const char* light;
  const char* dark;
};

// Text and line drawings are antialiased: their fullest pixel comes this close to the ink.
constexpr int kInkTolerance = 40;

constexpr Case kCases[] = {
    // Ordinary and primary buttons: background by state, outline, label.
    {"btn_normal", 4, 15, 0, 0, Probe::kFill, "#ffffff", "#26272b"},
    {"btn_hover", 4, 15, 0, 0, Probe::kFill, "#ecece8", "#34353b"},
    {"btn_pressed", 4, 15, 0, 0, Probe::kFill, "#e0e0db", "#3e3f45"},
    {"btn_checked", 4, 15, 0, 0, Probe::kFill, "#fff1e3", "#3b2b1c"},
    {"btn_checked_all", 4, 15, 0, 0, Probe::kFill, "#fff1e3", "#3b2b1c"},
    {"btn_disabled", 4, 15, 0, 0, Probe::kFill, "#efefec", "#2d2e33"},
    {"btn_normal", 0, 15, 0, 0, Probe::kFill, "#dadad5", "#3a3b40"},
    {"btn_checked", 0, 15, 0, 0, Probe::kFill, "#f26f00", "#f26f00"},
    {"btn_normal", 4, 4, -8, -8, Probe::kInk, "#23252a", "#e6e6e3"},
    {"btn_disabled", 4, 4, -8, -8, Probe::kInk, "#62656a", "#a2a4a7"},
    {"pri_normal", 4, 15, 0, 0, Probe::kFill, "#f26f00", "#f26f00"},
    {"pri_normal", 0, 15, 0, 0, Probe::kFill, "#f26f00", "#f26f00"},
    {"pri_hover", 4, 15, 0, 0, Probe::kFill, "#ff8020", "#ff8020"},
    {"pri_pressed", 4, 15, 0, 0, Probe::kFill, "#c85a00", "#c85a00"},
    {"pri_checked_all", 4, 15, 0, 0, Probe::kFill, "#c85a00", "#c85a00"},
    {"pri_disabled", 4, 15, 0, 0, Probe::kFill, "#dcdcd7", "#3e3f45"},
    {"pri_disabled", 4, 4, -8, -8, Probe::kInk, "#55585d", "#b4b6b9"},
    {"pri_normal", 4, 4, -8, -8, Probe::kInk, "#ffffff", "#ffffff"},
    {"sep_h", 100, 0, 0, 0, Probe::kFill, "#dadad5", "#3a3b40"},
    {"sep_v", 0, 15, 0, 0, Probe::kFill, "#dadad5", "#3a3b40"},
    // Tool buttons: background, icon tint, tooltip.
    {"tool_normal", 3, 17, 0, 0, Probe::kFill, "#f7f7f5", "#1e1f22"},
    {"tool_hover", 3, 17, 0, 0, Probe::kFill, "#ecece8", "#34353b"},
    {"tool_pressed", 3, 17, 0, 0, Probe::kFill, "#e0e0db", "#3e3f45"},
    {"tool_active", 3, 17, 0, 0, Probe::kFill, "#ecece8", "#34353b"},
    {"tool_active_pressed", 3, 17, 0, 0, Probe::kFill, "#e0e0db", "#3e3f45"},
    {"tool_disabled", 3, 17, 0, 0, Probe::kFill, "#f7f7f5", "#1e1f22"},
    {"tool_normal", 3, 3, -6, -6, Probe::kInk, "#23252a", "#e6e6e3"},
    {"tool_active", 3, 3, -6, -6, Probe::kInk, "#f26f00", "#f26f00"},
    {"tool_disabled", 3, 3, -6, -6, Probe::kInk, "#62656a", "#a2a4a7"},
    {"tool_tip", 3, 45, 0, 0, Probe::kFill, "#23252a", "#3a3b40"},
    {"tooltip", 3, 3, -6, -6, Probe::kInk, "#ffffff", "#ffffff"},
    // Tabs and section title.
    {"tab_selected", 20, 32, 0, 0, Probe::kFill, "#f26f00", "#f26f00"},
    {"tab_selected", 3, 10, 0, 0, Probe::kFill, "#f7f7f5", "#1e1f22"},
    {"tab_selected_hover", 3, 10, 0, 0, Probe::kFill, "#f7f7f5", "#1e1f22"},
    {"tab_hover", 3, 10, 0, 0, Probe::kFill, "#ecece8", "#34353b"},
    {"tab_hover", 20, 32, 0, 0, Probe::kFill, "#ecece8", "#34353b"},
    {"tab_normal", 3, 10, 0, 0, Probe::kFill, "#f7f7f5", "#1e1f22"},
    {"tab_empty", 12, 32, 0, 0, Probe::kFill, "#f26f00", "#f26f00"},
    {"tab_empty", 4, 32, 0, 0, Probe::kFill, "#f7f7f5", "#1e1f22"},
    {"tab_selected", 0, 0, 0, -4, Probe::kInk, "#23252a", "#e6e6e3"},
    {"tab_normal", 0, 0, 0, -4, Probe::kInk, "#6b6e73", "#a8aaad"},
    {"section", 0, 0, 0, 0, Probe::kInk, "#23252a", "#e6e6e3"},
    // Badges by category.
    {"badge_0", 3, 11, 0, 0, Probe::kFill, "#d32f2f", "#ff6b6b"},
    {"badge_1", 3, 11, 0, 0, Probe::kFill, "#1e63d6", "#6ea8ff"},
    {"badge_2", 3, 11, 0, 0, Probe::kFill, "#c77700", "#f2b713"},
    {"badge_3", 3, 11, 0, 0, Probe::kFill, "#2e7d4f", "#5bc48a"},
    {"badge_4", 3, 11, 0, 0, Probe::kFill, "#8e44ad", "#c58af0"},
    {"badge_m1", 3, 11, 0, 0, Probe::kFill, "#8e44ad", "#c58af0"},
    {"badge_empty", 11, 11, 0, 0, Probe::kFill, "#2e7d4f", "#5bc48a"},
    {"badge_0", 0.5, 0.5, 0, 0, Probe::kFill, "#f7f7f5", "#1e1f22"},
    // Findings: background, outline and severity mark.
    {"diag_normal", 4, 45, 0, 0, Probe::kFill, "#f7f7f5", "#1e1f22"},
    {"diag_hover", 4, 45, 0, 0, Probe::kFill, "#ecece8", "#34353b"},
    {"diag_selected", 4, 45, 0, 0, Probe::kFill, "#fff1e3", "#3b2b1c"},
    {"diag_selected_hover", 4, 45, 0, 0, Probe::kFill, "#fff1e3", "#3b2b1c"},
    {"diag_selected", 0, 26, 0, 0, Probe::kFill, "#f26f00", "#f26f00"},
    {"diag_normal", 0, 26, 0, 0, Probe::kFill, "#f7f7f5", "#1e1f22"},
    {"mark", 0, 0, 0, 0, Probe::kInk, "#d32f2f", "#ff6b6b"},
    {"excerpt", 0, 0, 0, 0, Probe::kInk, "#23252a", "#e6e6e3"},
    {"message", 0, 0, 0, 0, Probe::kInk, "#6b6e73", "#a8aaad"},
    // Chips.
    {"chip_rest", 3, 14, 0, 0, Probe::kFill, "#efefec", "#2d2e33"},
    {"chip_rest", 14, 0, 0, 0, Probe::kFill, "#dadad5", "#3a3b40"},
    {"chip_hover", 3, 14, 0, 0, Probe::kFill, "#fff1e3", "#3b2b1c"},
    {"chip_hover", 14, 0, 0, 0, Probe::kFill, "#f26f00", "#f26f00"},
    {"chip_rest", 9, 4, -18, -8, Probe::kInk, "#23252a", "#e6e6e3"},
    // Tense block: the title keeps its orange, the forms follow the palette.
    {"tense_title", 0, 0, 0, 0, Probe::kInk, "#c85a00", "#c85a00"},
    {"tense_form", 0, 0, 0, 0, Probe::kInk, "#23252a", "#e6e6e3"},
    // Word lists: frame, selected row, row under the pointer, empty text.
    {"words_empty", 75, 100, 0, 0, Probe::kFill, "#ffffff", "#26272b"},
    {"words_empty", 0, 60, 0, 0, Probe::kFill, "#dadad5", "#3a3b40"},
    {"empty", 0, 0, 0, 0, Probe::kInk, "#6b6e73", "#a8aaad"},
    {"words", 3, 14, 0, 0, Probe::kFill, "#ffffff", "#26272b"},
    {"words", 3, 42, 0, 0, Probe::kFill, "#fff1e3", "#3b2b1c"},
    {"words", 3, 70, 0, 0, Probe::kFill, "#ecece8", "#34353b"},
    {"words_beyond", 3, 14, 0, 0, Probe::kFill, "#ffffff", "#26272b"},
    {"words_beyond", 3, 42, 0, 0, Probe::kFill, "#ffffff", "#26272b"},
    // Scroll bars: track and thumb by state and position.
    {"vbar_fit", 6, 60, 0, 0, Probe::kFill, "#f7f7f5", "#1e1f22"},
    {"vbar_start", 6, 5, 0, 0, Probe::kFill, "#c9c9c4", "#55575c"},
    {"vbar_start", 1, 5, 0, 0, Probe::kFill, "#f7f7f5", "#1e1f22"},
    {"vbar_start", 6, 60, 0, 0, Probe::kFill, "#f7f7f5", "#1e1f22"},
    {"vbar_mid", 6, 60, 0, 0, Probe::kFill, "#c9c9c4", "#55575c"},
    {"vbar_mid", 6, 20, 0, 0, Probe::kFill, "#f7f7f5", "#1e1f22"},
    {"vbar_end", 6, 105, 0, 0, Probe::kFill, "#c9c9c4", "#55575c"},
    {"vbar_hover", 6, 5, 0, 0, Probe::kFill, "#b7b9ba", "#b7b9ba"},
    {"vbar_pressed", 6, 5, 0, 0, Probe::kFill, "#6b6e73", "#a8aaad"},
    {"hbar_fit", 100, 6, 0, 0, Probe::kFill, "#f7f7f5", "#1e1f22"},
    {"hbar_mid", 100, 6, 0, 0, Probe::kFill, "#c9c9c4", "#55575c"},
    {"hbar_mid", 20, 6, 0, 0, Probe::kFill, "#f7f7f5", "#1e1f22"},
    {"hbar_hover", 25, 6, 0, 0, Probe::kFill, "#b7b9ba", "#b7b9ba"},
};

QColor probe(Scene& scene, const QImage& image, const Case& c) {
  QQuickItem* item = scene.find(c.item);
  if (item == nullptr) return {};
  if (c.probe == Probe::kFill) return pixel_at(image, Scene::at(item, QPointF(c.x, c.y)));
  const QSizeF size(c.w > 0 ? c.w : item->width() + c.w, c.h > 0 ? c.h : item->height() + c.h);
  const QRectF area(Scene::at(item, QPointF(c.x, c.y)), size);
  return ink(image, area, pixel_at(image, area.topLeft()));
}

TEST(Gallery, ColoursOfEveryStateInBothPalettes) {
  Scene scene("import Elvarin.Ui\nGallery {}");
  // The third row of the word list under the real pointer.
  QQuickItem* words = scene.find("words");
  ASSERT_NE(words, nullptr);
  scene.move(Scene::at(words, QPointF(60, 70)));

  for (const bool dark : {false, true}) {
    scene.set_theme(dark ? 2 : 1);
    const QImage image = scene.grab();
    save_png(image, dark ? QStringLiteral("galerie-sombre.png") : QStringLiteral("galerie-claire.png"));
    for (const Case& c : kCases) {
      const QColor expected(dark ? c.dark : c.light);
      const QColor seen = probe(scene, image, c);
      const int tolerance = c.probe == Probe::kInk ? kInkTolerance : 0;
      EXPECT_LE(distance(seen, expected), tolerance)
          << c.item << " (" << c.x << ", " << c.y << ") " << (dark ? "sombre" : "clair") << " : "
          << seen.name().toStdString() << " au lieu de " << expected.name().toStdString();
    }
  }
}

// A button that cannot be used now still reads, of every kind and in both palettes (the
// ordinary and tool-bar ones read at 2.0:1 and 2.3:1): its label or icon against what is
// behind it, as drawn, at least 4.5:1; and it still looks unusable: its ink at most
// kDimmedInk of the same button's when enabled (`enabled`, none for the primary one, whose
// fill tells). `part` names the child drawn (the whole button inside its outline when
// empty); the background is read at (3, 17) of the button.
TEST(Gallery, DisabledButtonsStayReadable) {
  const struct {
    const char* button;
    const char* part;
    const char* enabled;
  } kDisabled[] = {
      {"btn_disabled", "", "btn_normal"},
      {"pri_disabled", "", nullptr},
      {"tool_disabled", "icon", "tool_normal"},
      {"tool_label_disabled", "icon", "tool_label"},
      {"tool_label_disabled", "label", "tool_label"},
  };
  Scene scene("import Elvarin.Ui\nGallery {}");
  for (const bool dark : {false, true}) {
    scene.set_theme(dark ? 2 : 1);
    const QImage image = scene.grab();
    // The drawn part of a button, and what is behind it.
    const auto look = [&](const char* name, const char* part_name) -> std::pair<QRectF, QColor> {
      QQuickItem* button = scene.find(name);
      if (button == nullptr) return {};
      QQuickItem* part = *part_name ? button->findChild<QQuickItem*>(part_name) : button;
      if (part == nullptr) return {};
      return {*part_name ? QRectF(Scene::at(part, QPointF(0, 0)), part->size())
                         : QRectF(Scene::at(button, QPointF(4, 4)), button->size() - QSizeF(8, 8)),
              pixel_at(image, Scene::at(button, QPointF(3, 17)))};
    };
    for (const auto& c : kDisabled) {
      const std::string what = std::string(c.button) + " " + c.part + (dark ? " sombre" : " clair");
      const auto [drawn, behind] = look(c.button, c.part);
      ASSERT_FALSE(drawn.isEmpty()) << what;
      const QColor seen = ink(image, drawn, behind);
      const double ratio = contrast(seen, behind);
      // Kept in the XML report (--gtest_output=xml:FILE) for docs/measures/desktop.md.
      RecordProperty(std::string(c.button) + (*c.part ? "." : "") + c.part + (dark ? ".sombre" : ".clair"),
                     QString::number(ratio, 'f', 2).toStdString());
      EXPECT_GE(ratio, 4.5) << what;
      if (c.enabled == nullptr) continue;
      const auto [enabled_drawn, enabled_behind] = look(c.enabled, c.part);
      ASSERT_FALSE(enabled_drawn.isEmpty()) << c.enabled;
      EXPECT_LE(distance(seen, behind),
                kDimmedInk * distance(ink(image, enabled_drawn, enabled_behind), enabled_behind))
          << what;
    }
  }
}

TEST(Gallery, ShadowDarkensTheEdgeAndFadesOut) {
  Scene scene("import Elvarin.Ui\nGallery {}");
  scene.set_theme(1);
  QQuickItem* box = scene.find("shadow_box");
  ASSERT_NE(box, nullptr);
  const QImage image = scene.grab();
  const QColor background("#f7f7f5");
  const QColor near = pixel_at(image, Scene::at(box, QPointF(-1, 24)));
  const QColor far = pixel_at(image, Scene::at(box, QPointF(-8, 24)));
  EXPECT_GE(distance(near, background), 8) << near.name().toStdString();
  EXPECT_LT(near.lightness(), background.lightness());
  EXPECT_EQ(far.name(), background.name());
  // The box itself is drawn over its shadow.
  EXPECT_EQ(pixel_at(image, Scene::at(box, QPointF(3, 24))).name(), "#ffffff");
}

}  // namespace
}  // namespace elvarin::desktop::testing
