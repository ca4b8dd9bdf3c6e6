// A load that fails frees the record it was reading (nothing else could reach it); the whole
// tables of a load stay until the client releases them with Li_Lpx_Free_Tables, since the
// toolkit itself keeps every loaded record for the life of the process.
#include "resources/lpx_release.h"

#include "lpx/memory.h"

// The bitmap records belong to the graphics part (lpx/bitmap.h); they are only ever loaded
// when it is there.
extern "C" void Li_Delete_Bitmap(int16_t instance, c_bitmap* bitmap) __attribute__((weak));

namespace lpxload {

void FreeMenu(int16_t instance, LpxMenuTree* menu) {
  if (!menu) return;
  if (menu->entries) {
    for (int32_t i = 0; i < int32_t{menu->titleCount} + menu->entryCount; ++i) {
      LpxMenuEntry* e = menu->entries[i];
      if (!e) continue;
      // An edited entry holds its text behind the record, in the same allocation.
      if (e->text != reinterpret_cast<char*>(e + 1)) Li_Free(instance, e->text);
      Li_Free(instance, e);
    }
    Li_Free(instance, menu->entries);
  }
  Li_Free(instance, menu);
}

void FreeBitBlock(int16_t instance, LpxBitBlock* block) {
  if (!block) return;
  Li_Free(instance, block->image);
  Li_Free(instance, block);
}

void FreeColourBits(int16_t instance, LpxColourBitBlock* block) {
  if (!block) return;
  if (block->bitmap && Li_Delete_Bitmap) Li_Delete_Bitmap(instance, block->bitmap);
  Li_Free(instance, block->bitmap);
  FreeBitBlock(instance, block->bits);
  Li_Free(instance, block->text);
  Li_Free(instance, block);
}

namespace {

void FreeObject(int16_t instance, LpxObject* o) {
  switch (o->type) {
    case LPX_OBJ_BITIMAGE: FreeBitBlock(instance, o->block.bits); break;
    case LPX_OBJ_ICON:
      if (o->block.icon) {
        Li_Free(instance, o->block.icon->mask);
        Li_Free(instance, o->block.icon->image);
      }
      Li_Free(instance, o->block.icon);
      break;
    case LPX_OBJ_LISTBOX: case LPX_OBJ_COMBOBOX:
      if (LpxListBlock* list = o->block.list) {
        for (int16_t i = 0; list->entries && i < list->count; ++i) Li_Free(instance, list->entries[i].text);
        Li_Free(instance, list->entries);
      }
      Li_Free(instance, o->block.list);
      break;
    case LPX_OBJ_COLOURICON: FreeColourBits(instance, o->block.colourBits); break;
    default: Li_Free(instance, o->block.any); break;  // text blocks, user-draw records
  }
  Li_Free(instance, o);
}

}  // namespace

void FreeTree(int16_t instance, LpxDialogTree* tree) {
  if (!tree) return;
  for (int16_t i = 0; tree->objects && i < tree->objectCount; ++i)
    if (tree->objects[i]) FreeObject(instance, tree->objects[i]);
  Li_Free(instance, tree->objects);
  for (LpxDialogShowing* s = tree->showings.next; s;) {
    LpxDialogShowing* next = s->next;
    Li_Free(instance, s);
    s = next;
  }
  Li_Free(instance, tree);
}

}  // namespace lpxload

extern "C" {

void Li_Lpx_Free_Tables(int16_t instance) {
  LpxInstance* in = Li_get_global_variables(instance);
  if (!in) return;
  for (int16_t i = 0; in->menus && i < in->menuCount; ++i) lpxload::FreeMenu(instance, in->menus[i]);
  for (int16_t i = 0; in->dialogs && i < in->dialogCount; ++i) lpxload::FreeTree(instance, in->dialogs[i]);
  for (int16_t i = 0; in->windowDescs && i < in->windowDescCount; ++i) Li_Free(instance, in->windowDescs[i]);
  for (int16_t i = 0; in->dataRecords && i < in->dataRecordCount; ++i) Li_Free(instance, in->dataRecords[i]);
  Li_Free(instance, in->menus);
  Li_Free(instance, in->dialogs);
  Li_Free(instance, in->windowDescs);
  Li_Free(instance, in->dataRecords);
  Li_Free(instance, in->strings);
  in->menus = nullptr;
  in->dialogs = nullptr;
  in->windowDescs = nullptr;
  in->dataRecords = nullptr;
  in->strings = nullptr;
  in->menuCount = in->dialogCount = in->windowDescCount = in->dataRecordCount = in->stringCount = 0;
}

}  // extern "C"
