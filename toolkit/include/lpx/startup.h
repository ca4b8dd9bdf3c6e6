// Bringing an instance of the toolkit up and down.
//
// A client without a main window of its own calls L_Init_LPX_Dll: it registers the instance
// (with HWND_DESKTOP as main frame and main client) and starts every service. A client with a
// main window of its own registers itself with Li_init_lpx, stores its anchor block, screen
// size, main frame, main client and character cell in the record, and calls L_Lpx_Init. Either
// may set an init function (L_Set_Init_Func, lpx/instance.h), which the resource load calls at
// its end. Both end with L_Lpx_Exit and L_Exit_LPX_Dll.
//
// The services start in this order: the toolkit's control classes, bitmaps, the font list,
// the window class "LPXFenster", the alert dialog, the printer dialog and, when a file is
// named, the resource file (found through the current directory, L_Create_Akt_Path).
#pragma once

#include <cstdint>

#include "lpx/instance.h"
#include "pm/types.h"

extern "C" {

// Full start-up of a new instance for the record. Returns the instance number; 0 (and nothing
// done) when hab is 0; -1 when no instance entry is free or a service or the resource file
// (fileName may be null: nothing is loaded) cannot be set up — what was set up stays.
int16_t Li_Init_LPX_Dll(pm::HAB hab, LpxInstance* record, const char* fileName);
// The same; the fourth argument is accepted for old callers and ignored.
int16_t L_Init_LPX_Dll(pm::HAB hab, LpxInstance* record, const char* fileName,
                       int32_t unused = 0);

// Start-up of the windowing part for the registered instance whose record holds its own main
// frame and client: services and the optional resource file as above, then the main frame is
// placed by the desktop window defined with L_Set_Desktop (if any), shown and painted. 1, or -1
// when a service or the resource file cannot be set up.
int16_t Li_Lpx_Init(int16_t instance, const char* fileName);
int16_t L_Lpx_Init(const char* fileName);

// Closes the instance's windows (a closer may refuse: that window stays), destroys the dialogs
// attached to its desktop window and its menu bar, and destroys its main frame (never the PM
// desktop itself).
void Li_Lpx_Exit(int16_t instance);
void L_Lpx_Exit(void);

// Frees every window slot of the current instance and its instance entry. The argument is not
// used.
void L_Exit_LPX_Dll(int16_t instance);

}  // extern "C"
