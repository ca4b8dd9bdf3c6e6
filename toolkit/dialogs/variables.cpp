// Control variables: moving values between dialog objects and the client's variables, by the
// binding behind each object's second data reference.
#include <cstring>
#include <string>

#include "dialogs/tree_internal.h"
#include "lpx/variables.h"
#include "util/number_limits.h"

namespace {

// Input limit of a text with a limit of 0.
constexpr size_t kDefaultTextLimit = 255;

// The active binding of the object: null when the object has none or its variable address is 0.
const LpxDataRecord* Binding(LpxDialogTree* tree, int16_t object) {
  const LpxObject* o = lpxtree::Object(tree, object);
  const LpxDataRecord* binding = o ? o->data[1] : nullptr;
  return binding && binding->pointer ? binding : nullptr;
}

// Edit fields and every long binding move values; the rest move selection states.
bool MovesValue(LpxDialogTree* tree, int16_t object, const LpxDataRecord* b) {
  return L_Get_Control_Type(tree, object) == LPX_OBJ_EDIT || b->type == LPX_VAR_LONG;
}

// The text limit of the object: its input limit, 255 when that is 0.
size_t TextLimit(LpxDialogTree* tree, int16_t object) {
  const LpxTextBlock* block = lpxtree::TextBlock(lpxtree::Object(tree, object));
  return block && block->maxLength > 0 ? static_cast<size_t>(block->maxLength) : kDefaultTextLimit;
}

// The variable as an integer, read at its width (byte and short; long for value transfers).
long long ReadInteger(const LpxDataRecord* b) {
  switch (b->type) {
    case LPX_VAR_BYTE: return *static_cast<const uint8_t*>(b->pointer);
    case LPX_VAR_SHORT: return *static_cast<const int16_t*>(b->pointer);
    default: return *static_cast<const int32_t*>(b->pointer);
  }
}

// Stores the low bits of v at the variable's width (flag and value results of the state modes).
void WriteBits(const LpxDataRecord* b, uint32_t v) {
  if (b->type == LPX_VAR_BYTE)
    *static_cast<uint8_t*>(b->pointer) = static_cast<uint8_t>(v);
  else
    *static_cast<int16_t*>(b->pointer) = static_cast<int16_t>(v);
}

int16_t SetValue(LpxDialogTree* tree, int16_t object, const LpxDataRecord* b) {
  int16_t result = -1;
  switch (b->type) {
    case LPX_VAR_BYTE:
    case LPX_VAR_SHORT:
      result = L_Copy_Short(tree, object, static_cast<int16_t>(ReadInteger(b)));
      break;
    case LPX_VAR_LONG:
      result = L_Copy_Long(tree, object, static_cast<int32_t>(ReadInteger(b)));
      break;
    case LPX_VAR_FLOAT:
      result = L_Copy_Float(tree, object, *static_cast<const float*>(b->pointer));
      break;
    default: {
      // The client's buffer holds at most the limit and a NUL; nothing beyond it is read.
      const char* text = static_cast<const char*>(b->pointer);
      result = L_Copy_Text(tree, object, std::string(text, strnlen(text, TextLimit(tree, object))).c_str());
      break;
    }
  }
  return result == 0 ? 1 : 0;
}

int16_t GetValue(LpxDialogTree* tree, int16_t object, const LpxDataRecord* b) {
  // An object without a text has no value: the variable keeps its own.
  if (!L_Get_Text_Ptr(tree, object)) return 0;
  switch (b->type) {
    case LPX_VAR_BYTE:
      *static_cast<uint8_t*>(b->pointer) = lpxnum::Saturate<uint8_t>(L_Get_Control_Long(tree, object));
      break;
    case LPX_VAR_SHORT:
      *static_cast<int16_t*>(b->pointer) = L_Get_Control_Short(tree, object);
      break;
    case LPX_VAR_LONG:
      *static_cast<int32_t*>(b->pointer) = L_Get_Control_Long(tree, object);
      break;
    case LPX_VAR_FLOAT:
      *static_cast<float*>(b->pointer) = lpxnum::ToFloat(L_Get_Control_Float(tree, object));
      break;
    default: {
      const size_t size = TextLimit(tree, object) + 1;
      L_Get_Control_Text(static_cast<char*>(b->pointer), tree, object, static_cast<int16_t>(size));
      break;
    }
  }
  return 1;
}

int16_t SetState(LpxDialogTree* tree, int16_t object, const LpxDataRecord* b) {
  if (b->type != LPX_VAR_BYTE && b->type != LPX_VAR_SHORT) return 0;
  const long long v = ReadInteger(b);
  const uint32_t bits = static_cast<uint32_t>(v);
  const uint32_t mask = static_cast<uint32_t>(b->value);
  bool selected = false;
  switch (b->mode) {
    case LPX_VAR_MODE_VALUE:
    case LPX_VAR_MODE_TWO: selected = v == b->value; break;
    case LPX_VAR_MODE_FLAG: selected = (bits & mask) != 0; break;
    case LPX_VAR_MODE_NOTFLAG: selected = (bits & mask) == 0; break;
    default: return 0;
  }
  L_Set_Control_State(tree, object, selected ? 1 : 0);
  return 1;
}

int16_t GetState(LpxDialogTree* tree, int16_t object, const LpxDataRecord* b) {
  if (b->type != LPX_VAR_BYTE && b->type != LPX_VAR_SHORT) return 0;
  // The 32-bit flag operations work on a copy, stored back at the variable's width.
  uint32_t v = static_cast<uint32_t>(ReadInteger(b));
  const uint32_t value = static_cast<uint32_t>(b->value);
  const bool selected = L_Is_Control_Select(tree, object) != 0;
  switch (b->mode) {
    case LPX_VAR_MODE_VALUE:
      if (selected) v = value;
      break;
    case LPX_VAR_MODE_FLAG: L_Set_LFlag_State(tree, object, &v, value); break;
    case LPX_VAR_MODE_NOTFLAG: v = selected ? v & ~value : v | value; break;
    case LPX_VAR_MODE_TWO: v = selected ? value : static_cast<uint32_t>(b->value2); break;
    default: return 0;
  }
  WriteBits(b, v);
  return 1;
}

LpxUserInitCallback g_userInit = nullptr;

}  // namespace

