// Control variables: dialog objects bound to variables of the client program.
//
// An object's second data reference (LpxObject::data[1], loaded from the resource file) is its
// binding; the client stores its variable's address in the binding's first field with
// L_Set_Data_Pointer (lpx/resources.h). L_Set_Variable shows the variable's value in the
// object, L_Get_Variable stores the object's value or state back into the variable.
//
// The binding's type says what the variable is, and it is read and written only at that width:
//   LPX_VAR_BYTE (0)  unsigned 8 bit      LPX_VAR_SHORT (1)  signed 16 bit
//   LPX_VAR_LONG (2)  signed 32 bit       LPX_VAR_FLOAT (3)  32-bit float
//   any other value   a NUL-terminated text buffer of at least the field's input limit + 1
//                     bytes (255 + 1 when the limit is 0)
//
// Value transfer (edit fields, type 5, and every binding of type LPX_VAR_LONG): the number
// is written as the object's text, or the object's text is read as a number (saturating at the
// variable's range; floats are clamped to the float range) or copied as text, cut at the input
// limit and always terminated. An object without a text (a number binding on a list box) leaves
// the variable alone.
//
// State transfer (every other bound object; only byte and short variables take part, float and
// text bindings are left alone) by the binding's mode, with v the variable's value:
//   LPX_VAR_MODE_VALUE (0)    selected when v == value; get: selected stores value, else v stays
//   LPX_VAR_MODE_FLAG (1)     selected when v & mask (value); get: sets or clears the mask bits
//   LPX_VAR_MODE_NOTFLAG (2)  selected when !(v & mask); get: selected clears, else sets them
//   LPX_VAR_MODE_TWO (3)      selected when v == value; get: stores value or value2
// Other modes do nothing. Radio buttons bound to one variable with mode 0 and different values
// thus exchange the number of the selected button.
//
// Objects without a binding, and bindings whose variable address is 0, are skipped.
#pragma once

#include <cstdint>

#include "lpx/resources.h"

// Binding types and modes.
constexpr int16_t LPX_VAR_BYTE = 0;
constexpr int16_t LPX_VAR_SHORT = 1;
constexpr int16_t LPX_VAR_LONG = 2;
constexpr int16_t LPX_VAR_FLOAT = 3;
constexpr int16_t LPX_VAR_TEXT = 4;  // any value other than 0 ... 3 means a text
constexpr int16_t LPX_VAR_MODE_VALUE = 0;
constexpr int16_t LPX_VAR_MODE_FLAG = 1;
constexpr int16_t LPX_VAR_MODE_NOTFLAG = 2;
constexpr int16_t LPX_VAR_MODE_TWO = 3;

// A routine behind an object's first data reference (its first field): called with the tree
// and the object.
using LpxObjectCallback = int16_t (*)(LpxDialogTree* tree, int16_t object);
// The process-wide user initialisation routine.
using LpxUserInitCallback = void (*)(void);

extern "C" {

// Shows the variable's value in the object. 1 when something was transferred, 0 when the
// object has no active binding (or a bad number) or its binding moves nothing.
int16_t L_Set_Variable(LpxDialogTree* tree, int16_t object);
// Stores the object's value or state into the variable. 1 or 0 as above.
int16_t L_Get_Variable(LpxDialogTree* tree, int16_t object);
// The same for every object of the dialog, in object order; the number of objects transferred.
int16_t L_Set_All_Variables(LpxDialogTree* tree);
int16_t L_Get_All_Variables(LpxDialogTree* tree);

// Calls the routine of the object's first data reference with (tree, object) and returns its
// result; 0 when there is none.
int16_t Li_handle_callback(LpxDialogTree* tree, int16_t object);

// Stores the process-wide user initialisation routine (null clears it).
void L_Set_User_Init_Callback(LpxUserInitCallback routine);
// Calls it when one is stored.
void Li_call_user_init(void);

}  // extern "C"
