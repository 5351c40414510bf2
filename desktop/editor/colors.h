// The twelve colours of the editor image, light and dark palettes.
#ifndef ELVARIN_DESKTOP_EDITOR_COLORS_H_
#define ELVARIN_DESKTOP_EDITOR_COLORS_H_

#include "desktop/editor/underline.h"

#include <array>
#include <cstdint>

namespace elvarin::desktop::editor {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Each cast keeps the low eight bits, so 0xffd7b0 gives 255, 215, 176; bits above the lowest 24
// are dropped.
constexpr Rgba rgb(std::uint32_t hex) {
  return Rgba{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex),
              255};
}

// light() and dark() fill the members by position, so reordering the fields without both palettes
// would swap colours with no compile error.
struct EditorColors {
  Rgba background, text, selection, selection_unfocused, find_match, find_current, finding_highlight;
  std::array<Rgba, kStrokeCount> strokes;  // by Stroke
  friend bool operator==(const EditorColors&, const EditorColors&) = default;

  // The enum value is the index into `strokes`, unchecked: the palettes must list stroke colours
  // in the order of Stroke, and `s` must be below kStrokeCount.
  Rgba stroke(Stroke s) const { return strokes[static_cast<std::size_t>(s)]; }

  static constexpr EditorColors light() {
    return {rgb(0xffffff), rgb(0x23252a),
            rgb(0xffd7b0), rgb(0xe6e6e3),
            rgb(0xfcefc0), rgb(0xf2b713),
            rgb(0xfff1e3), {rgb(0xd32f2f), rgb(0x1e63d6), rgb(0xc77700), rgb(0x2e7d4f), rgb(0x8e44ad)}};
  }
  static constexpr EditorColors dark() {
    return {rgb(0x1e1f22), rgb(0xe6e6e3),
            rgb(0x6a3a14), rgb(0x3a3b40),
            rgb(0x4a4220), rgb(0x8a6a00),
            rgb(0x3a2c20), {rgb(0xff6b6b), rgb(0x6ea8ff), rgb(0xf2b713), rgb(0x5bc48a), rgb(0xc58af0)}};
  }
};

}  // namespace elvarin::desktop::editor

#endif  // ELVARIN_DESKTOP_EDITOR_COLORS_H_
