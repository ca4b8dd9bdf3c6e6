// Texts and numbers of dialog objects, the edit limit, the dialog's name and callback.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs/tree_internal.h"
#include "lpx/memory.h"
#include "util/number_limits.h"

namespace lpxtree {

bool HasTextBlockType(int16_t type) {
  return (type >= LPX_OBJ_BUTTON && type <= LPX_OBJ_GROUP) || type == LPX_OBJ_BOX;
}

LpxTextBlock* TextBlock(const LpxObject* o) {
  if (!o) return nullptr;
  if (HasTextBlockType(o->type)) return o->block.text;
  if (o->type == LPX_OBJ_COLOURICON && o->block.colourBits) return o->block.colourBits->text;
  return nullptr;
}

}  // namespace lpxtree

namespace {

// Where the object keeps its text block pointer, or null for types without a text.
LpxTextBlock** TextBlockSlot(LpxObject* o) {
  // Handing out the address of the pointer lets callers replace the block: a changed text can move
  // to a new allocation, and the object must then point there.
  if (lpxtree::HasTextBlockType(o->type)) return &o->block.text;
  if (o->type == LPX_OBJ_COLOURICON && o->block.colourBits) return &o->block.colourBits->text;
  return nullptr;
}

}  // namespace

extern "C" {

// Returns the block that now holds the text, which the caller must store, because the old one may
// have been freed. On null the old block is untouched and stays valid.
LpxTextBlock* Li_set_new_text_blk(int16_t instance, LpxTextBlock* block, const char* text) {
  if (!text) text = "";
  const size_t length = std::strlen(text);
  // The length field is 16 bits and counts the NUL.
  if (length >= 0x7FFF) return nullptr;
  // Only an equal length is rewritten in place, so the length field stays exact.
  if (block && block->text && std::strlen(block->text) == length) {
    std::memcpy(block->text, text, length + 1);
    return block;
  }
  auto* fresh = static_cast<LpxTextBlock*>(
      Li_Calloc(instance, static_cast<int32_t>(sizeof(LpxTextBlock) + length + 1)));
  if (!fresh) return nullptr;
  // Carries over the limit and flags, but also the old text pointer and length, so both must be
  // set again below.
  if (block) *fresh = *block;
  fresh->text = reinterpret_cast<char*>(fresh + 1);
  fresh->length = static_cast<int16_t>(length + 1);
  std::memcpy(fresh->text, text, length + 1);
  // Freed only after the copy, since text may point into the old block.
  Li_Free(instance, block);
  return fresh;
}

// An object whose slot is still null gets its first block here. Pointers from L_Get_Text_Ptr may
// dangle after this call.
int16_t L_Copy_Text(LpxDialogTree* tree, int16_t object, const char* text) {
  LpxObject* o = lpxtree::Object(tree, object);
  LpxTextBlock** slot = o ? TextBlockSlot(o) : nullptr;
  if (!slot) return -1;
  if (!text) return 0;
  LpxTextBlock* block = Li_set_new_text_blk(tree->instance, *slot, text);
  if (!block) return -1;
  *slot = block;
  lpxtree::Update(tree, object);
  return 0;
}

char* L_Get_Text_Ptr(LpxDialogTree* tree, int16_t object) {
  const LpxTextBlock* block = lpxtree::TextBlock(lpxtree::Object(tree, object));
  return block ? block->text : nullptr;
}

// Returns the bytes written including the NUL, so 0 means the buffer was left alone and an empty
// text gives 1. "Dialog" with size 5 stores "Dial" and returns 5.
int16_t L_Get_Control_Text(char* buffer, LpxDialogTree* tree, int16_t object, int16_t size) {
  const char* text = L_Get_Text_Ptr(tree, object);
  if (!text || !buffer || size < 1) return 0;
  const size_t length = std::strlen(text);
  if (length + 1 <= static_cast<size_t>(size)) {
    std::memcpy(buffer, text, length + 1);
    return static_cast<int16_t>(length + 1);
  }
  std::memcpy(buffer, text, static_cast<size_t>(size - 1));
  buffer[size - 1] = '\0';
  return size;
}

int16_t L_Copy_Short(LpxDialogTree* tree, int16_t object, int16_t value) {
  return L_Copy_Long(tree, object, value);
}

int16_t L_Copy_Long(LpxDialogTree* tree, int16_t object, int32_t value) {
  // The longest value, -2147483648, needs 12 bytes with its NUL.
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  return L_Copy_Text(tree, object, text);
}

int16_t L_Copy_Float(LpxDialogTree* tree, int16_t object, double value) {
  return L_Copy_Text(tree, object, L_Get_Format(value));
}

int16_t L_Get_Control_Short(LpxDialogTree* tree, int16_t object) {
  return lpxnum::Saturate<int16_t>(L_Get_Control_Long(tree, object));
}

int32_t L_Get_Control_Long(LpxDialogTree* tree, int16_t object) {
  const char* text = L_Get_Text_Ptr(tree, object);
  // strtoll saturates at its own range; the result is clamped into 32 bits.
  return text ? lpxnum::Saturate<int32_t>(std::strtoll(text, nullptr, 10)) : 0;
}

double L_Get_Control_Float(LpxDialogTree* tree, int16_t object) {
  const char* text = L_Get_Text_Ptr(tree, object);
  return text ? std::strtod(text, nullptr) : 0.0;
}

int16_t L_Set_Edit_Maxlen(LpxDialogTree* tree, int16_t object, int16_t n) {
  LpxObject* o = lpxtree::Object(tree, object);
  LpxTextBlock** slot = o ? TextBlockSlot(o) : nullptr;
  if (!slot || !*slot || n < 0) return -1;
  LpxTextBlock* block = *slot;
  // Set before the text is cut, so that a replacement block inherits the new limit.
  block->maxLength = n;
  if (n > 0 && std::strlen(block->text) > static_cast<size_t>(n)) {
    // The block shrinks to hold exactly the n characters that stay.
    char* cut = static_cast<char*>(Li_Calloc(tree->instance, n + 1));
    if (cut) {
      // Copies no NUL; the zeroed last byte of the allocation ends the string.
      std::memcpy(cut, block->text, static_cast<size_t>(n));
      LpxTextBlock* fresh = Li_set_new_text_blk(tree->instance, block, cut);
      if (fresh) *slot = fresh;
      Li_Free(tree->instance, cut);
    }
  }
  lpxtree::Update(tree, object);
  return 0;
}

// The name is the root's text. Object 0 has no control, so a window already showing keeps its
// title.
int16_t L_Set_Dialog_Name(LpxDialogTree* tree, const char* text) {
  if (!tree || !text) return -1;
  return L_Copy_Text(tree, 0, text);
}

int16_t L_Get_Dialog_Name(char* buffer, LpxDialogTree* tree, int16_t size) {
  if (!tree) return 0;
  return L_Get_Control_Text(buffer, tree, 0, size);
}

// A non-null function is called once immediately, after it is stored; null just removes the
// callback.
void L_Set_Dialog_Callback(LpxDialogTree* tree, LpxDialogCallback function) {
  if (!tree) return;
  tree->callback = function;
  if (function) function(tree, 0, 1, 0);
}

// Selects the showing that later changes are mirrored to; no control is updated here.
void L_Set_Tree_At_Wind(LpxDialogTree* tree, int16_t window) {
  if (tree) tree->currentWindow = window;
}

}  // extern "C"
