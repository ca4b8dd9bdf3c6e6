// Instances, the instance record, the window table and the window record.
//
// Every client of the toolkit (a program, a library it loads) registers an instance record
// that it owns; the toolkit clears it, files it under an instance number 0 ... 19 and fills
// it. Windows live in a toolkit-wide table of slots 1 ... 149 (slot 0 is never used); each
// used slot has a window record allocated from the checked memory manager.
//
// Calling convention: an internal operation Li_xxx takes the instance number first; the
// exported L_xxx of the same name passes the current instance.
#pragma once

#include <cstdint>

#include "lpx/helpers.h"
#include "pm/types.h"

// Records owned by other parts of the toolkit; the instance and window records only point
// to them.
struct LpxMenuTree;      // a loaded menu
struct LpxDialogTree;    // a dialog object tree
struct LpxObject;        // one object of a dialog tree
struct LpxWindowDesc;    // a loaded window description
struct LpxDataRecord;    // a loaded data record
struct LpxStringTable;   // the loaded strings
struct LpxSettings;      // drawing settings of a window
struct LpxAlertState;    // the instance's alert dialog
struct LpxMessageState;  // message state beside the alerts

constexpr int LPX_MAX_INSTANCES = 20;
// Size of the window table; window numbers run 1 ... LPX_WINDOW_SLOTS - 1.
constexpr int LPX_WINDOW_SLOTS = 150;
constexpr int LPX_WINDOW_NAME_SIZE = 128;
constexpr int LPX_DIALOG_ATTACHMENTS = 3;
constexpr int LPX_USER_COLORS = 16;

// Slot kinds of a window record.
constexpr int16_t LPX_SLOT_SCREEN = 0;     // draws on the whole screen
constexpr int16_t LPX_SLOT_DESKTOP = 1;    // the instance's main window
constexpr int16_t LPX_SLOT_PRINT = 2;      // draws on the printer page
constexpr int16_t LPX_SLOT_USERDRAW = 3;   // draws a user-draw area while it is painted
constexpr int16_t LPX_SLOT_WINDOW = 4;     // an ordinary window
constexpr int16_t LPX_SLOT_BITMAP = 5;     // an ordinary window on an off-screen bitmap

// Window state flags.
constexpr uint16_t LPX_WSTATE_FIT_DIALOG = 0x0001;     // fit the window to its first dialog
constexpr uint16_t LPX_WSTATE_WHOLE_EXTENT = 0x0020;   // scroll range not reduced by the view
constexpr uint16_t LPX_WSTATE_DIALOG_CLICKS = 0x0040;  // clicks on its dialogs go to the toolkit
constexpr uint16_t LPX_WSTATE_HIDDEN = 0x0080;
constexpr uint16_t LPX_WSTATE_DIALOG_SHARE = 0x1000;   // docked dialogs take client area

// Window options.
constexpr uint16_t LPX_WOPT_ERASE_BKG = 0x0001;  // erase the background before redraw

// Dialog attachment flags.
constexpr uint16_t LPX_ATTACH_TOP = 0x0002;      // docked at the top of the client area
constexpr uint16_t LPX_ATTACH_BOTTOM = 0x0004;   // docked at the bottom
constexpr uint16_t LPX_ATTACH_OPENED = 0x0008;   // the dialog the window was opened with
constexpr uint16_t LPX_ATTACH_ADDED = 0x0010;    // added with L_Add_Wind_Dial
constexpr uint16_t LPX_ATTACH_CLICKS = 0x0040;   // clicks on it go to the toolkit

// Handler slots of a window. Coordinates are work-area pixels, origin top left.

// Paints: (window, area to redraw, -horizontal scroll position, -vertical scroll position).
using LpxRedrawHandler = void (*)(int16_t window, LpxRect* area, int32_t xOffset,
                                  int32_t yOffset);
