// Window services of pm: sessions and the message queue, window classes and windows, the window
// tree (parent, owner, z-order), visibility and enabling, focus, activation and capture, window
// words, ids and text, position and size, coordinate mapping, painting and update regions,
// scrolling, timers, mouse pointers, keyboard state and system values.
//
// Coordinates are bottom-up: the origin of a window is its bottom-left pixel, y grows upwards, and
// a window's position is relative to its parent. HWND_DESKTOP is the screen.
// All calls run on the one thread that created the message queue.
#pragma once

#include "pm/types.h"

namespace pm {

using PSZ = char*;
using PCSZ = const char*;
using HAPP = LHANDLE;

// ---------------------------------------------------------------------------------------------
// Sessions and the message queue
// ---------------------------------------------------------------------------------------------

// Starts a session and returns its anchor block (never 0 on success). The first call opens the
// display backend chosen by PM_DISPLAY (headless or sdl) with the screen size of PM_SCREEN.
// Further calls return further anchor blocks of the same session.
HAB WinInitialize(ULONG flOptions);
// Ends an anchor block; ending the last one writes PM_SCREENSHOT if it was not written yet, then
// destroys the windows still there (WM_DESTROY as usual) and empties the clipboard.
BOOL WinTerminate(HAB hab);
// The anchor block of the session that owns hwnd (the first one started); 0 for a bad window.
HAB WinQueryAnchorBlock(HWND hwnd);
// TRUE when nobody can answer a modal window: the headless display with no input script left
// and not under a test's control. Modal boxes then take their default answer at once.
BOOL WinSessionUnattended();

// Creates the one message queue of the process; 0 if one exists already or hab is invalid.
HMQ WinCreateMsgQueue(HAB hab, LONG cmsg);
// Destroys the queue; pending messages are dropped.
BOOL WinDestroyMsgQueue(HMQ hmq);

// A queued message. `time` is the session clock in milliseconds, `ptl` the pointer position on
// the screen when the message was queued.
struct QMSG {
  HWND hwnd = 0;
  ULONG msg = 0;
  MPARAM mp1 = 0;
  MPARAM mp2 = 0;
  ULONG time = 0;
  POINTL ptl;
  ULONG reserved = 0;
};

// Takes the next message for hwndFilter (0: any window; else that window and its descendants)
// in the range msgFirst..msgLast (both 0: all). Order: posted messages, then input, then WM_PAINT
// for invalid windows, then WM_TIMER; paint and timer messages are made only when nothing else is
// waiting, and a timer has at most one WM_TIMER pending. Input is translated here: F1 becomes
// WM_HELP, Alt+F4 / F10 / Alt / Alt+Space become WM_SYSCOMMAND for the active frame, presses
// become double clicks, releases produce WM_BUTTONnCLICK. Returns FALSE when the message is
// WM_QUIT, else TRUE. Blocks while nothing is waiting; a headless program with no input source
// ends at its first idle point (screenshot written, exit status 0).
BOOL WinGetMsg(HAB hab, QMSG* pqmsg, HWND hwndFilter, ULONG msgFirst, ULONG msgLast);
constexpr ULONG PM_REMOVE = 1;
constexpr ULONG PM_NOREMOVE = 0;
// Like WinGetMsg but never blocks: TRUE when a message was found (removed with PM_REMOVE).
BOOL WinPeekMsg(HAB hab, QMSG* pqmsg, HWND hwndFilter, ULONG msgFirst, ULONG msgLast, ULONG fl);
// Calls the window procedure of pqmsg->hwnd and returns its result (0 for a bad window).
MRESULT WinDispatchMsg(HAB hab, const QMSG* pqmsg);
// Appends a message to the queue; hwnd may be HWND_DESKTOP or 0 (queue message). FALSE when the
// window does not exist.
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Calls the window procedure of hwnd at once and returns its result; 0 for a bad window.
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Sends to the child of hwndDlg with id idItem.
MRESULT WinSendDlgItemMsg(HWND hwndDlg, ULONG idItem, ULONG msg, MPARAM mp1, MPARAM mp2);
// Flags of WinQueryQueueStatus: what kinds of message are waiting.
constexpr ULONG QS_KEY = 0x0001;
constexpr ULONG QS_MOUSE = 0x0006;
constexpr ULONG QS_TIMER = 0x0020;
constexpr ULONG QS_PAINT = 0x0040;
constexpr ULONG QS_POSTMSG = 0x0080;
constexpr ULONG QS_INPUT = QS_KEY | QS_MOUSE;
// QS_ flags of what is waiting in the queue (paint and timer messages included).
ULONG WinQueryQueueStatus(HWND hwndDesktop);
// The time and screen position of the message last taken by WinGetMsg/WinPeekMsg.
ULONG WinQueryMsgTime(HAB hab);
BOOL WinQueryMsgPos(HAB hab, POINTL* pptl);
// The session clock in milliseconds (virtual under the headless backend).
ULONG WinGetCurrentTime(HAB hab);

// ---------------------------------------------------------------------------------------------
// Messages. Numbers are pm's own; 0x0100..0x01FF are the control messages (BM_, EM_, LM_, MM_,
// SBM_, MLM_) declared with the controls and menus; WM_USER and above belong to applications.
// ---------------------------------------------------------------------------------------------
constexpr ULONG WM_NULL = 0x0000;
// mp1 = control data, mp2 = CREATESTRUCT*. Returning TRUE makes creation fail.
constexpr ULONG WM_CREATE = 0x0001;
// Sent to the window, then to each of its children, before they are freed.
constexpr ULONG WM_DESTROY = 0x0002;
constexpr ULONG WM_ENABLE = 0x0004;  // mp1 = TRUE when enabled
constexpr ULONG WM_SHOW = 0x0005;    // mp1 = TRUE when shown
// The window's position on the screen changed (its own move or an ancestor's). No parameters.
constexpr ULONG WM_MOVE = 0x0006;
// mp1 = old (cx, cy), mp2 = new (cx, cy) as SHORTs. Sent before WinSetWindowPos returns.
constexpr ULONG WM_SIZE = 0x0007;
// mp1 = SWP* the window may change; skipped under SWP_NOADJUST.
constexpr ULONG WM_ADJUSTWINDOWPOS = 0x0008;
// mp1 = WNDPARAMS*: set the window's text (WinSetWindowText).
constexpr ULONG WM_SETWINDOWPARAMS = 0x000A;
// mp1 = WNDPARAMS*: query the window's text or its length.
constexpr ULONG WM_QUERYWINDOWPARAMS = 0x000B;
// mp1 = point in window coordinates; result HT_*: HT_TRANSPARENT lets the point through to the
// windows below.
constexpr ULONG WM_HITTEST = 0x000C;
// mp1 = SHORT1 TRUE when activated / FALSE when deactivated, mp2 = the window. A frame passes it
// on to its client.
constexpr ULONG WM_ACTIVATE = 0x000D;
// mp1 = the other window, mp2 = TRUE when receiving the focus, FALSE when losing it.
constexpr ULONG WM_SETFOCUS = 0x000F;
// mp1 = the other window, mp2 = MPFROM2SHORT(TRUE when receiving, FC_* flags). Sent to the
// window losing and to the window receiving the focus before WM_SETFOCUS.
constexpr ULONG WM_FOCUSCHANGE = 0x0011;
// mp1 = SHORT1 id, mp2 = MPFROM2SHORT(CMDSRC_*, TRUE when caused by the pointer).
constexpr ULONG WM_COMMAND = 0x0020;
// mp1 = SHORT1 SC_*, mp2 = MPFROM2SHORT(CMDSRC_*, TRUE when caused by the pointer).
constexpr ULONG WM_SYSCOMMAND = 0x0021;
// F1 pressed. mp1 = 0, mp2 = MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE). Queued as input for the
// focus window (else the active window); the default passes it to the owner.
constexpr ULONG WM_HELP = 0x0022;
constexpr ULONG WM_PAINT = 0x0023;   // no parameters: call WinBeginPaint/WinEndPaint
constexpr ULONG WM_TIMER = 0x0024;   // mp1 = SHORT1 timer id
constexpr ULONG WM_CLOSE = 0x0029;   // default: post WM_QUIT
constexpr ULONG WM_QUIT = 0x002A;
// mp1 = MPFROM2SHORT(id, notify code), mp2 = control window or data. From a control to its owner.
constexpr ULONG WM_CONTROL = 0x0030;
// mp1 = SHORT1 bar id, mp2 = MPFROM2SHORT(slider position, SB_*).
constexpr ULONG WM_VSCROLL = 0x0031;
constexpr ULONG WM_HSCROLL = 0x0032;
constexpr ULONG WM_INITMENU = 0x0033;   // mp1 = SHORT1 menu id, mp2 = menu window
constexpr ULONG WM_MENUSELECT = 0x0034; // mp1 = MPFROM2SHORT(item id, TRUE when chosen)
constexpr ULONG WM_MENUEND = 0x0035;    // mp1 = SHORT1 menu id, mp2 = menu window
constexpr ULONG WM_CONTROLPOINTER = 0x0038;  // mp1 = SHORT1 id, mp2 = proposed HPOINTER
constexpr ULONG WM_QUERYDLGCODE = 0x003A;
constexpr ULONG WM_INITDLG = 0x003B;          // mp1 = focus window, mp2 = create parameters
constexpr ULONG WM_MATCHMNEMONIC = 0x003D;    // mp1 = SHORT1 character; TRUE when it matches
// Sent by a frame to itself to lay out its frame controls and client: mp1 = SWP* array,
// mp2 = RECTL* of the frame; result = number of SWPs filled.
constexpr ULONG WM_FORMATFRAME = 0x0041;
// mp1 = FCF_* of the frame controls that were added or removed.
constexpr ULONG WM_UPDATEFRAME = 0x0042;
// mp1 = SWP* about to be applied by a minimise, maximise or restore (fl holds which); the frame
// may change the rectangle.
constexpr ULONG WM_MINMAXFRAME = 0x0046;
// mp1 = the window's presentation space, mp2 = RECTL* to erase. Default FALSE: nothing erased.
constexpr ULONG WM_ERASEBACKGROUND = 0x004F;

// Mouse messages: mp1 = point (x, y) in the window's coordinates as SHORTs, mp2 =
// MPFROM2SHORT(hit-test result, KC_* shift state).
constexpr ULONG WM_MOUSEMOVE = 0x0070;
constexpr ULONG WM_BUTTON1DOWN = 0x0071;
constexpr ULONG WM_BUTTON1UP = 0x0072;
constexpr ULONG WM_BUTTON1DBLCLK = 0x0073;
constexpr ULONG WM_BUTTON2DOWN = 0x0074;
constexpr ULONG WM_BUTTON2UP = 0x0075;
constexpr ULONG WM_BUTTON2DBLCLK = 0x0076;
constexpr ULONG WM_BUTTON3DOWN = 0x0077;
constexpr ULONG WM_BUTTON3UP = 0x0078;
constexpr ULONG WM_BUTTON3DBLCLK = 0x0079;
// mp1 = MPFROM2SHORT(KC_* flags, repeat count in the low byte | scan code << 8),
// mp2 = MPFROM2SHORT(character, VK_*). See CHARMSG for unpacking.
constexpr ULONG WM_CHAR = 0x007A;
// A press and release of the button without moving the pointer (after WM_BUTTONnUP).
constexpr ULONG WM_BUTTON1CLICK = 0x0083;
constexpr ULONG WM_BUTTON2CLICK = 0x0086;
constexpr ULONG WM_BUTTON3CLICK = 0x0089;
constexpr ULONG WM_MOUSEFIRST = WM_MOUSEMOVE;
constexpr ULONG WM_MOUSELAST = WM_BUTTON3CLICK;

constexpr ULONG WM_USER = 0x1000;

// Command sources (SHORT1 of mp2 of WM_COMMAND, WM_SYSCOMMAND and WM_HELP).
constexpr USHORT CMDSRC_OTHER = 0;
constexpr USHORT CMDSRC_PUSHBUTTON = 1;
constexpr USHORT CMDSRC_MENU = 2;
constexpr USHORT CMDSRC_ACCELERATOR = 3;

// System commands (SHORT1 of mp1 of WM_SYSCOMMAND). Frames handle them; WinDefWindowProc turns
// SC_CLOSE into a posted WM_CLOSE.
constexpr USHORT SC_SIZE = 0x8000;
constexpr USHORT SC_MOVE = 0x8001;
constexpr USHORT SC_MINIMIZE = 0x8002;
constexpr USHORT SC_MAXIMIZE = 0x8003;
constexpr USHORT SC_CLOSE = 0x8004;
constexpr USHORT SC_RESTORE = 0x8008;
constexpr USHORT SC_APPMENU = 0x8009;  // F10 or Alt alone: open the menu bar with the keyboard
constexpr USHORT SC_SYSMENU = 0x800A;  // Alt+Space: open the system menu

// WM_HITTEST results.
constexpr SHORT HT_NORMAL = 0;
constexpr SHORT HT_TRANSPARENT = -1;
constexpr SHORT HT_DISCARD = -2;
constexpr SHORT HT_ERROR = -3;

// WM_FOCUSCHANGE flags.
constexpr USHORT FC_NOSETFOCUS = 0x0001;
constexpr USHORT FC_NOLOSEFOCUS = 0x0002;

// ---------------------------------------------------------------------------------------------
// Window classes
// ---------------------------------------------------------------------------------------------

// Class styles. CS_SIZEREDRAW invalidates the whole window when its size changes (otherwise only
// the new area is). CS_MOVENOTIFY is accepted; every window whose screen position changes gets
// WM_MOVE anyway. CS_FRAME marks frame windows: they can be activated, at any depth.
// CS_CLIPCHILDREN / CS_CLIPSIBLINGS / CS_SAVEBITS / CS_SYNCPAINT add the WS_ style of that name.
constexpr ULONG CS_MOVENOTIFY = 0x00000001;
constexpr ULONG CS_SIZEREDRAW = 0x00000004;
constexpr ULONG CS_HITTEST = 0x00000008;
constexpr ULONG CS_PUBLIC = 0x00000010;
constexpr ULONG CS_FRAME = 0x00000020;
constexpr ULONG CS_SYNCPAINT = 0x02000000;
constexpr ULONG CS_SAVEBITS = 0x04000000;
constexpr ULONG CS_PARENTCLIP = 0x08000000;
constexpr ULONG CS_CLIPSIBLINGS = 0x10000000;
constexpr ULONG CS_CLIPCHILDREN = 0x20000000;

// Registers (or re-registers) a class: windows created afterwards get pfnWndProc, the style and
// cbWindowData bytes of window words (in 4-byte slots, each wide enough for a pointer).
BOOL WinRegisterClass(HAB hab, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle,
                      ULONG cbWindowData);
struct CLASSINFO {
  ULONG flClassStyle = 0;
  PFNWP pfnWindowProc = nullptr;
  ULONG cbWindowData = 0;
};
// The style, procedure and window-word size of a registered class; FALSE when unknown.
BOOL WinQueryClassInfo(HAB hab, PCSZ pszClassName, CLASSINFO* pci);
// Copies the class name of hwnd (at most cchMax - 1 bytes and a NUL); returns its length.
LONG WinQueryClassName(HWND hwnd, LONG cchMax, char* pch);

// Names of the predefined classes (registered by pm itself when they are implemented).
constexpr PCSZ WC_FRAME = "#1";
constexpr PCSZ WC_COMBOBOX = "#2";
constexpr PCSZ WC_BUTTON = "#3";
constexpr PCSZ WC_MENU = "#4";
constexpr PCSZ WC_STATIC = "#5";
constexpr PCSZ WC_ENTRYFIELD = "#6";
constexpr PCSZ WC_LISTBOX = "#7";
constexpr PCSZ WC_SCROLLBAR = "#8";
constexpr PCSZ WC_TITLEBAR = "#9";
constexpr PCSZ WC_MLE = "#10";

// The default processing of every message a window procedure does not handle itself:
// WM_CLOSE posts WM_QUIT; WM_CHAR and WM_HELP go to the owner; WM_ERASEBACKGROUND returns FALSE;
// WM_PAINT validates; WM_SYSCOMMAND SC_CLOSE posts WM_CLOSE; WM_SETWINDOWPARAMS and
// WM_QUERYWINDOWPARAMS keep the window text; WM_MOUSEMOVE shows the arrow pointer; WM_HITTEST
// gives HT_ERROR for a disabled window, else HT_NORMAL; everything else returns 0.
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// ---------------------------------------------------------------------------------------------
// Windows
// ---------------------------------------------------------------------------------------------

// Window styles (high word; the low word is the class's own).
constexpr ULONG WS_VISIBLE = 0x80000000;
constexpr ULONG WS_DISABLED = 0x40000000;
constexpr ULONG WS_CLIPCHILDREN = 0x20000000;  // painting leaves the children's areas alone
// Accepted for compatibility: a window is always clipped by the siblings above it that are not
// WS_SEETHROUGH.
constexpr ULONG WS_CLIPSIBLINGS = 0x10000000;
constexpr ULONG WS_PARENTCLIP = 0x08000000;
constexpr ULONG WS_SAVEBITS = 0x04000000;
constexpr ULONG WS_SYNCPAINT = 0x02000000;
constexpr ULONG WS_MINIMIZED = 0x01000000;
constexpr ULONG WS_MAXIMIZED = 0x00800000;
constexpr ULONG WS_GROUP = 0x00010000;
constexpr ULONG WS_TABSTOP = 0x00020000;
constexpr ULONG WS_MULTISELECT = 0x00040000;
// See-through: the window does not clip the siblings below it (nor its parent); it paints only
// what it draws, after them. Group boxes and frames use it to surround the controls below them.
constexpr ULONG WS_SEETHROUGH = 0x00080000;

// Frame creation flags. A frame's style word carries them in its low 16 bits (the FS_ frame
// styles are the same bits), so the kind of a frame can be read back from QWL_STYLE.
constexpr ULONG FCF_TITLEBAR = 0x00000001;
constexpr ULONG FCF_SYSMENU = 0x00000002;
constexpr ULONG FCF_MENU = 0x00000004;
constexpr ULONG FCF_SIZEBORDER = 0x00000008;
constexpr ULONG FCF_MINBUTTON = 0x00000010;
constexpr ULONG FCF_MAXBUTTON = 0x00000020;
constexpr ULONG FCF_MINMAX = FCF_MINBUTTON | FCF_MAXBUTTON;
constexpr ULONG FCF_VERTSCROLL = 0x00000040;
constexpr ULONG FCF_HORZSCROLL = 0x00000080;
constexpr ULONG FCF_DLGBORDER = 0x00000100;
constexpr ULONG FCF_BORDER = 0x00000200;
constexpr ULONG FCF_SHELLPOSITION = 0x00000400;
constexpr ULONG FCF_TASKLIST = 0x00000800;
constexpr ULONG FCF_NOBYTEALIGN = 0x00001000;
constexpr ULONG FCF_NOMOVEWITHOWNER = 0x00002000;
constexpr ULONG FCF_ICON = 0x00004000;
constexpr ULONG FCF_ACCELTABLE = 0x00008000;
constexpr ULONG FCF_STANDARD = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_SIZEBORDER |
                               FCF_MINMAX | FCF_ICON | FCF_ACCELTABLE | FCF_SHELLPOSITION |
                               FCF_TASKLIST;
constexpr ULONG FS_SIZEBORDER = FCF_SIZEBORDER;
constexpr ULONG FS_DLGBORDER = FCF_DLGBORDER;
constexpr ULONG FS_BORDER = FCF_BORDER;
constexpr ULONG FS_SHELLPOSITION = FCF_SHELLPOSITION;
constexpr ULONG FS_TASKLIST = FCF_TASKLIST;
constexpr ULONG FS_NOBYTEALIGN = FCF_NOBYTEALIGN;
constexpr ULONG FS_ICON = FCF_ICON;

// Ids of the frame controls.
constexpr USHORT FID_SYSMENU = 0x8002;
constexpr USHORT FID_TITLEBAR = 0x8003;
constexpr USHORT FID_MINMAX = 0x8004;
constexpr USHORT FID_MENU = 0x8005;
constexpr USHORT FID_VERTSCROLL = 0x8006;
constexpr USHORT FID_HORZSCROLL = 0x8007;
constexpr USHORT FID_CLIENT = 0x8008;

// What WM_CREATE receives in mp2.
struct CREATESTRUCT {
  void* pPresParams = nullptr;
  void* pCtlData = nullptr;
  ULONG id = 0;
  HWND hwndInsertBehind = 0;
  HWND hwndOwner = 0;
  LONG cy = 0;
  LONG cx = 0;
  LONG y = 0;
  LONG x = 0;
  ULONG flStyle = 0;
  PCSZ pszText = nullptr;
  PCSZ pszClass = nullptr;
  HWND hwndParent = 0;
};

// Creates a window of a registered class as a child of hwndParent (HWND_DESKTOP for a top-level
// window), placed behind hwndInsertBehind (HWND_TOP, HWND_BOTTOM or a sibling). Sends WM_CREATE
// (a TRUE result destroys the window and returns 0), then WM_SIZE when the size is not 0 x 0,
// then WM_MOVE; a visible window is invalidated. Returns 0 for an unknown class or parent.
HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y,
                     LONG cx, LONG cy, HWND hwndOwner, HWND hwndInsertBehind, ULONG id,
                     void* pCtlData, void* pPresParams);
