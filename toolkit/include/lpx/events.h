// The main loop, the instance's timer, the menu bar and the translation of keys into key codes.
//
// L_Main_Loop takes the messages of the program's thread and turns the ones that matter into
// calls of the callbacks in the instance record (lpx/instance.h): menu commands, keys, clicks
// counted with the double-click timer, mouse movement, the periodic timer and the exits of
// dialogs shown inside windows. Everything else goes to the window procedures. It runs until
// the client sets the record's quit flag; WM_QUIT alone does not end it.
//
// Key codes are 16-bit values in the style of the PC keyboard: the scan code in the high byte,
// the character in the low byte, 0 for no key.
#pragma once

#include <cstdint>

#include "lpx/instance.h"
#include "lpx/resources.h"
#include "lpx/windows.h"
#include "pm/types.h"

// The main loop uses timers LPX_TIMER_INSTANCE (the instance's timer function) and
// LPX_TIMER_CLICK (the end of a click count) of the main frame (lpx/windows.h).

// The interval a timer of 0 ms runs with.
constexpr int32_t LPX_TIMER_DEFAULT_INTERVAL = 10;

// Key codes of the virtual keys (without Shift / with Shift; 0 where Shift gives no key).
constexpr int16_t LPX_KEYCODE_F1 = 0x3B00;         // F1 ... F10: 0x3B00 ... 0x4400
constexpr int16_t LPX_KEYCODE_SHIFT_F1 = 0x5400;   // Shift+F1 ... Shift+F10: 0x5400 ... 0x5D00
constexpr int16_t LPX_KEYCODE_LEFT = 0x4B00;
constexpr int16_t LPX_KEYCODE_SHIFT_LEFT = 0x4B34;
constexpr int16_t LPX_KEYCODE_RIGHT = 0x4D00;
constexpr int16_t LPX_KEYCODE_SHIFT_RIGHT = 0x4D36;
constexpr int16_t LPX_KEYCODE_UP = 0x4800;
constexpr int16_t LPX_KEYCODE_SHIFT_UP = 0x4838;
constexpr int16_t LPX_KEYCODE_DOWN = 0x5000;
constexpr int16_t LPX_KEYCODE_SHIFT_DOWN = 0x5032;
constexpr int16_t LPX_KEYCODE_PAGEUP = 0x1111;
constexpr int16_t LPX_KEYCODE_PAGEDOWN = 0x2222;
constexpr int16_t LPX_KEYCODE_INSERT = 0x5200;
constexpr int16_t LPX_KEYCODE_SHIFT_INSERT = 0x5230;
constexpr int16_t LPX_KEYCODE_DELETE = 0x537F;
constexpr int16_t LPX_KEYCODE_HOME = 0x4700;
constexpr int16_t LPX_KEYCODE_SHIFT_HOME = 0x4737;
constexpr int16_t LPX_KEYCODE_END = 0x1222;
constexpr int16_t LPX_KEYCODE_BACKSPACE = 0x0E08;
constexpr int16_t LPX_KEYCODE_TAB = 0x0F09;
constexpr int16_t LPX_KEYCODE_NEWLINE = 0x1C0D;

extern "C" {

// Main loop -------------------------------------------------------------------------------

// Runs the loop of the instance until its quit flag is non-zero; returns the flag (at once
// when it is set already), or -1 when the instance has no message queue to read. Each run
// starts with fresh click counting. Each time the loop (re)starts waiting it restarts timer 1
// when a timer function is set and calls the loop-start callback with L_Front_Wind(). A
// dialog's exit goes to the exit handler of the front window's attachment that holds the tree,
// else of the window that holds it; a non-zero answer closes that window.
int16_t Li_Main_Loop(int16_t instance);
int16_t L_Main_Loop(void);

// Timer -----------------------------------------------------------------------------------

// Stores the timer function. With a function and an interval (ms) both non-zero the interval is
// stored and timer 1 of the main frame started; otherwise the interval becomes 0 and the timer
// stops.
void Li_Set_Timer_Func(int16_t instance, LpxTimerFunc function, int32_t interval);
void L_Set_Timer_Func(LpxTimerFunc function, int32_t interval);
// Clears function and interval and stops the timer.
void Li_Delete_Timer_Func(int16_t instance);
void L_Delete_Timer_Func(void);
// The stored function and interval.
LpxTimerFunc Li_Get_Timer_Func(int16_t instance);
LpxTimerFunc L_Get_Timer_Func(void);
int32_t Li_Get_Timer_Value(int16_t instance);
int32_t L_Get_Timer_Value(void);
// Restarts timer 1 of the main frame with the stored interval (an interval of 0 or below
// becomes LPX_TIMER_DEFAULT_INTERVAL, also in the record). 0 without a timer function, else 1.
int16_t Li_Start_Timer(int16_t instance);
int16_t L_Start_Timer(void);
// Stops timer 1 of the main frame.
void Li_Stop_Timer(int16_t instance);
void L_Stop_Timer(void);

// Menus -----------------------------------------------------------------------------------
// Entry arguments are positions in the menu tree's entry table, which are also the ids of the
// menu items; the first title (index 0) and its one entry (index 1) form the program's own
// menu, whose entry is shown at the end of the last menu of the bar.

// Builds the menu bar of the instance's main frame from the tree and makes the tree the
// instance's shown menu. Shortcuts ("^" followed by a letter in an entry text) are noted in the
// entries while the bar exists. 1, or 0 after the alert "[2][ |  Menü kann nicht | gezeigt
// werden |][OK]" when a menu could not be created (the bar is then not complete).
int16_t L_Show_Menu(LpxMenuTree* menu);
// Destroys the menu bar of the tree; when it was the shown menu, no menu is shown any more.
void L_Hide_Menu(LpxMenuTree* menu);
// Disable / enable, check / uncheck an entry (a title or a submenu entry as well): the entry's
// flags in the tree and, while the bar exists, its menu item.
void L_Disable_Menu(LpxMenuTree* menu, int16_t entry);
void L_Enable_Menu(LpxMenuTree* menu, int16_t entry);
void L_Check_Menu(LpxMenuTree* menu, int16_t entry);
void L_Uncheck_Menu(LpxMenuTree* menu, int16_t entry);
// Gives the menu command of the enabled entry of the shown menu whose shortcut is the
// character (a letter in either case), under an enabled title and submenu: the menu callback
// gets (title index, entry index). 1 when a command was given; 0 without a menu callback, a
// shown menu or a matching entry.
int16_t Li_Found_Menu_From_Shortcut(int16_t instance, int16_t character);
// The title index the menu callback gets for a command: the nearest title at or before the
// entry in the menu; 0 for no menu, a negative entry or when there is no title before it.
int16_t Li_menu_title_of(const LpxMenuTree* menu, int16_t entry);

// Keys ------------------------------------------------------------------------------------

// The key code of a keyboard state table (256 bytes indexed by the VK_ codes, bit 0x80 = down):
// the first virtual key of the key-code table found down, with its Shift code when a Shift
// key is down; 0 when none is down, when Ctrl or Alt is down, or for a key without a Shift code.
int16_t Li_key_code_from_state(const uint8_t* table);
// The key code for the keyboard state of the message being processed.
int16_t L_Get_Key_Code(void);

}  // extern "C"