extern "C" {

int16_t L_Set_Variable(LpxDialogTree* tree, int16_t object) {
  const LpxDataRecord* b = Binding(tree, object);
  if (!b) return 0;
  return MovesValue(tree, object, b) ? SetValue(tree, object, b) : SetState(tree, object, b);
}

int16_t L_Get_Variable(LpxDialogTree* tree, int16_t object) {
  const LpxDataRecord* b = Binding(tree, object);
  if (!b) return 0;
  if (!MovesValue(tree, object, b)) return GetState(tree, object, b);
  return GetValue(tree, object, b);
}

int16_t L_Set_All_Variables(LpxDialogTree* tree) {
  int16_t moved = 0;
  for (int16_t n = 0; tree && n < tree->objectCount; ++n) moved = static_cast<int16_t>(moved + L_Set_Variable(tree, n));
  return moved;
}

int16_t L_Get_All_Variables(LpxDialogTree* tree) {
  int16_t moved = 0;
  for (int16_t n = 0; tree && n < tree->objectCount; ++n) moved = static_cast<int16_t>(moved + L_Get_Variable(tree, n));
  return moved;
}

int16_t Li_handle_callback(LpxDialogTree* tree, int16_t object) {
  const LpxObject* o = lpxtree::Object(tree, object);
  const LpxDataRecord* record = o ? o->data[0] : nullptr;
  if (!record || !record->pointer) return 0;
  return reinterpret_cast<LpxObjectCallback>(record->pointer)(tree, object);
}

void L_Set_User_Init_Callback(LpxUserInitCallback routine) { g_userInit = routine; }

void Li_call_user_init(void) {
  if (g_userInit) g_userInit();
}

}  // extern "C"