// The window is to close: non-zero allows it.
using LpxCloserHandler = int16_t (*)(int16_t window);
// After a size change. The toolkit neither fills nor reads the two values.
using LpxSizerHandler = void (*)(int16_t window, int16_t* width, int16_t* height);
// Stored only; the toolkit never calls it.
using LpxMoveHandler = void (*)(int16_t window, int16_t* x, int16_t* y);
// Stored only; the toolkit never calls it.
using LpxTopHandler = void (*)(int16_t window);
// Before a scroll by (dx, dy): non-zero allows it.
using LpxSliderHandler = int16_t (*)(int16_t window, int32_t dx, int32_t dy);
// After a click was counted: position, button, number of clicks.
using LpxClickHandler = void (*)(int16_t window, int16_t x, int16_t y, int16_t button,
                                 int16_t clicks);
// WM_COMMAND from a control in the window.
using LpxControlsHandler = void (*)(int16_t window, int16_t commandId);
// Stored only; the toolkit never calls it.
using LpxMouseHandler = void (*)(int16_t window, int16_t x, int16_t y);
// Exit of a dialog shown in a window: (window, object that ended it); non-zero closes the
// window.
using LpxDialogExitHandler = int16_t (*)(int16_t window, int16_t object);

// Callbacks of the instance record, called by the main loop and the dialogs.

// The main loop (re)starts waiting; the front window number.
using LpxLoopStartFunc = void (*)(int16_t frontWindow);
// The mouse entered another window or the mouse form changed.
using LpxMouseMoveFunc = void (*)(int16_t window, int16_t mouseForm);
// A key: (front window, key code, key code & 0xFF); non-zero consumes the key.
using LpxKeyFunc = int16_t (*)(int16_t window, int16_t keyCode, int16_t keyLow);
// A menu command: (menu title index, menu entry index).
using LpxMenuFunc = void (*)(int16_t title, int16_t entry);
// A click outside any window that has a click handler of its own.
using LpxClickFunc = void (*)(int16_t x, int16_t y, int16_t button, int16_t clicks);
// The instance's timer fired.
using LpxTimerFunc = void (*)();
// A character typed into an edit field: (tree, object, 1, the character, cursor position).
// Setting *character to 0 drops it.
using LpxEditFilterFunc = int16_t (*)(LpxDialogTree* tree, int16_t object, int16_t mode,
                                      char* character, int32_t position);
// Called at the end of every successful resource load.
using LpxInitFunc = void (*)();

// The instance record. The client owns the storage; registration clears it to zero.
struct LpxInstance {
  int16_t desktopWindow;   // window number of the desktop window (slot kind 1)
  int16_t screenWindow;    // window number that draws on the whole screen (slot kind 0)
  int16_t printWindow;     // window number that draws on the printer page (slot kind 2)
  int16_t userDrawWindow;  // window number for painting user-draw areas (slot kind 3)

  LpxLoopStartFunc loopStartFunc;  // main loop starts waiting
  LpxMouseMoveFunc mouseMoveFunc;  // mouse changed window or form
  LpxKeyFunc keyFunc;              // keys
  LpxMenuFunc menuFunc;            // menu commands
  LpxClickFunc clickFunc;          // clicks outside windows with a click handler
  LpxTimerFunc timerFunc;          // the instance's timer
  int32_t timerInterval;           // milliseconds

  int16_t quit;      // set non-zero by the client to end L_Main_Loop, which returns it
  int16_t listExit;  // 1 when the last dialog exit came from a list box (double click, Enter)

  int16_t screenWidth;   // pixels
  int16_t screenHeight;  // pixels
  int16_t deskX;         // work area of the desktop window, top-left origin
  int16_t deskY;
  int16_t deskW;         // start as the screen size
  int16_t deskH;
  int32_t pageWidth;     // size of the current printer page
  int32_t pageHeight;
  int32_t colors;        // number of colours of the screen
  int16_t charWidth;     // character cell: the unit of dialog coordinates
  int16_t charHeight;
  int16_t windowCount;   // ordinary windows open; also the open number of the newest

