// Toolkit windows: frame windows with a client of the class "LPXFenster", filed in window
// slots (lpx/instance.h) and addressed by window number.
//
// A window's client area is split into the work area (where the client program draws, in
// top-left coordinates) and up to three dialogs docked at its top or bottom or placed inside
// it. Scroll bars are made on demand by L_Set_Slider_Size. Events reach the program through the
// nine handler slots of the window record (redraw, closer, sizer, move, top, slider, click,
// controls, mouse).
//
// Positions of top-level windows are screen positions (top-left origin, y down); windows
// inside the instance's main client are placed relative to that client. Work-area rectangles
// map to the client's bottom-up coordinates through the work-area top T = client height -
// (work y - client y): work-area y corresponds to bottom-up y = T - y.
//
// Window kind (frame elements): LPX_WKIND_*; position modes of window descriptions:
// LPX_WPOS_*. Results are 0 / 1 flags and -1 for failure unless said otherwise.
#pragma once

#include <cstdint>

#include "lpx/dialog_tree.h"
#include "lpx/helpers.h"
#include "lpx/instance.h"
#include "lpx/resources.h"
#include "pm/types.h"

// The class of a toolkit window's client.
constexpr const char* LPX_CLASS_WINDOW = "LPXFenster";

// Window kind bits.
constexpr uint16_t LPX_WKIND_TITLEBAR = 0x0001;
constexpr uint16_t LPX_WKIND_SYSMENU = 0x0002;
constexpr uint16_t LPX_WKIND_MAXBUTTON = 0x0004;
constexpr uint16_t LPX_WKIND_SIZEBORDER = 0x0010;
constexpr uint16_t LPX_WKIND_VSLIDER = 0x0020;   // room kept for a vertical scroll bar
constexpr uint16_t LPX_WKIND_HSLIDER = 0x0040;   // room kept for a horizontal scroll bar
constexpr uint16_t LPX_WKIND_MINBUTTON = 0x0080;
constexpr uint16_t LPX_WKIND_DLGBORDER = 0x1000;  // used when there is no sizing border
// Title bar, system menu and minimise button: the kind of L_Open_Wind_Dial.
constexpr uint16_t LPX_WKIND_DIALOG = 131;

// Position modes of a window description (L_Set_Wind_Pos, Li_Calc_Frame_Rect).
constexpr uint16_t LPX_WPOS_WORK_AREA = 0x0002;  // the rectangle is the work area
constexpr uint16_t LPX_WPOS_WORK_SIZE = 0x0004;  // only the size is the work area's
constexpr uint16_t LPX_WPOS_DESKTOP = 0x0020;    // relative to the desktop work area

// Timer ids a toolkit window uses: 1 the instance's timer, 2 the end of a click count.
constexpr pm::ULONG LPX_TIMER_INSTANCE = 1;
constexpr pm::ULONG LPX_TIMER_CLICK = 2;

// Lines scrolled per arrow of a scroll bar (a bitmap-connected window scrolls finer).
constexpr int32_t LPX_SCROLL_LINE = 16;
constexpr int32_t LPX_SCROLL_LINE_BITMAP = 4;

// Called with the window number once a window with a dialog is open (L_Open_Wind_Dial).
using LpxWindOpenFunc = void (*)(int16_t window);

