// The toolkit's own control window classes: small static texts, pictures (bit images, icons
// and colour icons) and etched lines, plus the two classes of user-draw areas.
//
// Every such control window draws its object from the dialog tree: window word 0 holds the
// tree (taken on creation from the tree whose showing is being built) and the window id is the
// object number, so the control always shows the tree's current state. Exit objects that are
// no "no button" objects (flag 0x0010) behave like buttons.
#pragma once

#include <cstdint>

#include "lpx/resources.h"
#include "pm/types.h"

// Class names.
constexpr const char* LPX_CLASS_SMALLTEXT = "LPXSmallText";
constexpr const char* LPX_CLASS_ICONS = "LPXIcons";
constexpr const char* LPX_CLASS_USERDRAWFRAME = "LPXUserDrawFrame";
constexpr const char* LPX_CLASS_USERDRAW = "LPXUserDraw";
constexpr const char* LPX_CLASS_LINE = "LPXLineControl";

extern "C" {

// Registers the five classes (class style 0, 4 bytes of window words) with the current
// instance's anchor block (any anchor block of the session when it has none). When a class
// cannot be registered the message "Konnte Dialogklasse nicht erzeugen" is shown once and the
// rest are still tried. Returns 1, or 0 after such a failure.
int16_t L_Init_STClass(void);
// Does nothing: the classes stay registered for the process.
void L_Exit_STClass(void);

// The tree whose showing is being built (null outside a build). The dialog builder sets it
// before it creates the controls; each control window takes it into window word 0.
void Li_set_building_tree(LpxDialogTree* tree);
LpxDialogTree* Li_get_building_tree(void);

// 1 while a button-like picture control holds the mouse capture, else 0.
int16_t Li_icon_capture_flag(void);

// Window procedures of the classes.
pm::MRESULT Li_smalltext_proc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2);
pm::MRESULT Li_icons_proc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2);
pm::MRESULT Li_line_proc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2);
// The user-draw area's frame and drawing window (lpx/userdraw.h).
pm::MRESULT Li_userdraw_frame_proc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1,
                                   pm::MPARAM mp2);
pm::MRESULT Li_userdraw_proc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2);

}  // extern "C"