// Hides the window, sends WM_DESTROY to it and then to its descendants (parents first), and frees
// them. Focus, capture, timers and queued messages of the destroyed windows go with them;
// activation passes to the next visible frame. Windows it only owns stay (their owner becomes 0).
BOOL WinDestroyWindow(HWND hwnd);
// TRUE while hwnd exists (also during its WM_DESTROY).
BOOL WinIsWindow(HAB hab, HWND hwnd);
// TRUE while hwnd is going: from the WinDestroyWindow of it or of an ancestor until it is freed
// (so during the WM_DESTROY of its whole subtree).
BOOL WinIsWindowDestroying(HWND hwnd);
// HWND_DESKTOP and HWND_OBJECT, the roots of the visible and the invisible windows.
HWND WinQueryDesktopWindow(HAB hab, HDC hdc);
HWND WinQueryObjectWindow(HWND hwndDesktop);

// Relations for WinQueryWindow. QW_NEXT is the sibling below in z-order, QW_PREV the one above,
// QW_TOP / QW_BOTTOM the topmost / lowest child.
constexpr LONG QW_NEXT = 0;
constexpr LONG QW_PREV = 1;
constexpr LONG QW_TOP = 2;
constexpr LONG QW_BOTTOM = 3;
constexpr LONG QW_OWNER = 4;
constexpr LONG QW_PARENT = 5;
constexpr LONG QW_NEXTTOP = 6;
constexpr LONG QW_PREVTOP = 7;
constexpr LONG QW_FRAMEOWNER = 8;
HWND WinQueryWindow(HWND hwnd, LONG cmd);
// Moves hwnd under another parent (on top of its new siblings); FALSE for a cycle.
BOOL WinSetParent(HWND hwnd, HWND hwndNewParent, BOOL fRedraw);
// Changes the owner (0: none); FALSE when hwnd would own itself through the chain.
BOOL WinSetOwner(HWND hwnd, HWND hwndNewOwner);
// TRUE when hwnd is hwndParent or one of its descendants.
BOOL WinIsChild(HWND hwnd, HWND hwndParent);
// The direct child of hwndParent with this id, or 0.
HWND WinWindowFromID(HWND hwndParent, ULONG id);

