// Frame formatting: where the frame controls and the client go inside a frame of a given size.
// Pure geometry, so the frame window, the minimised look and the tests share one calculation.
#pragma once

#include "pm/types.h"

namespace pm::detail {

// System measures the layout depends on (from WinQuerySysValue).
struct FrameMetrics {
  int sizeBorderX = 4, sizeBorderY = 4;  // SV_CXSIZEBORDER, SV_CYSIZEBORDER
  int dlgBorderX = 4, dlgBorderY = 4;    // SV_CXDLGFRAME, SV_CYDLGFRAME
  int borderX = 1, borderY = 1;          // SV_CXBORDER, SV_CYBORDER
  int titleHeight = 20;                  // SV_CYTITLEBAR
  int menuHeight = 20;                   // SV_CYMENU
  int vscrollWidth = 16;                 // SV_CXVSCROLL
  int hscrollHeight = 16;                // SV_CYHSCROLL
};

// Which frame controls exist (the menu and scroll bars come and go at run time).
struct FrameParts {
  bool sysmenu = false;
  bool titlebar = false;
  int minmaxButtons = 0;  // 0, 1 or 2 buttons in the FID_MINMAX control
  bool menu = false;
  bool vscroll = false;
  bool hscroll = false;
};

// Rectangles in frame coordinates (bottom-up). An absent part has an empty rectangle.
struct FrameLayout {
  int borderX = 0, borderY = 0;
  RECTL inner;  // inside the border
  RECTL sysmenu, titlebar, minmax, menu;
  RECTL vscroll, hscroll;
  RECTL separator;  // the one-pixel line between the client and a horizontal scroll bar
  RECTL corner;     // the square right of the horizontal and below the vertical scroll bar
  RECTL client;
};

// Border thickness of a frame style (FCF_/FS_ bits): sizing border, else dialog border, else
// thin border, else none.
void FrameBorder(ULONG style, const FrameMetrics& m, int* cx, int* cy);

// Lays out a frame of size cx × cy with style bits `style`. The horizontal scroll bar takes
// SV_CYHSCROLL + 1 rows at the bottom (the bar and a separator line), the vertical one
// SV_CXVSCROLL columns at the right beside the client, which is what the toolkit assumes when
// it adds bars itself.
FrameLayout LayoutFrame(ULONG style, int cx, int cy, const FrameParts& parts,
                        const FrameMetrics& m);

}  // namespace pm::detail
