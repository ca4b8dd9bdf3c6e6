// The mouse pointer shape by number, its visibility, and polling of the mouse and shift keys.
#pragma once

#include <cstdint>

// Mouse forms for L_Set_Mouse; any other number keeps the current pointer.
constexpr int16_t LPX_MOUSE_ARROW = 0;
constexpr int16_t LPX_MOUSE_TEXT = 1;
constexpr int16_t LPX_MOUSE_BUSY = 2;
constexpr int16_t LPX_MOUSE_SIZE = 3;
constexpr int16_t LPX_MOUSE_MOVE = 4;
constexpr int16_t LPX_MOUSE_APP1 = 200;  // the program's pointer resource 200
constexpr int16_t LPX_MOUSE_APP2 = 201;  // the program's pointer resource 201

// Bits of L_Get_Mouse_State's buttons and keys.
constexpr int16_t LPX_MOUSE_BUTTON1 = 0x0001;
constexpr int16_t LPX_MOUSE_BUTTON2 = 0x0002;
constexpr int16_t LPX_KEY_SHIFT = 0x0002;  // left or right shift
constexpr int16_t LPX_KEY_CTRL = 0x0004;
constexpr int16_t LPX_KEY_ALT = 0x0008;

extern "C" {

// Stores the form in the instance record and shows its pointer over the desktop (a form
// without a pointer of its own shows the arrow; an unknown number keeps the current pointer).
void Li_Set_Mouse(int16_t instance, int16_t form);
void L_Set_Mouse(int16_t form);
// The form last set for the current instance.
int16_t L_Get_Mouse(void);
// Show and hide the pointer (calls nest: each hide needs a show).
void L_Show_Mouse(void);
void L_Hide_Mouse(void);
// The pointer position on the screen with y counted from the top, the buttons down
// (LPX_MOUSE_BUTTON*) and the shift keys down (LPX_KEY_*), as the devices report them now;
// returns y. Any out pointer may be null.
int16_t L_Get_Mouse_State(int16_t* x, int16_t* y, int16_t* buttons, int16_t* keys);
// 1 while button 1 or button 2 is down, else 0.
int16_t L_Is_Mouse_Pressed(void);
// With no button down returns 0 at once. Otherwise waits until both buttons are up, taking and
// discarding the messages of the queue, and returns the number of the release message that
// ended the wait (WM_BUTTON1UP or WM_BUTTON2UP; WM_QUIT, which stays queued, ends it too).
int32_t L_Mouse_Not_Pressed(void);

}  // extern "C"
