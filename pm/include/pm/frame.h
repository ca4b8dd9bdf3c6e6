// Frame windows (class WC_FRAME): a frame with title bar, system menu, sizing border, minimise
// and maximise buttons, menu bar and scroll bars around a client window, and the standard
// window that makes a frame and its client in one call. The FCF_ flags, FS_ styles and FID_
// ids are declared in pm/win.h.
//
// The frame's style word (QWL_STYLE) carries the frame-creation flags in its low 16 bits. The
// border (FCF_SIZEBORDER, else FCF_DLGBORDER, else FCF_BORDER) and the minimise and maximise
// buttons follow those bits at every formatting, so a program may change them with
// WinSetWindowULong; the title bar, system menu, menu bar and scroll bars are laid out when
// their windows exist.
//
// Formatting (on every size change, WM_UPDATEFRAME and WM_FORMATFRAME), in frame coordinates:
// the border all round; below it the title row (system menu button at the left, minimise and
// maximise buttons at the right, each SV_CYTITLEBAR square, the title bar between); below that
// the menu bar (SV_CYMENU for each row its items need); at the bottom the horizontal scroll
// bar (SV_CYHSCROLL) under a one-pixel separator line; at the right the vertical scroll bar
// (SV_CXVSCROLL) beside the client; the client gets the rest.
//
// The frame passes to its client: WM_ACTIVATE, WM_CLOSE, WM_COMMAND (menu commands are posted
// to the frame and reach the client when dispatched), WM_CONTROL, WM_HSCROLL and WM_VSCROLL
// from its scroll bars, WM_INITMENU, WM_MENUSELECT and WM_MENUEND from its menu bar, and the
// focus when the frame itself is given it.
#pragma once

#include "pm/win.h"

namespace pm {

// The frame-creation bits of a frame's style word.
constexpr ULONG FS_FCFMASK = 0x0000FFFF;

// Control data of a frame (pCtlData of WinCreateWindow(WC_FRAME) or WinCreateFrameControls).
struct FRAMECDATA {
  USHORT cb = sizeof(FRAMECDATA);
  ULONG flCreateFlags = 0;   // FCF_* of the frame controls to make
  USHORT hmodResources = 0;  // module of the icon (FCF_ICON; kept, see WinCreateStdWindow)
  USHORT idResources = 0;    // resource id of the icon
};

// Creates a frame (class WC_FRAME, child of hwndParent, text pszTitle, window id idResources)
// with the frame controls asked for in *pflCreateFlags, and, when pszClientClass is a
// registered class, a client of that class (id FID_CLIENT, owner the frame, style
// flClientStyle). FCF_SHELLPOSITION places and sizes the frame (cascaded in its parent);
// otherwise it starts at 0 x 0 for the caller to place. The frame gets WS_CLIPCHILDREN: it
// paints only its border and what its controls leave free. A frame with WS_VISIBLE in flStyle
// is shown and activated. FCF_ICON, FCF_TASKLIST, FCF_ACCELTABLE and FCF_NOBYTEALIGN are
// accepted and kept in the style word; pm draws no icons (the system-menu button shows its
// glyph), so a missing icon resource is no error. Stores the client in *phwndClient (0 when
// none) and returns the frame, or 0 when the frame or the client could not be created (nothing
// is left behind then).
HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, ULONG* pflCreateFlags, PCSZ pszClientClass,
                        PCSZ pszTitle, ULONG flClientStyle, HMODULE hmod, ULONG idResources,
                        HWND* phwndClient);

// Adds the frame controls named in pfcdata->flCreateFlags that the frame does not have yet
// (title bar, system menu, min/max buttons, menu bar, scroll bars) and formats the frame.
// Scroll bars are WC_SCROLLBAR windows with ids FID_VERTSCROLL / FID_HORZSCROLL owned by the
// frame. FALSE when hwndFrame is no frame or a control could not be created.
BOOL WinCreateFrameControls(HWND hwndFrame, const FRAMECDATA* pfcdata, PCSZ pszTitle);

// The window procedure of class WC_FRAME, for procedures that subclass a frame (dialogs) and
// pass on what they do not handle.
MRESULT FrameWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Title bar messages (class WC_TITLEBAR, the FID_TITLEBAR control).
// mp1 = TRUE to show the title bar active, FALSE inactive. The frame sends it on activation.
constexpr ULONG TBM_SETHILITE = 0x01E3;
// Result TRUE when the title bar shows the active look.
constexpr ULONG TBM_QUERYHILITE = 0x01E4;

// ---------------------------------------------------------------------------------------------
// Scroll bars (class WC_SCROLLBAR), as frames and user-draw areas use them.
// ---------------------------------------------------------------------------------------------
constexpr ULONG SBS_HORZ = 0x0000;
constexpr ULONG SBS_VERT = 0x0001;
// mp1 = SHORT1 position, mp2 = MPFROM2SHORT(first, last): position and range.
constexpr ULONG SBM_SETSCROLLBAR = 0x01A0;
// mp1 = SHORT1 position (clamped to the range).
constexpr ULONG SBM_SETPOS = 0x01A1;
// Result: the position.
constexpr ULONG SBM_QUERYPOS = 0x01A2;
// Result: MRFROM2SHORT(first, last).
constexpr ULONG SBM_QUERYRANGE = 0x01A3;
// mp1 = MPFROM2SHORT(visible, total): the thumb shows visible / total of the bar.
constexpr ULONG SBM_SETTHUMBSIZE = 0x01A6;
// Notification codes (SHORT2 of mp2 of WM_VSCROLL / WM_HSCROLL, sent to the bar's owner; mp1 =
// SHORT1 the bar's id; SHORT1 of mp2 the slider position for SB_SLIDERTRACK / SB_SLIDERPOSITION).
constexpr USHORT SB_LINEUP = 1;
constexpr USHORT SB_LINELEFT = 1;
constexpr USHORT SB_LINEDOWN = 2;
constexpr USHORT SB_LINERIGHT = 2;
constexpr USHORT SB_PAGEUP = 3;
constexpr USHORT SB_PAGELEFT = 3;
constexpr USHORT SB_PAGEDOWN = 4;
constexpr USHORT SB_PAGERIGHT = 4;
constexpr USHORT SB_SLIDERTRACK = 5;
constexpr USHORT SB_SLIDERPOSITION = 6;
constexpr USHORT SB_ENDSCROLL = 7;

}  // namespace pm