extern "C" {

// Opening and closing ---------------------------------------------------------------------

// Opens a window of the instance: parent 0 is the instance's main client, else the client of
// that window; (x, y, w, h) is the frame (top-left origin in the parent); kind LPX_WKIND_*;
// state LPX_WSTATE_* (hidden: opened invisible; fit: sized to the dialog). With a tree the
// dialog is shown in the window as its first attachment with the exit handler. Returns the
// window number, or -1 after the alert "Keine weiteren Fenster mehr verfügbar!".
int16_t Li_Open_Wind(int16_t instance, int16_t parent, int16_t x, int16_t y, int16_t w,
                     int16_t h, uint16_t kind, uint16_t state, LpxRedrawHandler redraw,
                     LpxDialogTree* tree, LpxDialogExitHandler exitHandler);
// Li_Open_Wind for the current instance with parent 0.
int16_t L_Open_Wind(int16_t x, int16_t y, int16_t w, int16_t h, uint16_t kind, uint16_t state,
                    LpxRedrawHandler redraw, LpxDialogTree* tree,
                    LpxDialogExitHandler exitHandler);
// Opens a window from a loaded window description: its position advanced by the steps for
// each window already open from it, its kind, state | extra, and its handlers. -1 for a null
// description or when the window cannot be opened.
int16_t L_Open_LPX_Wind(LpxWindowDesc* description, uint16_t extraState, LpxDialogTree* tree,
                        LpxDialogExitHandler exitHandler);
// L_Open_Wind_Dial_Extend with kind 131, the tree's name (text of object 0) as title and no
// redraw handler.
int16_t L_Open_Wind_Dial(LpxDialogTree* tree, uint16_t state, int16_t startObject,
                         LpxDialogExitHandler exitHandler, LpxWindOpenFunc openFunc);
// Opens a window fitted around the dialog (its root's position snapped to multiples of 16 as
// the work area); openFunc is called with the new window number before the dialog is shown.
// When the tree is already the first dialog of an open window, that window comes to the front
// and its number is returned.
int16_t L_Open_Wind_Dial_Extend(LpxDialogTree* tree, uint16_t kind, uint16_t state,
                                int16_t startObject, LpxDialogExitHandler exitHandler,
                                const char* title, LpxWindOpenFunc openFunc,
                                LpxRedrawHandler redraw);
// Kept for callers of the exported interface; always -1.
int16_t L_ExOpen_Wind(int16_t a, int16_t b, int16_t c, int16_t d, int16_t e, int16_t f,
                      int16_t g, int16_t h, int16_t i, int16_t j);
// Files an existing frame window (with a client, FID_CLIENT) as a toolkit window of the
// instance; with subclass set the toolkit window procedure becomes the frame's procedure.
// Returns the window number; -1 for a frame without a client, or after the alert "Fenster
// konnte nicht geöffnet werden!" when no slot is free.
int16_t Li_Create_Compatible_LPX_Window(int16_t instance, pm::HWND frame, int16_t subclass);
// Li_Create_Compatible_LPX_Window for the current instance.
int16_t L_Create_Compatible_LPX_Window(pm::HWND frame, int16_t subclass);
// Asks the window to close: it comes to the front, then its closer decides. 1 closed, 0
// refused (also for a window number that is not open).
int16_t L_Close_Wind(int16_t window);
// Closes the front window again and again while it is an ordinary window. 1 when all closed,
// 0 when a closer refused.
int16_t Li_Close_All_Wind(int16_t instance);
int16_t L_Close_All_Wind(void);
// The closing of a window on WM_CLOSE: brings it to the front, asks the closer, then frees
// its settings, its dialog showings, its inserted-controls table and its slot. 1 closed (the
// caller destroys the frame), 0 refused.
int16_t Li_close_window(int16_t window);
// The result of the last close (1 closed, 0 refused).
int16_t Li_get_close_result(void);
// A closer that always allows the close.
int16_t L_Standard_Exit(int16_t window);

// Dialogs in windows ----------------------------------------------------------------------

// Shows the tree inside the window in the first free of the three attachments. Placement:
// LPX_ATTACH_TOP / LPX_ATTACH_BOTTOM dock it (the work area shrinks), LPX_ATTACH_CLICKS sends
// clicks on it to the toolkit; otherwise it sits at its offset in the work area. Returns 1,
// or 0 after the alert "Max. 3 Dialoge im Fenster!" (no attachment free) or "Dialog konnte
// nicht erzeugt werden!" (the showing failed).
int16_t L_Add_Wind_Dial(int16_t window, LpxDialogTree* tree, uint16_t placement,
                        LpxDialogExitHandler exitHandler, int16_t startObject);
// The first open window (in slot order) whose first attachment holds the tree; -1.
int16_t L_Get_Dial_Wind(LpxDialogTree* tree);
// Sets / reads the offset of an undocked dialog of the window in its work area; setting moves
// the dialog. 0, or -1 when the tree is not attached to the window.
int16_t L_Set_Dial_Offset(int16_t window, LpxDialogTree* tree, int16_t x, int16_t y);
int16_t L_Get_Dial_Offset(int16_t window, LpxDialogTree* tree, int16_t* x, int16_t* y);
// Recomputes the work area from the client area and the docked dialogs (a window fitted to
// its dialog gets an empty work area); the desktop window also stores it as the instance's
// desktop work area. 0, or -1 for a bad window.
int16_t L_set_wind_work(int16_t window);
// Moves each attached dialog to its place (docked along the client, else at its offset in the
// work area); redraw 0 moves them without redrawing. 0, or -1 for a bad window.
int16_t L_set_dialog_koord(int16_t window, int16_t redraw);

// Frame and work area ---------------------------------------------------------------------

// Converts between work area (direction 0: work area -> frame) and frame (direction 1) for a
// window kind; the results go to the four out pointers.
void L_Wind_Calc(int16_t direction, uint16_t kind, int16_t x, int16_t y, int16_t w, int16_t h,
                 int16_t* outX, int16_t* outY, int16_t* outW, int16_t* outH);
// Turns a rectangle given by the position mode into the frame rectangle, in place: mode 0x0002
// all four values are the work area's, 0x0004 only the size; 0x0020 adds the desktop work
// area's origin.
void Li_Calc_Frame_Rect(int16_t instance, uint16_t kind, uint16_t mode, int16_t* x, int16_t* y,
                        int16_t* w, int16_t* h);
// The inverse of Li_Calc_Frame_Rect: frame rectangle -> rectangle of the position mode.
void Li_Calc_Window_Rect(int16_t instance, uint16_t kind, uint16_t mode, int16_t* x,
                         int16_t* y, int16_t* w, int16_t* h);
// The frame-creation flags (FCF_*) of a window kind, border and icon included.
pm::ULONG Li_kind_to_frame_flags(uint16_t kind);
// The window kind read back from a frame's style word.
uint16_t Li_frame_flags_to_kind(pm::ULONG style);

// Position and appearance -----------------------------------------------------------------

// Places the frame from a rectangle of the position mode (Li_Calc_Frame_Rect). 0, -1.
int16_t L_Set_Wind_Pos(int16_t window, uint16_t mode, int16_t x, int16_t y, int16_t w,
                       int16_t h);
// Mode 2: the client's size and its top-left corner relative to the frame's parent; other
// modes: the frame's. 0, -1 (outputs unchanged).
int16_t L_Get_Wind_Pos(int16_t window, uint16_t mode, int16_t* x, int16_t* y, int16_t* w,
                       int16_t* h);
// Places the frame at (x, y) with size w x h in its parent. 0, -1.
int16_t L_Window_Size(int16_t window, int16_t x, int16_t y, int16_t w, int16_t h);
// The work area from the window record. 0, -1 (outputs unchanged).
int16_t L_Get_Wind_Work(int16_t window, int16_t* x, int16_t* y, int16_t* w, int16_t* h);
// Defines the desktop window once (before L_Lpx_Init): stores the rectangle (top-left on the
// screen, in the record's client and work area until the main client is measured) and the kind,
// and marks it open (open number 1). Returns the kind, or the open number when already defined;
// -1 for a bad desktop window.
int16_t Li_Set_Desktop(int16_t desktop, uint16_t kind, int16_t x, int16_t y, int16_t w,
                       int16_t h);
int16_t L_Set_Desktop(uint16_t kind, int16_t x, int16_t y, int16_t w, int16_t h);
// Restyles the current instance's main frame after a window kind (buttons, border, scroll
// bars in the style word).
void Lo_change_desktop_style(uint16_t kind);
// Places the desktop frame: w or h = -1 maximises it, else (x, y) top-left on the screen.
int16_t Li_Desktop_Range(int16_t desktop, int16_t x, int16_t y, int16_t w, int16_t h);
int16_t L_Desktop_Range(int16_t x, int16_t y, int16_t w, int16_t h);
// Sets the window's name (null = "") and, with a title bar, its title. 0, -1.
int16_t L_Set_Wind_Name(int16_t window, const char* text);
// Copies at most size - 1 characters of the name and a NUL into buffer. 0, -1 (buffer "").
int16_t L_Get_Wind_Name(int16_t window, char* buffer, int16_t size);
// The two user words (0 for a bad window).
void L_Set_Wind_User(int16_t window, intptr_t value);
intptr_t L_Get_Wind_User(int16_t window);
void L_Set_Wind_User2(int16_t window, int16_t value);
int16_t L_Get_Wind_User2(int16_t window);
// Shows a hidden window (activated and redrawn) / hides a visible one. 0, -1.
int16_t L_Show_Window(int16_t window);
int16_t L_Hide_Window(int16_t window);
// 1 when the window is not hidden, 0 when hidden or bad.
int16_t L_Is_Wind_Visible(int16_t window);
// Enables / disables the frame. 1, or -1 without a record or a frame of its own (the special
// slots, a desktop window standing for the screen).
int16_t L_Enable_Wind(int16_t window);
int16_t L_Disable_Wind(int16_t window);
// Sets (flag != 0) or clears the erase-background option; the record, null for a bad window.
LpxWindow* L_Erase_Bkg_Wind(int16_t window, int16_t flag);
// Invalidates a rectangle of the work area (children included; null: the whole client) and
// updates the instance's main client. 0, -1.
int16_t L_Redraw(int16_t window, const LpxRect* rect);
// Invalidates and updates the whole client. 0, -1.
int16_t L_Full_Redraw(int16_t window);

// Z-order and finding windows -------------------------------------------------------------

// The front window: the toolkit window active under the main frame; else the ordinary window
// with the highest open number; else the desktop window.
int16_t Li_Front_Wind(int16_t instance);
int16_t L_Front_Wind(void);
// Activates the window's frame. 0, -1.
int16_t L_Bring_Front(int16_t window);
// Gives the window the top open number (the window counter); those above it move down one.
void L_sort_by_top(int16_t window);
// With two or more windows open: brings the bottom-most one (open number 1) to the front and
// returns it; -1 when nothing was done.
int16_t Li_Cycle_Wind(int16_t instance);
int16_t L_Cycle_Wind(void);
// The ordinary window with open number n; -1.
int16_t Li_Get_Wind_From_Order(int16_t instance, int16_t n);
int16_t L_Get_Wind_From_Order(int16_t n);
// The window under a screen point (top-left origin): the child of the main client there; -1.
int16_t Li_Find_Wind(int16_t instance, int16_t x, int16_t y);
int16_t L_Find_Wind(int16_t x, int16_t y);
// Sets / reads the number of the window opened last.
void Lo_Set_Front_Wind(int16_t window);
int16_t Lo_Get_Front_Wind(void);

// Handler slots ---------------------------------------------------------------------------

// Sets closer, top, move, sizer and slider at once; nothing for a bad window.
void L_Set_Hdl(int16_t window, LpxCloserHandler closer, LpxTopHandler top, LpxMoveHandler move,
               LpxSizerHandler sizer, LpxSliderHandler slider);
// Each sets one slot and returns the window record (null for a bad window).
LpxWindow* L_Set_Hdl_Redraw(int16_t window, LpxRedrawHandler handler);
LpxWindow* L_Set_Hdl_Closer(int16_t window, LpxCloserHandler handler);
LpxWindow* L_Set_Hdl_Sizer(int16_t window, LpxSizerHandler handler);
LpxWindow* L_Set_Hdl_Move(int16_t window, LpxMoveHandler handler);
LpxWindow* L_Set_Hdl_Top(int16_t window, LpxTopHandler handler);
LpxWindow* L_Set_Hdl_Slider(int16_t window, LpxSliderHandler handler);
LpxWindow* L_Set_Hdl_Click(int16_t window, LpxClickHandler handler);
LpxWindow* L_Set_Hdl_Controls(int16_t window, LpxControlsHandler handler);
LpxWindow* L_Set_Hdl_Mouse(int16_t window, LpxMouseHandler handler);

// Scrolling -------------------------------------------------------------------------------

// Sets the document extents (-1 leaves a direction): a scroll bar is made where the extent
// exceeds the visible size and removed (position 0) where it does not. 0, -1.
int16_t L_Set_Slider_Size(int16_t window, int32_t width, int32_t height, int16_t ignored);
// Stores the positions (-1 leaves one) and moves the sliders; the contents do not move. 0, -1.
int16_t L_Set_Slider_Pos(int16_t window, int32_t x, int32_t y, int16_t ignored);
// The positions / the extents; window -1 or a bad window: nothing.
void L_Get_Slider_Pos(int16_t window, int32_t* x, int32_t* y);
void L_Get_Slider_Size(int16_t window, int32_t* w, int32_t* h);
// Scrolls by a delta, clamped to 0 ... extent - visible size (... extent with window state
// 0x0020); the slider handler may refuse. 1 scrolled, 0 not.
int16_t Li_scroll_horizontal(int16_t window, int32_t dx);
int16_t Li_scroll_vertical(int16_t window, int32_t dy);

// Coordinate helpers (PM rectangles: xLeft, yBottom, xRight, yTop, bottom-up) -------------

// Maps a rectangle from the window's coordinates to the screen's, in place.
void L_ClientRectScreen(pm::HWND window, pm::RECTL* rect);
// Maps a rectangle from one window's coordinates to another's, in place.
void Li_MapRect(pm::HWND from, pm::HWND to, pm::RECTL* rect);
// Maps a rectangle from the screen's coordinates to the window's, in place.
void Li_ScreenRectToWindow(pm::HWND window, pm::RECTL* rect);
// Converts a point from screen top-left to the window's top-left coordinates, and back.
void Li_ScreenXYToWindow(pm::HWND window, int16_t* x, int16_t* y);
void Li_WindowXYToScreen(pm::HWND window, int16_t* x, int16_t* y);
// The window's top-left corner relative to its parent / its grandparent, top-left origin.
void Li_WindowOrigin(pm::HWND window, int16_t* x, int16_t* y);
void Li_WindowOriginInGrandparent(pm::HWND window, int16_t* x, int16_t* y);
// A toolkit rectangle (top-left) to a PM rectangle for a window of height H and back.
void Li_LpxRectToPm(const LpxRect* in, int32_t height, pm::RECTL* out);
void Li_PmRectToLpx(const pm::RECTL* in, int32_t height, LpxRect* out);

// The window procedure --------------------------------------------------------------------

// The procedure of class "LPXFenster" (and of adopted frames with the subclass flag): paint
// through the redraw handler, size and move, activation order, scrolling, keys to the scroll
// bars, click counting, WM_COMMAND and WM_CONTROL to the controls handler, close through the
// closer.
pm::MRESULT Li_window_proc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2);
// Registers the class "LPXFenster" (class style CS_SIZEREDRAW, no window words) for the anchor
// block. 1, or 0 on failure.
int16_t Li_register_window_class(pm::HAB hab);
// Shows the current pointer of the instance of the window with that handle (or of the window
// being created) when it is not shown already. 1 when a window was found, else 0.
int16_t Lo_MOUSEMOVE_event(pm::HWND window, pm::MPARAM mp1, pm::MPARAM mp2);

}  // extern "C"
