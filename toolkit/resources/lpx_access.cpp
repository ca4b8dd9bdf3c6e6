// Access to the loaded resources of the current instance.
#include "lpx/resources.h"

namespace {

LpxInstance& Current() {
  // The L_ forms work on the current instance; before any registration there is none, and
  // every lookup below then finds nothing.
  static LpxInstance none{};
  LpxInstance* in = Li_get_current_record();
  return in ? *in : none;
}

}  // namespace

extern "C" {

LpxMenuTree* L_Lpx_Menue_Ptr(int16_t index) { return Current().menus[index]; }

// Each lookup also centres the dialog by rewriting its root's position, so a position set earlier
// is lost. The screen size comes from the instance the tree belongs to, not from the current one.
LpxDialogTree* L_Lpx_Dialog_Ptr(int16_t index) {
  LpxDialogTree* tree = Current().dialogs[index];
  if (tree && tree->objectCount > 0 && tree->objects && tree->objects[0]) {
    LpxObject* root = tree->objects[0];
    LpxInstance* owner = Li_get_global_variables(tree->instance);
    if (owner) {
      // On a screen 640 wide a root 200 wide gets x = 220; a root wider than the screen gets a
      // negative x.
      root->x = static_cast<int16_t>((owner->screenWidth - root->width) / 2);
      root->y = static_cast<int16_t>((owner->screenHeight - root->height) / 2);
    }
  }
  return tree;
}

LpxWindowDesc* L_Lpx_Fenster_Ptr(int16_t index) { return Current().windowDescs[index]; }

// A dialog is known by the user id of its root, object 0. With duplicate ids the lowest index
// wins, and unlike L_Lpx_Dialog_Ptr this lookup moves nothing.
LpxDialogTree* L_Get_Dialog_From_UserID(int16_t userId) {
  LpxInstance& in = Current();
  for (int16_t i = 0; i < in.dialogCount; ++i) {
    LpxDialogTree* t = in.dialogs[i];
    if (t && t->objectCount > 0 && t->objects[0]->userId == userId) return t;
  }
  return nullptr;
}

LpxMenuTree* L_Get_Menue_From_UserID(int16_t userId) {
  LpxInstance& in = Current();
  for (int16_t i = 0; i < in.menuCount; ++i)
    if (in.menus[i] && in.menus[i]->userId == userId) return in.menus[i];
  return nullptr;
}

// Records are numbered in the order the loader met them in the file; it leaves the pointer unset
// until this call.
void L_Set_Data_Pointer(int16_t index, void* pointer) { Current().dataRecords[index]->pointer = pointer; }

// The slot decides the type the function is cast to, so the function must really have that
// handler's signature. An unknown slot changes nothing, yet the description is still returned.
LpxWindowDesc* L_Set_Wind_Callback(int16_t index, int16_t slot, void* function) {
  LpxWindowDesc* d = Current().windowDescs[index];
  switch (slot) {
    case 0: d->redraw = reinterpret_cast<LpxRedrawHandler>(function); break;
    case 1: d->closer = reinterpret_cast<LpxCloserHandler>(function); break;
    case 2: d->click = reinterpret_cast<LpxClickHandler>(function); break;
    case 3: d->top = reinterpret_cast<LpxTopHandler>(function); break;
    case 4: d->sizer = reinterpret_cast<LpxSizerHandler>(function); break;
    case 5: d->move = reinterpret_cast<LpxMoveHandler>(function); break;
    case 6: d->slider = reinterpret_cast<LpxSliderHandler>(function); break;
    default: break;
  }
  return d;
}

}  // extern "C"
