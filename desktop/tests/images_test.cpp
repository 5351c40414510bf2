// The images the widgets draw without the effects module: tinted icons and blurred shadows.
#include "desktop/ui/image_providers.h"

#include <gtest/gtest.h>

namespace elvarin::desktop::ui {
namespace {

TEST(TintedIcon, EveryDrawnPixelTakesTheColour) {
  TintedIconProvider provider;
  QSize size;
  const QImage image = provider.requestImage("fermer/f26f00", &size, QSize(36, 36));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(size, QSize(36, 36));
  int drawn = 0;
  int max_alpha = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() == 0) continue;
      ++drawn;
      max_alpha = std::max(max_alpha, c.alpha());
      // Rounding of premultiplied pixels moves faint ones by a few steps.
      if (c.alpha() > 128) {
        EXPECT_LE(std::abs(c.red() - 0xf2) + std::abs(c.green() - 0x6f) + c.blue(), 6) << x << "," << y;
      }
    }
  }
  EXPECT_GT(drawn, 40);
  EXPECT_EQ(max_alpha, 255);
  // The cross leaves the centre of each side empty.
  EXPECT_EQ(image.pixelColor(18, 1).alpha(), 0);
}

TEST(TintedIcon, BadNamesGiveNoImage) {
  TintedIconProvider provider;
  for (const char* id : {"inconnu/f26f00", "fermer", "fermer/zz", "../fermer/f26f00", "/f26f00"}) {
    EXPECT_TRUE(provider.requestImage(id, nullptr, QSize(18, 18)).isNull()) << id;
  }
}

TEST(Shadow, FadesFromTheBoxToNothing) {
  const QImage shadow = blurred_box(5, 6, 64);
  ASSERT_EQ(shadow.size(), QSize(35, 35));
  const int middle = 17;
  EXPECT_EQ(shadow.pixelColor(middle, middle).alpha(), 64);
  // The blur's tail leaves at most a trace on the outer edge.
  EXPECT_LE(shadow.pixelColor(0, middle).alpha(), 1);
  EXPECT_EQ(shadow.pixelColor(0, 0).alpha(), 0);
  // Rising from the outer edge to the middle, the same on all four sides.
  for (int i = 1; i <= middle; ++i) {
    EXPECT_GE(shadow.pixelColor(i, middle).alpha(), shadow.pixelColor(i - 1, middle).alpha()) << i;
    EXPECT_EQ(shadow.pixelColor(i, middle).alpha(), shadow.pixelColor(34 - i, middle).alpha()) << i;
    EXPECT_EQ(shadow.pixelColor(i, middle).alpha(), shadow.pixelColor(middle, i).alpha()) << i;
  }
  // The box edge (6 px in) is half covered.
  EXPECT_NEAR(shadow.pixelColor(6, middle).alpha(), 32, 6);
  // The corner is rounder than the side.
  EXPECT_LT(shadow.pixelColor(8, 8).alpha(), shadow.pixelColor(8, middle).alpha());

  ShadowProvider provider;
  EXPECT_FALSE(provider.requestImage("5/6/64", nullptr, {}).isNull());
  for (const char* id : {"5/6", "5/6/300", "-1/6/64", "5/x/64", "5/500/64"}) {
    EXPECT_TRUE(provider.requestImage(id, nullptr, {}).isNull()) << id;
  }
}

}  // namespace
}  // namespace elvarin::desktop::ui
