// Walking the links of a dialog tree: parents, depth-first order, descendants, and finding the
// object under a point.
//
// The links are those of the resource file: each object's children run from its head through
// next links to its tail, and the tail's next leads back to the parent. The loader only keeps
// trees whose links are sound; trees built in memory are walked with a step bound so that a
// broken one ends the walk instead of looping.
#include "dialogs/tree_internal.h"

namespace {

// The object's last descendant in depth-first order (the object itself when it has none).
int16_t LastDescendant(const LpxDialogTree* tree, int16_t object) {
  int16_t last = object;
  for (int steps = 0; steps < tree->objectCount; ++steps) {
    int16_t tail = lpxtree::Object(tree, last)->tail;
    if (!lpxtree::Object(tree, tail)) break;
    last = tail;
  }
  return last;
}

}  // namespace

extern "C" {

int16_t L_Get_Parent(LpxDialogTree* tree, int16_t object) {
  const LpxObject* o = lpxtree::Object(tree, object);
  if (!o || o->next == -1) return -1;
  // Along the next links the first object whose tail is the one just left is the parent.
  int16_t left = object;
  for (int steps = 0; steps < tree->objectCount; ++steps) {
    int16_t here = lpxtree::Object(tree, left)->next;
    const LpxObject* at = lpxtree::Object(tree, here);
    if (!at) return -1;
    if (at->tail == left) return here;
    left = here;
  }
  return -1;
}

int16_t Li_get_next_child(LpxDialogTree* tree, int16_t parent, int16_t object) {
  const LpxObject* o = lpxtree::Object(tree, object);
  if (!o || !lpxtree::Object(tree, parent)) return -1;
  if (o->head != -1) return lpxtree::Object(tree, o->head) ? o->head : -1;
  // A parent without children has no successor inside its subtree.
  if (object == parent) return -1;
  int16_t left = object;
  for (int steps = 0; steps < tree->objectCount; ++steps) {
    int16_t next = lpxtree::Object(tree, left)->next;
    if (next == -1 || next == parent) return -1;
    const LpxObject* n = lpxtree::Object(tree, next);
    if (!n) return -1;
    if (n->tail != left) return next;  // a sibling
    left = next;                       // back at the parent of the object left: climb on
  }
  return -1;
}

int16_t Li_lpx_child_count(LpxDialogTree* tree, int16_t object) {
  if (!lpxtree::Object(tree, object)) return 0;
  int16_t count = 0;
  lpxtree::ForEachDescendant(tree, object, [&](int16_t) { ++count; });
  return count;
}

int16_t L_Find_Control(LpxDialogTree* tree, int16_t start, int16_t /*depth*/, int16_t x,
                       int16_t y) {
  LpxRect r;
  if (L_Object_Rect(tree, start, &r) != 0 || !L_XY_In_Rect(x, y, &r)) return -1;
  int16_t candidate = start;
  int16_t n = Li_get_next_child(tree, start, start);
  for (int steps = 0; n != -1 && steps < tree->objectCount; ++steps) {
    const LpxObject* o = lpxtree::Object(tree, n);
    bool inside = !(o->flags & LPX_OF_HIDDEN) && L_Object_Rect(tree, n, &r) == 0 &&
                  L_XY_In_Rect(x, y, &r);
    if (inside) {
      // A later object containing the point replaces the candidate: a child is drawn above
      // its parent and a later sibling above an earlier one.
      candidate = n;
      n = Li_get_next_child(tree, start, n);
      continue;
    }
    // Skip the subtree of an object that does not hold the point (or is hidden): continue
    // after its last descendant.
    n = Li_get_next_child(tree, start, LastDescendant(tree, n));
  }
  return candidate;
}

}  // extern "C"
