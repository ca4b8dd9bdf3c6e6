// The message box: a modal dialog with a title, a text of one or more lines, an optional icon and
// a row of push buttons, built by pm from its own controls.
//
// The box is centred on the screen, owned by hwndOwner, whose top-level window is disabled while
// it runs; messages of other windows keep being dispatched meanwhile. The text breaks at "\n"
// (and "\r\n") and, where a line is wider than the box may grow, between words. Keyboard: Tab and
// the arrows move between the buttons, Enter presses the focused button, a button's letter (the
// underlined one) presses it, Esc presses Abbruch (or the only button of an OK or Eingabe box);
// the mouse clicks a button. The default button has the focus first.
//
// A headless program with no input source (nobody to answer) does not show the box: it writes
// "title: text" to standard error and returns the default button at once.
#pragma once

#include "pm/win.h"

namespace pm {

// Buttons (one of these; low four bits).
constexpr ULONG MB_OK = 0x0000;
constexpr ULONG MB_OKCANCEL = 0x0001;
constexpr ULONG MB_RETRYCANCEL = 0x0002;
constexpr ULONG MB_ABORTRETRYIGNORE = 0x0003;
constexpr ULONG MB_YESNO = 0x0004;
constexpr ULONG MB_YESNOCANCEL = 0x0005;
constexpr ULONG MB_CANCEL = 0x0006;
constexpr ULONG MB_ENTER = 0x0007;
constexpr ULONG MB_ENTERCANCEL = 0x0008;
// Icons (one of these).
constexpr ULONG MB_NOICON = 0x0000;
constexpr ULONG MB_ICONQUESTION = 0x0010;
constexpr ULONG MB_ICONEXCLAMATION = 0x0020;
constexpr ULONG MB_ICONASTERISK = 0x0030;
constexpr ULONG MB_ICONHAND = 0x0040;
constexpr ULONG MB_QUERY = MB_ICONQUESTION;
constexpr ULONG MB_WARNING = MB_ICONEXCLAMATION;
constexpr ULONG MB_INFORMATION = MB_ICONASTERISK;
constexpr ULONG MB_CRITICAL = MB_ICONHAND;
constexpr ULONG MB_ERROR = MB_CRITICAL;
// The default button: the first, second or third.
constexpr ULONG MB_DEFBUTTON1 = 0x0000;
constexpr ULONG MB_DEFBUTTON2 = 0x0100;
constexpr ULONG MB_DEFBUTTON3 = 0x0200;
// Modality: both mean modal over the owner in pm (there is no other application to lock out).
constexpr ULONG MB_APPLMODAL = 0x0000;
constexpr ULONG MB_SYSTEMMODAL = 0x1000;
// A "Hilfe" button that sends WM_HELP to the owner; it does not end the box.
constexpr ULONG MB_HELP = 0x2000;
// Accepted: every message box can be moved by its title bar.
constexpr ULONG MB_MOVEABLE = 0x4000;

// What WinMessageBox returns: the button pressed.
constexpr ULONG MBID_OK = 1;
constexpr ULONG MBID_CANCEL = 2;
constexpr ULONG MBID_ABORT = 3;
constexpr ULONG MBID_RETRY = 4;
constexpr ULONG MBID_IGNORE = 5;
constexpr ULONG MBID_YES = 6;
constexpr ULONG MBID_NO = 7;
constexpr ULONG MBID_HELP = 8;
constexpr ULONG MBID_ENTER = 9;
constexpr ULONG MBID_ERROR = 0xFFFF;  // the box could not be shown, or WM_QUIT ended it

// Shows the box (text and title in code page 850; null counts as empty) on hwndParent
// (HWND_DESKTOP) with window id idWindow and runs it until a button is pressed; returns its
// MBID_. MBID_ERROR for a bad parent or when WM_QUIT arrives (which is posted again).
ULONG WinMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow,
                    ULONG flStyle);

}  // namespace pm