// Shows or hides (SWP_SHOW / SWP_HIDE). TRUE on success.
BOOL WinShowWindow(HWND hwnd, BOOL fShow);
// TRUE when the window and all its ancestors have WS_VISIBLE.
BOOL WinIsWindowVisible(HWND hwnd);
// Sets or clears WS_DISABLED and sends WM_ENABLE. A disabled window (or one inside a disabled
// window) gets no mouse or keyboard input; it can still be activated.
BOOL WinEnableWindow(HWND hwnd, BOOL fEnable);
// The window's own WS_DISABLED bit is clear (its ancestors are not asked).
BOOL WinIsWindowEnabled(HWND hwnd);

// ---------------------------------------------------------------------------------------------
// Position and size
// ---------------------------------------------------------------------------------------------
constexpr ULONG SWP_SIZE = 0x0001;
constexpr ULONG SWP_MOVE = 0x0002;
constexpr ULONG SWP_ZORDER = 0x0004;
constexpr ULONG SWP_SHOW = 0x0008;
constexpr ULONG SWP_HIDE = 0x0010;
constexpr ULONG SWP_NOREDRAW = 0x0020;  // nothing is invalidated by this change
constexpr ULONG SWP_NOADJUST = 0x0040;  // no WM_ADJUSTWINDOWPOS: the values given are applied
constexpr ULONG SWP_ACTIVATE = 0x0080;
constexpr ULONG SWP_DEACTIVATE = 0x0100;
constexpr ULONG SWP_MINIMIZE = 0x0400;
constexpr ULONG SWP_MAXIMIZE = 0x0800;  // fills the parent; the old position is kept for restore
constexpr ULONG SWP_RESTORE = 0x1000;
constexpr ULONG SWP_FOCUSACTIVATE = 0x2000;
constexpr ULONG SWP_FOCUSDEACTIVATE = 0x4000;