  uint8_t userColors[LPX_USER_COLORS][4];  // colours 16 ... 31: red, green, blue, unused
  int16_t dithering;                       // 1: loaders dither images to the colour cube

  LpxEditFilterFunc editFilterFunc;  // typed characters in edit fields
  LpxAlertState* alert;              // the alert dialog and its state

  int16_t mouseForm;         // the form last set with L_Set_Mouse
  LpxMenuTree* shownMenu;    // the menu tree shown in the menu bar
  pm::HWND mainFrame;        // frame and client that own the instance's windows
  pm::HWND mainClient;       // (HWND_DESKTOP unless the client has a main window)
  pm::HAB hab;               // anchor block given at start-up
  pm::HPOINTER currentPointer;   // pointer shown over toolkit windows
  pm::HPOINTER appPointers[2];   // the program's pointers 200 and 201, 0 where absent

  // Paint and print state.
  int16_t drawWindow;   // window the drawing functions draw into
  int16_t paintWindow;  // window being painted
  pm::HPS currentPs;    // presentation space the drawing functions use
  pm::HPS paintPs;      // presentation space of the paint in progress
  pm::HPS printPs;      // presentation space of the print job

  // Loaded resources (pointer to an array of pointers, and its length).
  LpxMenuTree** menus;
  int16_t menuCount;
  LpxDialogTree** dialogs;
  int16_t dialogCount;
  LpxWindowDesc** windowDescs;
  int16_t windowDescCount;
  LpxDataRecord** dataRecords;
  int16_t dataRecordCount;
  int16_t stringCount;
  LpxStringTable* strings;

  LpxMessageState* messages;  // message state beside the alerts
};

// A dialog shown inside a window.
struct LpxDialogAttachment {
  LpxDialogTree* tree;               // null = attachment free
  LpxDialogExitHandler exitHandler;  // called when the dialog ends
  int16_t xOffset;                   // position of the dialog in the work area
  int16_t yOffset;
  uint8_t reserved[4];
  uint16_t flags;                    // LPX_ATTACH_*
};

// A control inserted into a window at run time.
struct LpxInsertedControl {
  pm::HWND control;
  int16_t id;
  int16_t type;    // LPX_CTL_* (lpx/window_controls.h)
  int32_t height;  // as created or last sized: a combo box's includes its drop-down
};

// The window record, one per used window slot, cleared to zero when taken.
struct LpxWindow {
  pm::HWND frame;    // the frame window (for the desktop slot: the main frame)
  pm::HWND client;   // its client window
  int16_t slotKind;  // LPX_SLOT_*
  uint16_t kind;     // frame elements and border flags
  uint16_t state;    // LPX_WSTATE_*
  uint16_t options;  // LPX_WOPT_*
  int16_t instance;  // owning instance number
  int16_t openNumber;  // 0 while not open; else the z-order key (front = window counter)

  int16_t workX;  // the part of the client area left for drawing, top-left origin
  int16_t workY;
  int16_t workW;
  int16_t workH;
  int16_t clientX;  // the whole client area
  int16_t clientY;
  int16_t clientW;
  int16_t clientH;

  LpxWindowDesc* description;  // the window description it was opened from, or null
  LpxSettings* settings;       // drawing settings, created on first use
  char name[LPX_WINDOW_NAME_SIZE];  // title, NUL-terminated
  LpxDialogAttachment dialogs[LPX_DIALOG_ATTACHMENTS];

  // Free for the client. Pointer-wide so that a client can keep a record pointer here on a
  // 64-bit machine (the viewer keeps its frame cell).
  intptr_t user;
  int16_t user2;  // free for the client

  int32_t hExtent;    // scrolled document width
  int32_t hPosition;  // scroll offset in x
  int32_t vExtent;    // scrolled document height
  int32_t vPosition;  // scroll offset in y
  pm::HWND vScrollBar;  // created on demand, 0 while absent
  pm::HWND hScrollBar;

