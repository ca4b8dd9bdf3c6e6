/*
 * Draws the frame's look through GPI, turning each colour role into a CLR_ value at the moment of
 * drawing. FillBox underlies the shapes: Bevel is four thin fills, and DrawGlyph composes its
 * signs from fills and bevels. Text goes separately, with the font's extent giving
 * CenteredBaseline the y that DrawText expects. The drawing helpers leave the colours and mixes
 * they set in the presentation space.
 */
#include "win/frame_draw.h"

#include <algorithm>

#include "pm/gpi.h"

namespace pm::detail {
namespace {

LONG ColorOf(Ink ink) {
  switch (ink) {
    case Ink::Face:
      return CLR_PALEGRAY;
    case Ink::Highlight:
      return CLR_WHITE;
    case Ink::Shadow:
      return CLR_DARKGRAY;
    case Ink::Outline:
      return CLR_BLACK;
    case Ink::Active:
      return CLR_DARKBLUE;
    case Ink::ActiveText:
      return CLR_WHITE;
    case Ink::Text:
      return CLR_BLACK;
    case Ink::DisabledText:
      return CLR_DARKGRAY;
  }
  return CLR_BLACK;
}

}  // namespace

void FillBox(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1, Ink color) {
  // An empty or inverted rectangle draws nothing. Without this test the far corner could land left
  // of or below x0, y0, and GpiBox would still paint between the two.
  if (x0 >= x1 || y0 >= y1) return;
  // GpiBox includes both corners, so the far corner is the last pixel inside.
  GpiSetColor(hps, ColorOf(color));
  GpiSetMix(hps, FM_OVERPAINT);
  GpiSetPattern(hps, PATSYM_SOLID);
  POINTL a{x0, y0}, b{x1 - 1, y1 - 1};
  GpiMove(hps, &a);
  GpiBox(hps, DRO_FILL, &b, 0, 0);
}

void ClipTo(HPS hps, const RECTL& r) { GpiIntersectClipRectangle(hps, &r); }

// From two pixels each way upwards, no pixel gets both colours: topLeft owns three corners and
// bottomRight only the lower right one. A very thin r gives back an inverted rectangle, which
// FillBox ignores.
RECTL Bevel(HPS hps, const RECTL& r, Ink topLeft, Ink bottomRight) {
  FillBox(hps, r.xLeft, r.yTop - 1, r.xRight, r.yTop, topLeft);
  FillBox(hps, r.xLeft, r.yBottom, r.xLeft + 1, r.yTop, topLeft);
  FillBox(hps, r.xLeft + 1, r.yBottom, r.xRight, r.yBottom + 1, bottomRight);
  FillBox(hps, r.xRight - 1, r.yBottom + 1, r.xRight, r.yTop - 1, bottomRight);
  return RECTL{r.xLeft + 1, r.yBottom + 1, r.xRight - 1, r.yTop - 1};
}

FontExtent QueryFontExtent(HPS hps) {
  FONTMETRICS fm;
  FontExtent fe;
  // If the query fails or reports no line height, fe keeps its defaults, 12 above and 4 below.
  if (GpiQueryFontMetrics(hps, sizeof fm, &fm) && fm.lMaxBaselineExt > 0) {
    fe.ascent = fm.lMaxAscender;
    fe.descent = fm.lMaxDescender;
  }
  return fe;
}

LONG TextWidth(HPS hps, std::string_view text) {
  if (text.empty()) return 0;
  POINTL box[TXTBOX_COUNT];
  if (!GpiQueryTextBox(hps, static_cast<LONG>(text.size()), text.data(), TXTBOX_COUNT, box))
    return 0;
  // The concatenation point is where a following string would start, so trailing spaces count too.
  return box[TXTBOX_CONCAT].x;
}

void DrawText(HPS hps, LONG x, LONG y, std::string_view text, Ink color) {
  if (text.empty()) return;
  GpiSetColor(hps, ColorOf(color));
  GpiSetBackMix(hps, BM_LEAVEALONE);
  POINTL pt{x, y};
  GpiCharStringAt(hps, &pt, static_cast<LONG>(text.size()), text.data());
}

LONG CenteredBaseline(const FontExtent& fe, LONG y0, LONG y1) {
  // With ascent 12 and descent 4 in a band from 0 to 20, the spare 4 pixels split evenly and the
  // baseline is 2 + 4 = 6.
  return y0 + (y1 - y0 - fe.height()) / 2 + fe.descent;
}

void DrawGlyph(HPS hps, Glyph glyph, const RECTL& r, Ink color) {
  const LONG cx = (r.xLeft + r.xRight) / 2;
  const LONG cy = (r.yBottom + r.yTop) / 2;
  const LONG size = std::min(r.xRight - r.xLeft, r.yTop - r.yBottom);
  switch (glyph) {
    case Glyph::SysMenu: {
      // A short bar with a shadow, the classic close-menu sign.
      const LONG w = std::max<LONG>(4, size / 2);
      FillBox(hps, cx - w / 2, cy - 1, cx - w / 2 + w, cy + 2, color);
      return;
    }
    case Glyph::Minimize: {
      // A small box low in the button: the window shrunk.
      const LONG w = std::max<LONG>(4, size / 3);
      const RECTL box{cx - w / 2, cy - w / 2 - 1, cx - w / 2 + w, cy - w / 2 - 1 + w};
      Bevel(hps, box, color, color);
      return;
    }
    case Glyph::Maximize: {
      const LONG w = std::max<LONG>(5, size / 2);
      const RECTL box{cx - w / 2, cy - w / 2, cx - w / 2 + w, cy - w / 2 + w};
      Bevel(hps, box, color, color);
      // Thickens the top edge to two rows; the bevel has already drawn the upper one.
      FillBox(hps, box.xLeft, box.yTop - 2, box.xRight, box.yTop, color);  // caption band
      return;
    }
    case Glyph::Restore: {
      const LONG w = std::max<LONG>(4, size / 3);
      const RECTL back{cx - w / 2 + 2, cy - w / 2 + 2, cx - w / 2 + 2 + w, cy - w / 2 + 2 + w};
      // The front box is the back one moved three pixels left and down. For size 20, w is 6: back
      // spans cx - 1 to cx + 5, front cx - 4 to cx + 2.
      const RECTL front{back.xLeft - 3, back.yBottom - 3, back.xRight - 3, back.yTop - 3};
      Bevel(hps, back, color, color);
      FillBox(hps, back.xLeft, back.yTop - 2, back.xRight, back.yTop, color);
      Bevel(hps, front, color, color);
      FillBox(hps, front.xLeft, front.yTop - 2, front.xRight, front.yTop, color);
      return;
    }
    case Glyph::Check: {
      // A tick two pixels thick: down-right from the left, then up-right to the top.
      for (int i = 0; i < 3; ++i) FillBox(hps, cx - 4 + i, cy - i, cx - 3 + i, cy - i + 2, color);
      // Starts at cy - 2, where the first stroke ended, so the two join. The tick has a fixed size
      // and does not scale with r.
      for (int i = 0; i < 5; ++i) FillBox(hps, cx - 1 + i, cy - 2 + i, cx + i, cy + i, color);
      return;
    }
    case Glyph::SubmenuArrow:
    case Glyph::ArrowRight:
      // A solid triangle pointing right, 4 columns wide and 7 rows high.
      for (int i = 0; i < 4; ++i)
        FillBox(hps, cx - 2 + i, cy - 3 + i, cx - 1 + i, cy + 4 - i, color);
      return;
    case Glyph::ArrowLeft:
      for (int i = 0; i < 4; ++i)
        FillBox(hps, cx + 1 - i, cy - 3 + i, cx + 2 - i, cy + 4 - i, color);
      return;
    case Glyph::ArrowUp:  // widest row at the bottom (y grows upwards)
      for (int i = 0; i < 4; ++i)
        FillBox(hps, cx - 3 + i, cy - 2 + i, cx + 4 - i, cy - 1 + i, color);
      return;
    case Glyph::ArrowDown:
      for (int i = 0; i < 4; ++i)
        FillBox(hps, cx - 3 + i, cy + 1 - i, cx + 4 - i, cy + 2 - i, color);
      return;
  }
}

}  // namespace pm::detail