struct SWP {
  ULONG fl = 0;
  LONG cy = 0;
  LONG cx = 0;
  LONG y = 0;
  LONG x = 0;
  HWND hwndInsertBehind = 0;
  HWND hwnd = 0;
  ULONG ulReserved1 = 0;
  ULONG ulReserved2 = 0;
};

// Moves, sizes, reorders, shows, hides, activates, maximises, minimises or restores, as the flags
// say. WM_SIZE (when the size changed) and WM_MOVE (to every window whose screen position
// changed) are sent before it returns. Uncovered areas are invalidated unless SWP_NOREDRAW.
BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl);
// Applies several SWPs in order.
BOOL WinSetMultWindowPos(HAB hab, const SWP* pswp, ULONG cswp);
// Position relative to the parent, size, and in fl SWP_SHOW/SWP_HIDE, SWP_MINIMIZE/SWP_MAXIMIZE.
BOOL WinQueryWindowPos(HWND hwnd, SWP* pswp);
// (0, 0, cx, cy); for HWND_DESKTOP the screen.
BOOL WinQueryWindowRect(HWND hwnd, RECTL* prcl);
// Converts points from the coordinates of hwndFrom to those of hwndTo (HWND_DESKTOP: screen).
BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, POINTL* pptl, LONG cwpt);
// The topmost visible descendant of hwndParent (a direct child when fChildren is FALSE) under
// the point, given in hwndParent's coordinates; windows answering WM_HITTEST with HT_TRANSPARENT
// are passed through. hwndParent itself when no child is there; 0 outside hwndParent.
HWND WinWindowFromPoint(HWND hwndParent, const POINTL* pptl, BOOL fChildren);

