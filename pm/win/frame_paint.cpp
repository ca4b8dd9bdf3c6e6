// Painting a frame: its border and the parts of its inside that no control covers.
#include <algorithm>

#include "win/frame_draw.h"
#include "win/frame_internal.h"

namespace pm::detail {

namespace {

// Draws `rings` one-pixel rings from the outside in, each with its top-left and bottom-right
// colour; rings beyond the list are face coloured. Returns the rectangle inside them.
RECTL Rings(HPS hps, RECTL r, int count, const Ink (*colors)[2], int ncolors) {
  for (int i = 0; i < count; ++i) {
    const bool listed = i < ncolors;
    r = Bevel(hps, r, listed ? colors[i][0] : kFaceColor, listed ? colors[i][1] : kFaceColor);
  }
  return r;
}

}  // namespace

void PaintFrame(HWND frame) {
  RECTL update;
  HPS hps = WinBeginPaint(frame, NULLHANDLE, &update);
  RECTL r;
  WinQueryWindowRect(frame, &r);
  const ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
  const FrameLayout l = CurrentFrameLayout(frame);
  FillBox(hps, l.inner, kFaceColor);
  FillBox(hps, l.separator, kShadowColor);
  const int b = std::min(l.borderX, l.borderY);
  if (style & FCF_SIZEBORDER) {
    // Raised outside, face in between, sunk towards the contents.
    static constexpr Ink outer[][2] = {{kHighlightColor, kOutlineColor},
                                       {kFaceColor, kShadowColor}};
    RECTL in = Rings(hps, r, b - 1, outer, b >= 3 ? 2 : 1);
    if (b >= 2) Bevel(hps, in, kShadowColor, kHighlightColor);
  } else if (style & FCF_DLGBORDER) {
    static constexpr Ink rings[][2] = {{kOutlineColor, kOutlineColor},
                                       {kHighlightColor, kShadowColor}};
    Rings(hps, r, b, rings, 2);
  } else if (style & FCF_BORDER) {
    static constexpr Ink rings[][2] = {{kOutlineColor, kOutlineColor}};
    Rings(hps, r, b, rings, 1);
  }
  WinEndPaint(hps);
}

}  // namespace pm::detail
