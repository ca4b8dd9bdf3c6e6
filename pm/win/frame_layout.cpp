/*
 * Divides a frame's area by cutting strips off what is left inside the border. The title row and
 * then the menu lower the top edge, the scroll bars move the right and bottom edges in, and the
 * client gets the remainder. Each cut is clamped to the space left, so in a small frame the later
 * parts shrink to nothing first.
 */
#include "win/frame_layout.h"

#include <algorithm>

#include "pm/frame.h"

namespace pm::detail {
namespace {

RECTL Rect(int x0, int y0, int x1, int y1) {
  // Degenerate sizes (a frame smaller than its decorations) collapse to empty rectangles.
  return RECTL{x0, y0, std::max(x0, x1), std::max(y0, y1)};
}

}  // namespace

void FrameBorder(ULONG style, const FrameMetrics& m, int* cx, int* cy) {
  if (style & FCF_SIZEBORDER) {
    *cx = m.sizeBorderX;
    *cy = m.sizeBorderY;
  } else if (style & FCF_DLGBORDER) {
    *cx = m.dlgBorderX;
    *cy = m.dlgBorderY;
  } else if (style & FCF_BORDER) {
    *cx = m.borderX;
    *cy = m.borderY;
  } else {
    *cx = *cy = 0;
  }
}

FrameLayout LayoutFrame(ULONG style, int cx, int cy, const FrameParts& parts,
                        const FrameMetrics& m) {
  FrameLayout l;
  FrameBorder(style, m, &l.borderX, &l.borderY);
  l.inner = Rect(l.borderX, l.borderY, cx - l.borderX, cy - l.borderY);
  const RECTL in = l.inner;

  int top = in.yTop;
  const bool titleRow = parts.sysmenu || parts.titlebar || parts.minmaxButtons > 0;
  if (titleRow) {
    const int bottom = std::max<int>(in.yBottom, top - m.titleHeight);
    const int h = top - bottom;
    int left = in.xLeft;
    int right = in.xRight;
    if (parts.sysmenu) {
      l.sysmenu = Rect(left, bottom, std::min<int>(right, left + m.titleHeight), top);
      left = l.sysmenu.xRight;
    }
    // The buttons come after the system menu and the title bar takes what lies between. For an
    // inner width of 4 to 196, a title height of 20 and two buttons, the title bar runs from 24 to
    // 156.
    if (parts.minmaxButtons > 0) {
      l.minmax =
          Rect(std::max(left, right - parts.minmaxButtons * m.titleHeight), bottom, right, top);
      right = l.minmax.xLeft;
    }
    if (parts.titlebar) l.titlebar = Rect(left, bottom, right, top);
    top -= h;
  }
  if (parts.menu) {
    const int bottom = std::max<int>(in.yBottom, top - m.menuHeight);
    l.menu = Rect(in.xLeft, bottom, in.xRight, top);
    top = bottom;
  }

  int bottom = in.yBottom;
  int right = in.xRight;
  // Narrowed before the horizontal bar is placed, so that bar ends where the vertical one begins.
  if (parts.vscroll) right = std::max<int>(in.xLeft, right - m.vscrollWidth);
  if (parts.hscroll) {
    const int barTop = std::min(top, bottom + m.hscrollHeight);
    l.hscroll = Rect(in.xLeft, bottom, right, barTop);
    const int sepTop = std::min(top, barTop + 1);
    l.separator = Rect(in.xLeft, barTop, in.xRight, sepTop);
    bottom = sepTop;
  }
  if (parts.vscroll) {
    l.vscroll = Rect(right, bottom, in.xRight, top);
    // Stops below the separator, which runs the full inner width above both the horizontal bar and
    // this corner.
    if (parts.hscroll) l.corner = Rect(right, in.yBottom, in.xRight, l.separator.yBottom);
  }
  l.client = Rect(in.xLeft, bottom, right, top);
  return l;
}

}  // namespace pm::detail