// ---------------------------------------------------------------------------------------------
// Window words, id, style and text
// ---------------------------------------------------------------------------------------------
// Offsets of WinQueryWindowULong & co. 0 and up address the class's window words (4-byte slots,
// each slot holds a full pointer through WinSetWindowPtr); negative values are pm's own.
constexpr LONG QWL_USER = 0;
constexpr LONG QWS_USER = 0;
constexpr LONG QWS_ID = -1;
constexpr LONG QWL_STYLE = -2;
constexpr LONG QWP_PFNWP = -3;
constexpr LONG QWL_HMQ = -4;
constexpr LONG QWL_HWNDFOCUSSAVE = -5;  // a frame's remembered focus window
// A 32-bit word (QWL_STYLE, QWS_ID, QWL_HMQ, QWL_HWNDFOCUSSAVE or a slot at a multiple of 4);
// 0 / FALSE for a bad window or offset. Setting QWL_STYLE changes no state by itself (a cleared
// WS_VISIBLE hides nothing until the next repaint).
ULONG WinQueryWindowULong(HWND hwnd, LONG index);
BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG ul);
// A 16-bit half of a slot (offsets at multiples of 2), or QWS_ID.
USHORT WinQueryWindowUShort(HWND hwnd, LONG index);
BOOL WinSetWindowUShort(HWND hwnd, LONG index, USHORT us);
// A pointer in a slot (offsets at multiples of 4), or QWP_PFNWP: the window procedure.
void* WinQueryWindowPtr(HWND hwnd, LONG index);
BOOL WinSetWindowPtr(HWND hwnd, LONG index, void* p);
// Replaces the window procedure of one window; returns the old one (call it for the rest).
PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp);
// The window's current procedure (after any subclassing).
PFNWP WinQueryWindowProc(HWND hwnd);

// What WM_SETWINDOWPARAMS / WM_QUERYWINDOWPARAMS carry.
constexpr ULONG WPM_TEXT = 0x0001;
constexpr ULONG WPM_CTLDATA = 0x0002;
constexpr ULONG WPM_CCHTEXT = 0x0008;
struct WNDPARAMS {
  ULONG fsStatus = 0;  // WPM_* asked for or given
  ULONG cchText = 0;   // text length (query: buffer size in, length out)
  PSZ pszText = nullptr;
  ULONG cbCtlData = 0;
  void* pCtlData = nullptr;
};
// Sets the window text (code page 850) through WM_SETWINDOWPARAMS; frames show it in the title.
BOOL WinSetWindowText(HWND hwnd, PCSZ pszText);
// Copies at most cchBufferMax - 1 bytes of the text and a NUL; returns the number copied.
LONG WinQueryWindowText(HWND hwnd, LONG cchBufferMax, char* pchBuffer);
LONG WinQueryWindowTextLength(HWND hwnd);

