// Drawing helpers shared by frames, title bars and menus: filled rectangles, bevelled edges,
// text in the space's current font, and the small glyphs of title buttons and menu items.
// All rectangles are inclusive-exclusive, in the space's (bottom-up) coordinates. The painting
// code names colours by their role; only frame_draw.cpp talks to the graphics engine.
#pragma once

#include <string_view>

#include "pm/types.h"

namespace pm::detail {

// The classic look: pale grey faces, white highlights, dark grey shadows, black outlines, dark
// blue for what is active or selected.
enum class Ink { Face, Highlight, Shadow, Outline, Active, ActiveText, Text, DisabledText };
constexpr Ink kFaceColor = Ink::Face;
constexpr Ink kHighlightColor = Ink::Highlight;
constexpr Ink kShadowColor = Ink::Shadow;
constexpr Ink kOutlineColor = Ink::Outline;
constexpr Ink kActiveColor = Ink::Active;
constexpr Ink kActiveTextColor = Ink::ActiveText;
constexpr Ink kTextColor = Ink::Text;
constexpr Ink kDisabledTextColor = Ink::DisabledText;

void FillBox(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1, Ink color);
inline void FillBox(HPS hps, const RECTL& r, Ink color) {
  FillBox(hps, r.xLeft, r.yBottom, r.xRight, r.yTop, color);
}
// A one-pixel edge just inside r: topLeft along the top and left, bottomRight along the bottom
// and right. Returns r shrunk by one pixel on every side.
RECTL Bevel(HPS hps, const RECTL& r, Ink topLeft, Ink bottomRight);
// Limits further drawing of the space to r.
void ClipTo(HPS hps, const RECTL& r);

// Vertical extent of the current font: pixels above and below the baseline.
struct FontExtent {
  LONG ascent = 12;
  LONG descent = 4;
  LONG height() const { return ascent + descent; }
};
FontExtent QueryFontExtent(HPS hps);
// Advance width of code page 850 text in the current font.
LONG TextWidth(HPS hps, std::string_view text);
// Draws text with its baseline at y, in `color`, leaving the background alone.
void DrawText(HPS hps, LONG x, LONG y, std::string_view text, Ink color);
// The baseline that centres the font vertically in a band from y0 to y1.
LONG CenteredBaseline(const FontExtent& fe, LONG y0, LONG y1);

// Glyphs drawn centred in a rectangle.
enum class Glyph {
  SysMenu,
  Minimize,
  Maximize,
  Restore,
  Check,
  SubmenuArrow,
  ArrowUp,
  ArrowDown,
  ArrowLeft,
  ArrowRight
};
void DrawGlyph(HPS hps, Glyph glyph, const RECTL& r, Ink color);

}  // namespace pm::detail
