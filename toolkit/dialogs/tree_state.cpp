// Selected, disabled and hidden state of dialog objects, their type and the default and
// cancel objects. Every change goes to the tree first and then to the control.
#include "dialogs/tree_internal.h"

// Redrawing belongs to the dialog windows; without them there is nothing to redraw.
extern "C" int16_t L_Fulldraw_Control(LpxDialogTree* tree, int16_t object)
    __attribute__((weak));

namespace {

int16_t Flag(LpxDialogTree* tree, int16_t object, uint16_t flag) {
  const LpxObject* o = lpxtree::Object(tree, object);
  return o && (o->flags & flag) ? 1 : 0;
}

// Sets or clears the flag on one object and updates its control; false when it already was so.
bool Change(LpxDialogTree* tree, int16_t object, uint16_t flag, bool on) {
  LpxObject* o = lpxtree::Object(tree, object);
  if (!o || ((o->flags & flag) != 0) == on) return false;
  o->flags = static_cast<uint16_t>(on ? o->flags | flag : o->flags & ~flag);
  lpxtree::Update(tree, object);
  return true;
}

// Sets or clears the flag on the object and all its descendants, updating each.
int16_t ChangeSubtree(LpxDialogTree* tree, int16_t object, uint16_t flag, bool on) {
  LpxObject* o = lpxtree::Object(tree, object);
  if (!o) return -1;
  auto apply = [&](int16_t n) {
    LpxObject* d = lpxtree::Object(tree, n);
    d->flags = static_cast<uint16_t>(on ? d->flags | flag : d->flags & ~flag);
    lpxtree::Update(tree, n);
  };
  apply(object);
  lpxtree::ForEachDescendant(tree, object, apply);
  return 0;
}

void Redraw(LpxDialogTree* tree, int16_t object) {
  if (L_Fulldraw_Control) L_Fulldraw_Control(tree, object);
}

// Disables or enables only what changes, redrawing as the mode asks.
int16_t ChangeUpdate(LpxDialogTree* tree, int16_t object, bool disable, int16_t mode) {
  if (!lpxtree::Object(tree, object)) return -1;
  if (!Change(tree, object, LPX_OF_DISABLED, disable)) return 0;
  if (mode & 0x1) Redraw(tree, object);
  lpxtree::ForEachDescendant(tree, object, [&](int16_t n) {
    if (Change(tree, n, LPX_OF_DISABLED, disable) && (mode & 0x2)) Redraw(tree, n);
  });
  return 0;
}

// The first object from 1 upward with the flag, -1 if none.
int16_t FindFirst(LpxDialogTree* tree, uint16_t flag) {
  if (!tree) return -1;
  for (int16_t n = 1; n < tree->objectCount; ++n) {
    if (Flag(tree, n, flag)) return n;
  }
  return -1;
}

}  // namespace

extern "C" {

int16_t L_Is_Control_Select(LpxDialogTree* tree, int16_t object) {
  return Flag(tree, object, LPX_OF_SELECTED);
}

int16_t L_Set_Control_State(LpxDialogTree* tree, int16_t object, int16_t flag) {
  LpxObject* o = lpxtree::Object(tree, object);
  if (!o) return -1;
  o->flags = static_cast<uint16_t>(flag ? o->flags | LPX_OF_SELECTED
                                        : o->flags & ~LPX_OF_SELECTED);
  lpxtree::Update(tree, object);
  return 0;
}

int16_t L_Select_Control(LpxDialogTree* tree, int16_t object) {
  return L_Set_Control_State(tree, object, 1);
}

int16_t L_Deselect_Control(LpxDialogTree* tree, int16_t object) {
  return L_Set_Control_State(tree, object, 0);
}

void L_Set_Flag_State(LpxDialogTree* tree, int16_t object, uint16_t* word, uint16_t mask) {
  if (!word || !lpxtree::Object(tree, object)) return;
  *word = static_cast<uint16_t>(L_Is_Control_Select(tree, object) ? *word | mask
                                                                  : *word & ~mask);
}

void L_Set_LFlag_State(LpxDialogTree* tree, int16_t object, uint32_t* word, uint32_t mask) {
  if (!word || !lpxtree::Object(tree, object)) return;
  *word = L_Is_Control_Select(tree, object) ? *word | mask : *word & ~mask;
}

int16_t L_Is_Control_Disabled(LpxDialogTree* tree, int16_t object) {
  return Flag(tree, object, LPX_OF_DISABLED);
}

int16_t L_Disable_Control(LpxDialogTree* tree, int16_t object) {
  return ChangeSubtree(tree, object, LPX_OF_DISABLED, true);
}

int16_t L_Enable_Control(LpxDialogTree* tree, int16_t object) {
  return ChangeSubtree(tree, object, LPX_OF_DISABLED, false);
}

int16_t L_DisableUpdate_Control(LpxDialogTree* tree, int16_t object, int16_t mode) {
  return ChangeUpdate(tree, object, true, mode);
}

int16_t L_EnableUpdate_Control(LpxDialogTree* tree, int16_t object, int16_t mode) {
  return ChangeUpdate(tree, object, false, mode);
}

int16_t L_Is_Control_Hidden(LpxDialogTree* tree, int16_t object) {
  return Flag(tree, object, LPX_OF_HIDDEN);
}

int16_t L_Hide_Control(LpxDialogTree* tree, int16_t object) {
  return ChangeSubtree(tree, object, LPX_OF_HIDDEN, true);
}

int16_t L_Show_Control(LpxDialogTree* tree, int16_t object) {
  return ChangeSubtree(tree, object, LPX_OF_HIDDEN, false);
}

int16_t L_Get_Control_Type(LpxDialogTree* tree, int16_t object) {
  const LpxObject* o = lpxtree::Object(tree, object);
  return o ? o->type : -1;
}

int16_t Li_Is_LPX_Property_Set(LpxDialogTree* tree, int16_t object) {
  return Flag(tree, object, LPX_OF_EXIT);
}

int16_t Li_find_lpx_default_object(LpxDialogTree* tree) {
  return FindFirst(tree, LPX_OF_DEFAULT);
}

int16_t Li_find_lpx_cancel_object(LpxDialogTree* tree) {
  return FindFirst(tree, LPX_OF_CANCEL);
}

}  // extern "C"