// ---------------------------------------------------------------------------------------------
// Focus, activation, capture
// ---------------------------------------------------------------------------------------------
// Moves the keyboard focus (0: no focus). Sends WM_FOCUSCHANGE and WM_SETFOCUS(FALSE) to the
// window losing it, activates the frames around the new window, then WM_FOCUSCHANGE and
// WM_SETFOCUS(TRUE) to the window receiving it.
BOOL WinSetFocus(HWND hwndDesktop, HWND hwndSetFocus);
// The focus window, 0 when none.
HWND WinQueryFocus(HWND hwndDesktop);
// Activates hwnd (a top-level window or a CS_FRAME window at any depth) and the frames around it,
// raises them to the top of their siblings, sends WM_ACTIVATE(FALSE) to the frames that lose
// activation and WM_ACTIVATE(TRUE) to those that gain it, and moves the focus into the window
// (to its remembered focus window, else to the window itself). 0 deactivates the active
// top-level window; HWND_DESKTOP changes nothing.
BOOL WinSetActiveWindow(HWND hwndDesktop, HWND hwnd);
// HWND_DESKTOP: the active top-level window. Another window: its active child frame, or 0.
HWND WinQueryActiveWindow(HWND hwndParent);
// All mouse input goes to hwnd until released (0).
BOOL WinSetCapture(HWND hwndDesktop, HWND hwnd);
// The capture window, 0 when none.
HWND WinQueryCapture(HWND hwndDesktop);

// ---------------------------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------------------------
// A presentation space for drawing in the window outside WM_PAINT, clipped to its visible area
// (children excluded when the window has WS_CLIPCHILDREN; siblings above always). Release with
// WinReleasePS.
HPS WinGetPS(HWND hwnd);
BOOL WinReleasePS(HPS hps);
// A space over the whole screen, drawing above every window.
HPS WinGetScreenPS(HWND hwndDesktop);
// Starts painting: returns a space clipped to the update region (and the visible area) and stores
// the update region's bounding box (window coordinates) in *prclPaint; the region is validated.
// Nothing is erased. hps is ignored (a new space is made); end with WinEndPaint.
HPS WinBeginPaint(HWND hwnd, HPS hps, RECTL* prclPaint);
// Ends painting and releases the space of WinBeginPaint.
BOOL WinEndPaint(HPS hps);
// Adds a rectangle (window coordinates; null: the whole window) to the update region. The
// children are invalidated as well when fIncludeChildren is TRUE or the window lacks
// WS_CLIPCHILDREN.
BOOL WinInvalidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren);
// Removes a rectangle (null: all) from the update region, and from the children's when asked.
BOOL WinValidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren);
// The bounding box of the update region; FALSE when it is empty.
BOOL WinQueryUpdateRect(HWND hwnd, RECTL* prcl);
// Sends WM_PAINT at once to the window and to each of its invalid descendants, parents first.
BOOL WinUpdateWindow(HWND hwnd);
// Suppresses all drawing of hwndLock and its descendants until called with 0, which repaints it.
// One window at a time.
BOOL WinLockWindowUpdate(HWND hwndDesktop, HWND hwndLock);
// FALSE suppresses drawing of the window and its descendants; TRUE allows it and repaints.
BOOL WinEnableWindowUpdate(HWND hwnd, BOOL fEnable);
// TRUE when some pixel of the window is visible on the screen.
BOOL WinIsWindowShowing(HWND hwnd);
// Fills a rectangle (inclusive-exclusive, the space's coordinates) with a colour index or, in RGB
// mode, an RGB value.
BOOL WinFillRect(HPS hps, const RECTL* prcl, LONG lColor);

constexpr ULONG SW_SCROLLCHILDREN = 0x0001;  // move the children inside the scroll rectangle
constexpr ULONG SW_INVALIDATERGN = 0x0002;   // invalidate what is uncovered
// Moves the pixels of the window inside prclScroll (null: the whole window), clipped to prclClip,
// by (dx, dy) (dy > 0 moves up), together with the pending update region. With SW_INVALIDATERGN
// the uncovered area is invalidated; prclUpdate receives its bounding box. hrgnUpdate is not
// supported and must be 0. Returns the uncovered area's complexity as the region calls of
// pm/gpi.h count it: 1 (RGN_NULL) nothing, 2 (RGN_RECT) one rectangle, 3 several; 0 on error.
LONG WinScrollWindow(HWND hwnd, LONG dx, LONG dy, const RECTL* prclScroll, const RECTL* prclClip,
                     HRGN hrgnUpdate, RECTL* prclUpdate, ULONG fsScroll);

// ---------------------------------------------------------------------------------------------
// Timers
// ---------------------------------------------------------------------------------------------
constexpr ULONG TID_USERMAX = 0x7FFF;
// Starts (or restarts) timer idTimer of hwnd: WM_TIMER every dtTimeout ms (0 counts as 1), at
// most one pending; the next one is due an interval after the last was taken. hwnd 0 gets a new
// id above TID_USERMAX. Returns the id, 0 on error.
ULONG WinStartTimer(HAB hab, HWND hwnd, ULONG idTimer, ULONG dtTimeout);
// Stops a timer; a WM_TIMER not yet taken is not delivered. FALSE for an unknown timer.
BOOL WinStopTimer(HAB hab, HWND hwnd, ULONG idTimer);

// ---------------------------------------------------------------------------------------------
// Keyboard
// ---------------------------------------------------------------------------------------------
// WM_CHAR flags (SHORT1 of mp1).
constexpr USHORT KC_NONE = 0x0000;
constexpr USHORT KC_CHAR = 0x0001;        // SHORT1 of mp2 holds a character
constexpr USHORT KC_VIRTUALKEY = 0x0002;  // SHORT2 of mp2 holds a VK_ code
constexpr USHORT KC_SCANCODE = 0x0004;    // the high byte of SHORT2 of mp1 holds the scan code
constexpr USHORT KC_SHIFT = 0x0008;
constexpr USHORT KC_CTRL = 0x0010;
constexpr USHORT KC_ALT = 0x0020;
constexpr USHORT KC_KEYUP = 0x0040;
constexpr USHORT KC_PREVDOWN = 0x0080;
constexpr USHORT KC_LONEKEY = 0x0100;     // a shift key released with no other key in between
constexpr USHORT KC_DEADKEY = 0x0200;
constexpr USHORT KC_COMPOSITE = 0x0400;
constexpr USHORT KC_INVALIDCOMP = 0x0800;
constexpr USHORT KC_TOGGLE = 0x1000;
constexpr USHORT KC_INVALIDCHAR = 0x2000;

