// Dialog coordinates are designed for a character cell of 8 x 16 pixels; on a screen with
// another cell every object is scaled to it, rounding to the nearest pixel.
#include "lpx/resources.h"

namespace {

int16_t Scale(int16_t v, int num, int den) {
  return L_Sround(static_cast<float>(v) * static_cast<float>(num) / static_cast<float>(den));
}

void ScaleTree(LpxDialogTree* tree, bool undo) {
  if (!tree || !tree->objects) return;
  const int cw = tree->cellWidth, ch = tree->cellHeight;
  for (int16_t i = 0; i < tree->objectCount; ++i) {
    LpxObject* o = tree->objects[i];
    if (!o) continue;
    if (cw != 0) {
      o->x = undo ? Scale(o->x, 8, cw) : Scale(o->x, cw, 8);
      o->width = undo ? Scale(o->width, 8, cw) : Scale(o->width, cw, 8);
    }
    if (ch != 0) {
      o->y = undo ? Scale(o->y, 16, ch) : Scale(o->y, ch, 16);
      o->height = undo ? Scale(o->height, 16, ch) : Scale(o->height, ch, 16);
    }
  }
}

}  // namespace

extern "C" {

void Li_adjust_dialog_coordinates(LpxDialogTree* tree) { ScaleTree(tree, false); }

void Li_reset_dialog_coordinates(LpxDialogTree* tree) {
  ScaleTree(tree, true);
  if (tree) tree->cellWidth = tree->cellHeight = 0;
}

}  // extern "C"
