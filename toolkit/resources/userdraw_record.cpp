// The user-draw record a type-12 object gets when its dialog is loaded.
#include "lpx/memory.h"
#include "lpx/userdraw.h"

extern "C" {

int16_t Li_new_userdraw(LpxDialogTree* tree, int16_t object, uint16_t style) {
  if (!tree || !tree->objects || object < 0 || object >= tree->objectCount) return 0;
  LpxObject* o = tree->objects[object];
  if (!o || o->type != LPX_OBJ_USERDRAW) return 0;
  auto* record = static_cast<LpxUserDraw*>(Li_Calloc(tree->instance, sizeof(LpxUserDraw)));
  if (!record) return 0;
  record->style = style;
  o->block.userDraw = record;
  return 1;
}

}  // extern "C"