// WM_CHAR parameters unpacked; CHARMSG(mp1, mp2) reads them, CharMsgParams packs them.
struct CHARMSG {
  USHORT fs = 0;       // KC_* flags
  BYTE cRepeat = 0;    // repeat count
  BYTE scancode = 0;   // PC set-1 scan code (with KC_SCANCODE)
  USHORT chr = 0;      // character (with KC_CHAR), code page 850
  USHORT vkey = 0;     // VK_* (with KC_VIRTUALKEY)
};
constexpr CHARMSG CharMsg(MPARAM mp1, MPARAM mp2) {
  return CHARMSG{static_cast<USHORT>(mp1 & 0xFFFF), static_cast<BYTE>((mp1 >> 16) & 0xFF),
                 static_cast<BYTE>((mp1 >> 24) & 0xFF), static_cast<USHORT>(mp2 & 0xFFFF),
                 static_cast<USHORT>((mp2 >> 16) & 0xFFFF)};
}
constexpr MPARAM CharMsgMp1(const CHARMSG& cm) {
  return static_cast<MPARAM>(cm.fs) | (static_cast<MPARAM>(cm.cRepeat) << 16) |
         (static_cast<MPARAM>(cm.scancode) << 24);
}
constexpr MPARAM CharMsgMp2(const CHARMSG& cm) {
  return static_cast<MPARAM>(cm.chr) | (static_cast<MPARAM>(cm.vkey) << 16);
}

// Virtual keys.
constexpr USHORT VK_BUTTON1 = 0x01;
constexpr USHORT VK_BUTTON2 = 0x02;
constexpr USHORT VK_BUTTON3 = 0x03;
constexpr USHORT VK_BREAK = 0x04;
constexpr USHORT VK_BACKSPACE = 0x05;
constexpr USHORT VK_TAB = 0x06;
constexpr USHORT VK_BACKTAB = 0x07;
constexpr USHORT VK_NEWLINE = 0x08;  // the main Enter key
constexpr USHORT VK_SHIFT = 0x09;
constexpr USHORT VK_CTRL = 0x0A;
constexpr USHORT VK_ALT = 0x0B;
constexpr USHORT VK_ALTGRAF = 0x0C;
constexpr USHORT VK_PAUSE = 0x0D;
constexpr USHORT VK_CAPSLOCK = 0x0E;
constexpr USHORT VK_ESC = 0x0F;
constexpr USHORT VK_SPACE = 0x10;
constexpr USHORT VK_PAGEUP = 0x11;
constexpr USHORT VK_PAGEDOWN = 0x12;
constexpr USHORT VK_END = 0x13;
constexpr USHORT VK_HOME = 0x14;
constexpr USHORT VK_LEFT = 0x15;
constexpr USHORT VK_UP = 0x16;
constexpr USHORT VK_RIGHT = 0x17;
constexpr USHORT VK_DOWN = 0x18;
constexpr USHORT VK_PRINTSCRN = 0x19;
constexpr USHORT VK_INSERT = 0x1A;
constexpr USHORT VK_DELETE = 0x1B;
constexpr USHORT VK_SCRLLOCK = 0x1C;
constexpr USHORT VK_NUMLOCK = 0x1D;
constexpr USHORT VK_ENTER = 0x1E;  // the keypad Enter key
constexpr USHORT VK_SYSRQ = 0x1F;
constexpr USHORT VK_F1 = 0x20;
constexpr USHORT VK_F2 = 0x21;
constexpr USHORT VK_F3 = 0x22;
constexpr USHORT VK_F4 = 0x23;
constexpr USHORT VK_F5 = 0x24;
constexpr USHORT VK_F6 = 0x25;
constexpr USHORT VK_F7 = 0x26;
constexpr USHORT VK_F8 = 0x27;
constexpr USHORT VK_F9 = 0x28;
constexpr USHORT VK_F10 = 0x29;
constexpr USHORT VK_F11 = 0x2A;
constexpr USHORT VK_F12 = 0x2B;
constexpr USHORT VK_MENU = VK_F10;

// State of a virtual key (or VK_BUTTONn) as of the message being processed: 0x8000 when down,
// 0x0001 when toggled on.
LONG WinGetKeyState(HWND hwndDesktop, LONG vkey);
// Physical state of a key by its PC scan code, at this moment: 0x8000 when down. The codes
// PHYS_BUTTON1..3 ask for the mouse buttons. Pumps the display backend first, so a program can
// poll it in a loop.
constexpr LONG PHYS_BUTTON1 = 0x101;
constexpr LONG PHYS_BUTTON2 = 0x102;
constexpr LONG PHYS_BUTTON3 = 0x103;
LONG WinGetPhysKeyState(HWND hwndDesktop, LONG sc);
// fSet FALSE: copies the 256-byte state table (indexed by VK_, bit 0x80 down, 0x01 toggled) of
// the message being processed into pKeyStateTable. TRUE: replaces it.
BOOL WinSetKeyboardStateTable(HWND hwndDesktop, BYTE* pKeyStateTable, BOOL fSet);

// ---------------------------------------------------------------------------------------------
// Mouse pointers
// ---------------------------------------------------------------------------------------------
constexpr LONG SPTR_ARROW = 1;
constexpr LONG SPTR_TEXT = 2;
constexpr LONG SPTR_WAIT = 3;
constexpr LONG SPTR_SIZE = 4;
constexpr LONG SPTR_MOVE = 5;
constexpr LONG SPTR_SIZENWSE = 6;
constexpr LONG SPTR_SIZENESW = 7;
constexpr LONG SPTR_SIZEWE = 8;
constexpr LONG SPTR_SIZENS = 9;
constexpr LONG SPTR_ILLEGAL = 10;
constexpr LONG SPTR_CPTR = SPTR_ILLEGAL;

