// The button frame of exit pictures.
#include "dialogs/class_picture.h"

using namespace pm;

namespace lpxctl {

// Paints the frame in three layers, the fill, a black outline and a two-line bevel inside it, each
// drawn over the one before.
void PaintButtonFrame(Paint& p, bool disabled, bool pressed) {
  const HPS hps = p.hps();
  const LONG w = p.width(), h = p.height();
  GpiSetColor(hps, CLR_PALEGRAY);
  GpiSetBackColor(hps, CLR_WHITE);
  // With BM_OVERPAINT the gaps of the halftone pattern come out white instead of showing what lay
  // beneath.
  GpiSetBackMix(hps, BM_OVERPAINT);
  GpiSetPattern(hps, disabled ? PATSYM_HALFTONE : PATSYM_SOLID);
  const POINTL origin{0, 0}, corner{w - 1, h - 1};
  GpiMove(hps, &origin);
  GpiBox(hps, DRO_FILL, &corner, 6, 6);  // corner radius 3
  GpiSetPattern(hps, PATSYM_DEFAULT);
  GpiSetColor(hps, CLR_BLACK);
  GpiMove(hps, &origin);
  GpiBox(hps, DRO_OUTLINE, &corner, 6, 6);
  // Swapping the two shades turns the raised look into a sunken one.
  const LONG light = pressed ? CLR_DARKGRAY : CLR_WHITE;
  const LONG dark = pressed ? CLR_WHITE : CLR_DARKGRAY;
  for (LONG i = 1; i <= 2; ++i) {
    p.Line(i, i, w - 1 - i, i, light);          // top
    p.Line(i, i, i, h - 1 - i, light);          // left
    p.Line(i, h - 1 - i, w - 1 - i, h - 1 - i, dark);  // bottom
    p.Line(w - 1 - i, i, w - 1 - i, h - 1 - i, dark);  // right
  }
}

}  // namespace lpxctl
