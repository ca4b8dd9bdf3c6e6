// The printer dialog tree, built in memory on the instance's character cell.
#include <cstring>

#include "lpx/dialog_tree.h"
#include "lpx/instance.h"
#include "lpx/memory.h"
#include "lpx/resources.h"
#include "printing/printer_state.h"
#include "resources/lpx_release.h"

namespace {

// One object of the dialog: kind, flags, geometry in half character cells (the layout has
// positions like 1.5 cells), text (null for the list box).
struct ObjectLayout {
  int16_t type;
  uint16_t flags;
  int16_t x2, y2, w2, h2;  // doubled cell counts
  const char* text;
};

// The list reports a choice at once; Enter prints and Esc cancels, as in every dialog.
constexpr ObjectLayout kObjects[LPX_PRN_OBJECTS] = {
    {LPX_OBJ_BOX, 0, 0, 0, 88, 30, ""},
    {LPX_OBJ_LISTBOX, LPX_OF_EXIT, 4, 3, 44, 14, nullptr},
    {LPX_OBJ_BUTTON, LPX_OF_EXIT | LPX_OF_DEFAULT, 60, 4, 24, 3, "Drucken"},
    {LPX_OBJ_BUTTON, LPX_OF_EXIT | LPX_OF_CANCEL, 60, 11, 24, 3, "Abbruch"},
    {LPX_OBJ_BUTTON, LPX_OF_EXIT, 60, 18, 24, 3, "Einstellungen"},
    {LPX_OBJ_TEXT, 0, 4, 20, 44, 2, "Aktueller Drucker"},
    {LPX_OBJ_EDIT, 0, 4, 23, 44, 3, "Test"},
};

int16_t Half(int16_t doubled, int16_t cell) { return static_cast<int16_t>(doubled * cell / 2); }

bool BuildObject(int16_t instance, const LpxInstance& in, const ObjectLayout& layout, LpxObject* o) {
  o->type = layout.type;
  o->flags = layout.flags;
  o->x = Half(layout.x2, in.charWidth);
  o->y = Half(layout.y2, in.charHeight);
  o->width = Half(layout.w2, in.charWidth);
  o->height = Half(layout.h2, in.charHeight);
  o->head = -1;
  o->tail = -1;
  if (layout.type == LPX_OBJ_LISTBOX) {
    o->block.list = static_cast<LpxListBlock*>(Li_Calloc(instance, sizeof(LpxListBlock)));
    return o->block.list != nullptr;
  }
  o->block.text = Li_set_new_text_blk(instance, nullptr, layout.text);
  if (!o->block.text) return false;
  // The field only shows the device chosen in the list.
  if (layout.type == LPX_OBJ_EDIT) o->block.text->flags |= LPX_TF_READONLY;
  return true;
}

LpxDialogTree* BuildTree(int16_t instance, const LpxInstance& in) {
  auto* tree = static_cast<LpxDialogTree*>(Li_Calloc(instance, sizeof(LpxDialogTree)));
  if (!tree) return nullptr;
  tree->instance = instance;
  tree->cellWidth = in.charWidth;
  tree->cellHeight = in.charHeight;
  tree->objects = static_cast<LpxObject**>(
      Li_Calloc(instance, static_cast<int32_t>(sizeof(LpxObject*) * LPX_PRN_OBJECTS)));
  if (!tree->objects) {
    lpxload::FreeTree(instance, tree);
    return nullptr;
  }
  tree->objectCount = LPX_PRN_OBJECTS;
  for (int16_t i = 0; i < LPX_PRN_OBJECTS; ++i) {
    auto* o = static_cast<LpxObject*>(Li_Calloc(instance, sizeof(LpxObject)));
    tree->objects[i] = o;
    if (!o || !BuildObject(instance, in, kObjects[i], o)) {
      lpxload::FreeTree(instance, tree);
      return nullptr;
    }
    // Children 1 ... 6 in order; the last one's next link leads back to the parent.
    o->next = static_cast<int16_t>(i == 0 ? -1 : i + 1 < LPX_PRN_OBJECTS ? i + 1 : 0);
  }
  LpxObject* box = tree->objects[LPX_PRN_BOX];
  box->head = 1;
  box->tail = LPX_PRN_OBJECTS - 1;
  box->x = static_cast<int16_t>((in.screenWidth - box->width) / 2);
  box->y = static_cast<int16_t>((in.screenHeight - box->height) / 2);
  return tree;
}

}  // namespace

extern "C" {

int16_t Lo_init_drucker_dialog(int16_t instance) {
  LpxInstance* in = Li_get_global_variables(instance);
  if (!in) return 0;
  Lpx_Free_Printer_Dialog();
  LpxDialogTree* tree = BuildTree(instance, *in);
  if (!tree) return 0;
  lpxprint::PrinterState& p = lpxprint::Printer();
  p.dialog = tree;
  p.dialogOwner = instance;
  return 1;
}

LpxDialogTree* Lpx_Printer_Dialog(void) { return lpxprint::Printer().dialog; }

void Lpx_Free_Printer_Dialog(void) {
  lpxprint::PrinterState& p = lpxprint::Printer();
  if (!p.dialog) return;
  // The list owns its entries; the tree's objects and blocks go with it.
  lpxload::FreeTree(p.dialogOwner, p.dialog);
  p.dialog = nullptr;
}

}  // extern "C"
