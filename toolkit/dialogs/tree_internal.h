// Shared pieces of the dialog tree operations: checked access to objects and the walks over
// a subtree.
#pragma once

#include "lpx/dialog_tree.h"

namespace lpxtree {

// The object record, or null for a null tree or a number outside 0 ... count - 1.
inline LpxObject* Object(const LpxDialogTree* tree, int16_t object) {
  if (!tree || !tree->objects || object < 0 || object >= tree->objectCount) return nullptr;
  return tree->objects[object];
}

// The object's text block when its type has one (types 1 ... 6, 100; a colour icon's text
// block), else null.
LpxTextBlock* TextBlock(const LpxObject* o);
// True for the types whose type block is a text block.
bool HasTextBlockType(int16_t type);

// Calls visit(n) for every descendant of object in depth-first order. A tree has fewer
// descendants than objects, which bounds the walk over links that run in circles.
template <typename Visit>
void ForEachDescendant(LpxDialogTree* tree, int16_t object, Visit visit) {
  int16_t n = Li_get_next_child(tree, object, object);
  for (int steps = 0; n != -1 && steps < tree->objectCount; ++steps) {
    visit(n);
    n = Li_get_next_child(tree, object, n);
  }
}

// Updates the object's control in the showing of the current window.
inline void Update(LpxDialogTree* tree, int16_t object) {
  Li_set_control_state(tree, object, tree->currentWindow);
}

}  // namespace lpxtree
