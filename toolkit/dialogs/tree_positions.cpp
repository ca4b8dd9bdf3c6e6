// Positions of dialog objects. Each object stores its position relative to its parent and the
// root its position on the screen; the operations add up the chain of ancestors.
#include "dialogs/tree_internal.h"

namespace {

// Adds up x and y of the object and its ancestors; the root counts only when withRoot.
bool SumToRoot(LpxDialogTree* tree, int16_t object, bool withRoot, int16_t* x, int16_t* y) {
  if (!lpxtree::Object(tree, object)) return false;
  int32_t sx = 0, sy = 0;
  int16_t n = object;
  for (int steps = 0; n != -1 && steps <= tree->objectCount; ++steps) {
    const LpxObject* o = lpxtree::Object(tree, n);
    if (!o) break;
    int16_t parent = L_Get_Parent(tree, n);
    if (parent != -1 || withRoot) {
      sx += o->x;
      sy += o->y;
    }
    n = parent;
  }
  if (x) *x = static_cast<int16_t>(sx);
  if (y) *y = static_cast<int16_t>(sy);
  return true;
}

// Moves the controls of the object's descendants in the current showing.
void MoveDescendants(LpxDialogTree* tree, int16_t object) {
  lpxtree::ForEachDescendant(tree, object, [&](int16_t n) {
    Li_set_control_koor(tree, n, tree->currentWindow, 1);
  });
}

// Stores x, y (relative to the root; for the root: on the screen) and the size.
bool Place(LpxDialogTree* tree, int16_t object, int16_t x, int16_t y, int16_t w, int16_t h) {
  LpxObject* o = lpxtree::Object(tree, object);
  if (!o) return false;
  int16_t px = 0, py = 0;
  int16_t parent = L_Get_Parent(tree, object);
  if (parent != -1) SumToRoot(tree, parent, false, &px, &py);
  o->x = static_cast<int16_t>(x - px);
  o->y = static_cast<int16_t>(y - py);
  o->width = w;
  o->height = h;
  return true;
}

}  // namespace

extern "C" {

int16_t L_Object_Offset(LpxDialogTree* tree, int16_t object, int16_t* x, int16_t* y) {
  return SumToRoot(tree, object, true, x, y) ? 0 : -1;
}

int16_t L_Object_Rect(LpxDialogTree* tree, int16_t object, LpxRect* rect) {
  int16_t x = 0, y = 0;
  if (!rect || !SumToRoot(tree, object, true, &x, &y)) return -1;
  const LpxObject* o = lpxtree::Object(tree, object);
  L_Set_Rect(rect, x, y, o->width, o->height);
  return 0;
}

int16_t L_Get_Control_Roffset(LpxDialogTree* tree, int16_t object, int16_t* x, int16_t* y) {
  return SumToRoot(tree, object, false, x, y) ? 0 : -1;
}

int16_t L_Get_Control_Pos(LpxDialogTree* tree, int16_t object, int16_t* x, int16_t* y,
                          int16_t* w, int16_t* h) {
  const LpxObject* o = lpxtree::Object(tree, object);
  if (!o) return -1;
  if (object == 0) {
    if (x) *x = o->x;
    if (y) *y = o->y;
  } else {
    SumToRoot(tree, object, false, x, y);
  }
  if (w) *w = o->width;
  if (h) *h = o->height;
  return 0;
}

int16_t L_Get_Control_Rect(LpxDialogTree* tree, int16_t object, LpxRect* rect) {
  int16_t x = 0, y = 0, w = 0, h = 0;
  if (!rect || L_Get_Control_Pos(tree, object, &x, &y, &w, &h) != 0) return -1;
  L_Set_Rect(rect, x, y, w, h);
  return 0;
}

int16_t L_Set_Control_Pos(LpxDialogTree* tree, int16_t object, int16_t x, int16_t y,
                          int16_t w, int16_t h) {
  if (!Place(tree, object, x, y, w, h)) return -1;
  Li_set_control_koor(tree, object, tree->currentWindow, 1);
  MoveDescendants(tree, object);
  return 0;
}

int16_t L_Set_Control_Rect(LpxDialogTree* tree, int16_t object, const LpxRect* rect) {
  if (!rect) return -1;
  if (!Place(tree, object, rect->x1, rect->y1, static_cast<int16_t>(rect->x2 - rect->x1),
             static_cast<int16_t>(rect->y2 - rect->y1))) {
    return -1;
  }
  Li_set_control_koor(tree, object, tree->currentWindow, 1);
  return 0;
}

}  // extern "C"