  LpxInsertedControl* controls;  // controls inserted at run time (checked memory)
  int32_t controlCount;

  // Handler slots, in this order.
  LpxRedrawHandler redraw;
  LpxCloserHandler closer;
  LpxSizerHandler sizer;
  LpxMoveHandler move;
  LpxTopHandler top;
  LpxSliderHandler slider;
  LpxClickHandler click;
  LpxControlsHandler controlsHandler;
  LpxMouseHandler mouse;
};

extern "C" {

// Instances -------------------------------------------------------------------------------

// Files the record in the first free entry; returns its number 0 ... 19, or -1 after the
// alert "[3][Alle Instanzen belegt!][Ok]" when all 20 are used.
int16_t L_Init_Instance(LpxInstance* record);
// Frees the entry; numbers with bit 15 set or >= 20 are ignored. The record is the client's.
void L_Delete_Instance(int16_t instance);
// The record of the instance. A number with bit 15 set or > 19 shows the system message
// "Instanz-Fehler" and gives the record of entry 0 (null when entry 0 is free).
LpxInstance* Li_get_global_variables(int16_t instance);
// Makes the instance of the window current (number and record) and returns its record;
// null for a window number without a record.
LpxInstance* Li_set_global_from_wind(int16_t window);
// Registers a new instance: clears the record, files it, makes it current, sets up memory
// and takes its four special window slots. Returns the number, or -1.
int16_t Li_init_lpx(LpxInstance* record);

// The instance whose code runs now; the L_ forms pass it on.
int16_t Li_get_current_instance(void);
// The record of the current instance (null before any registration).
LpxInstance* Li_get_current_record(void);
// Makes the instance current: its number and its record. Toolkit window procedures call it
// for the instance of the window they serve.
void Li_set_current_instance(int16_t instance);

// Stores the function called at the end of every successful resource load; returns it.
LpxInitFunc L_Set_Init_Func(LpxInitFunc func);
// The function stored by L_Set_Init_Func, or null.
LpxInitFunc Li_get_init_func(void);

// Window slots ----------------------------------------------------------------------------

// Takes the special slots of the instance: the desktop window (only when first is 1), the
// screen, print and user-draw windows; stores their numbers in the instance record. Returns
// 1, or 0 when a slot could not be had.
int16_t Li_init_wind(int16_t instance, int16_t first);
// Takes the first free slot with a new cleared window record of the instance; returns its
// number, -1 when memory fails, or -1 after the system message "Keine weiteren Fenster
// verfuegbar!" when all slots are used.
int16_t Li_new_window(int16_t instance);
// Frees the window record (not its tables) and the slot.
void Li_delete_window(int16_t window);
// Frees every slot of the instance with its inserted-controls table and drawing settings.
void Li_delete_All_window(int16_t instance);
// The window record; for numbers outside 1 ... 149 the system message "Falscher
// Fensterindex" and null; null for a free slot.
LpxWindow* L_get_wind_ptr(int16_t window);
// The next slot above window (-1 starts at 1) of the instance that is an ordinary or the
// desktop window; -1 at the end.
int16_t Li_get_next_window(int16_t instance, int16_t window);
// The next slot below window (-1 starts at 149) of the instance that is an ordinary window;
// -1 at the end.
int16_t Li_get_prev_window(int16_t instance, int16_t window);
// The first open slot of the instance whose frame or client is handle; -1 if none.
int16_t Li_Get_Wind_Index(int16_t instance, pm::HWND handle);
// The same over all instances.
int16_t L_Get_Wind_Index(pm::HWND handle);
// L_Enable_Wind / L_Disable_Wind on every slot of the instance; return 1.
int16_t Li_Enable_All_Wind(int16_t instance);
int16_t Li_Disable_All_Wind(int16_t instance);

}  // extern "C"
