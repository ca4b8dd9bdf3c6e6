// What the pmdemo client window shows.
#pragma once

#include "pm/gpi.h"

namespace pmdemo {

struct View {
  bool grid = true;      // View > Grid
  bool bold = false;     // View > Bold text
  int bitmapScale = 2;   // View > Bitmap size
};

// Paints the client area of cx x cy pixels, clipped by the space to what needs painting.
void PaintClient(pm::HPS hps, pm::LONG cx, pm::LONG cy, const View& view);

}  // namespace pmdemo