// A system pointer (fCopy is ignored: system pointers are never destroyed).
HPOINTER WinQuerySysPointer(HWND hwndDesktop, LONG iptr, BOOL fCopy);
// Pointer idPointer (RT_POINTER) of module hmod: a PNG image whose optional text chunk "hotspot"
// holds "x,y" (pixels from the top left; default 0,0). 0 when there is no such resource or it is
// not a readable image.
HPOINTER WinLoadPointer(HWND hwndDesktop, HMODULE hmod, ULONG idPointer);
// Destroys a loaded pointer (never a system pointer); the arrow is not set in its place.
BOOL WinDestroyPointer(HPOINTER hptr);
// Shows hptr as the mouse pointer at once.
BOOL WinSetPointer(HWND hwndDesktop, HPOINTER hptr);
// The pointer last set (0: none).
HPOINTER WinQueryPointer(HWND hwndDesktop);
// Show/hide counter: the pointer is visible while the count is 0 or more.
BOOL WinShowPointer(HWND hwndDesktop, BOOL fShow);
// The pointer position in screen coordinates (bottom-up).
BOOL WinQueryPointerPos(HWND hwndDesktop, POINTL* pptl);
// Moves the pointer (the window under it gets WM_MOUSEMOVE).
BOOL WinSetPointerPos(HWND hwndDesktop, LONG x, LONG y);

// ---------------------------------------------------------------------------------------------
// Clipboard
// ---------------------------------------------------------------------------------------------
constexpr ULONG CF_TEXT = 1;    // a NUL-terminated code page 850 text
constexpr ULONG CF_BITMAP = 2;  // an HBITMAP
constexpr ULONG CFI_OWNERFREE = 0x0001;
constexpr ULONG CFI_HANDLE = 0x0200;
constexpr ULONG CFI_POINTER = 0x0400;
// Clipboard data is pointer-wide: a pointer for CF_TEXT, a handle for CF_BITMAP.
using CLIPDATA = std::uintptr_t;

// Opens the clipboard for this session; FALSE when it is open already.
BOOL WinOpenClipbrd(HAB hab);
// Closes it; text set while it was open becomes the desktop's clipboard text under SDL.
BOOL WinCloseClipbrd(HAB hab);
// Removes and frees all data (text memory from DosAllocSharedMem / DosAllocMem, bitmaps).
BOOL WinEmptyClipbrd(HAB hab);
// Puts data in a format; the clipboard owns it from then on (unless CFI_OWNERFREE) and frees it
// when it is replaced or emptied. The clipboard must be open.
BOOL WinSetClipbrdData(HAB hab, CLIPDATA ulData, ULONG fmt, ULONG rgfFmtInfo);
// The data of a format, or 0. The clipboard must be open. Under SDL, text copied in another
// program is returned (converted to code page 850).
CLIPDATA WinQueryClipbrdData(HAB hab, ULONG fmt);
// TRUE and the CFI_ flags when the format is there.
BOOL WinQueryClipbrdFmtInfo(HAB hab, ULONG fmt, ULONG* prgfFmtInfo);

// ---------------------------------------------------------------------------------------------
// System values
// ---------------------------------------------------------------------------------------------
constexpr LONG SV_SWAPBUTTON = 0;
constexpr LONG SV_DBLCLKTIME = 1;   // ms
constexpr LONG SV_CXDBLCLK = 2;     // how far the second press may be from the first
constexpr LONG SV_CYDBLCLK = 3;
constexpr LONG SV_CXSIZEBORDER = 4;
constexpr LONG SV_CYSIZEBORDER = 5;
constexpr LONG SV_CXBORDER = 6;
constexpr LONG SV_CYBORDER = 7;
constexpr LONG SV_CXDLGFRAME = 8;
constexpr LONG SV_CYDLGFRAME = 9;
constexpr LONG SV_CXSCREEN = 20;
constexpr LONG SV_CYSCREEN = 21;
constexpr LONG SV_CXVSCROLL = 22;
constexpr LONG SV_CYHSCROLL = 23;
constexpr LONG SV_CYVSCROLLARROW = 24;
constexpr LONG SV_CXHSCROLLARROW = 25;
constexpr LONG SV_CYTITLEBAR = 26;
constexpr LONG SV_CYMENU = 27;
constexpr LONG SV_CXMINMAXBUTTON = 28;
constexpr LONG SV_CYMINMAXBUTTON = 29;
constexpr LONG SV_CXICON = 30;
constexpr LONG SV_CYICON = 31;
constexpr LONG SV_CXPOINTER = 32;
constexpr LONG SV_CYPOINTER = 33;
constexpr LONG SV_CURSORRATE = 34;
constexpr LONG SV_CMOUSEBUTTONS = 35;
constexpr LONG SV_MOUSEPRESENT = 36;
constexpr LONG SV_CXFULLSCREEN = 37;
constexpr LONG SV_CYFULLSCREEN = 38;
// How many more WinShowPointer(FALSE) than WinShowPointer(TRUE) calls are in force: 0 while the
// pointer is shown.
constexpr LONG SV_POINTERLEVEL = 39;
// 0 for an unknown value.
LONG WinQuerySysValue(HWND hwndDesktop, LONG iSysValue);

// ---------------------------------------------------------------------------------------------
// Alarms
// ---------------------------------------------------------------------------------------------
// Kinds of alarm sound.
constexpr ULONG WA_WARNING = 0;
constexpr ULONG WA_NOTE = 1;
constexpr ULONG WA_ERROR = 2;
// Sounds an alarm of that kind. The session records it (pm::testing::Alarms); no display backend
// makes a sound. FALSE for an unknown kind or without a session.
BOOL WinAlarm(HWND hwndDesktop, ULONG rgfType);

}  // namespace pm
