// Dialog windows: dialog templates (RT_DIALOG module resources, format in docs/pm-dialogs.md),
// loading a dialog from a template, the modal loop, and the default dialog processing that
// gives every dialog keyboard navigation.
//
// A dialog is a frame (class WC_FRAME) whose window procedure is the dialog procedure; its
// controls are child windows of the frame with their ids, owned by it. Window word 0
// (QWL_USER) stays free for the program.
//
// Default dialog processing (WinDefDlgProc), for keys the focused control did not use itself:
// Tab and Shift+Tab move to the next / previous visible, enabled WS_TABSTOP control in z-order
// (top first, wrapping); the arrow keys move within the group of the focus control (a group
// starts at a WS_GROUP control and runs to the next one) and check an auto radio button they
// land on; a letter (with Alt, or alone when the focus control does not take characters)
// activates the control whose text marks it with "~": a button is focused and clicked, a static
// text or group box passes the focus to the next tab stop after it. Enter clicks the focused
// push button, else the default push button; Esc clicks the dialog's cancel item. Controls tell
// their kind by answering WM_QUERYDLGCODE (pm/dlgcodes.h); buttons are clicked with BM_CLICK. Without such
// buttons Enter and Esc do nothing: no WM_COMMAND is made up for them, so no id can be taken for
// a control's. WM_COMMAND never dismisses a dialog; its procedure calls WinDismissDlg.
#pragma once

#include <string>
#include <vector>

#include "pm/dlgcodes.h"
#include "pm/win.h"

namespace pm {

// Results of WinProcessDlg for the usual buttons. They are results, never made-up commands.
constexpr ULONG DID_OK = 1;
constexpr ULONG DID_CANCEL = 2;
constexpr ULONG DID_ERROR = 0xFFFF;

// ---------------------------------------------------------------------------------------------
// Templates
// ---------------------------------------------------------------------------------------------

// One window of a template. Positions are pixels, bottom-up, relative to the parent item's
// window (the dialog frame for its controls); the dialog item's own position is relative to the
// dialog's parent.
struct DLGITEM {
  std::string className;  // "#3" (WC_BUTTON) and so on, or a registered class; ignored for the dialog
  std::string text;       // window text (code page 850); the dialog's title
  ULONG flStyle = 0;      // WS_ and class style bits; for the dialog WS_ and FS_/FCF_ bits
  LONG x = 0, y = 0, cx = 0, cy = 0;
  USHORT id = 0;
  std::vector<DLGITEM> children;  // created as child windows of this item
};

// A dialog template: the dialog frame with its controls.
struct DLGTEMPLATE {
  DLGITEM dialog;
  USHORT idFocus = 0;   // control that gets the focus first (0: the first tab stop)
  USHORT idCancel = 0;  // control that Esc clicks (0: none)
};

// Reads a template from its resource bytes (big-endian, docs/pm-dialogs.md). False, with a
// reason in *error, for bytes that are not a complete, well-formed template.
bool ParseDialogTemplate(const void* data, std::size_t size, DLGTEMPLATE* out,
                         std::string* error = nullptr);
// The resource bytes of a template (the inverse of ParseDialogTemplate). Texts longer than 65535
// bytes and class names longer than 255 are cut.
std::vector<BYTE> BuildDialogTemplate(const DLGTEMPLATE& tmpl);

// ---------------------------------------------------------------------------------------------
// Dialog windows
// ---------------------------------------------------------------------------------------------

// Makes a dialog from template idDlg (RT_DIALOG) of module hmod (0: the program): the frame
// (hidden unless the template has WS_VISIBLE; frame controls from the FCF_ bits of its style),
// then the controls in template order, each below the ones before it in z-order. The dialog
// procedure is installed and gets WM_INITDLG (mp1 = the window to focus first, mp2 =
// pCreateParams) before the call returns. Returns the dialog, or 0 when the resource is missing
// or malformed, the parent is bad, or a window cannot be made (nothing is left behind then).
HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                void* pCreateParams);
// The same from a template in memory.
HWND WinCreateDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, const DLGTEMPLATE* tmpl,
                  void* pCreateParams);
// Runs a dialog modally: shows and activates it, disables the top-level window of its owner, and
// dispatches messages (also those of other windows) until WinDismissDlg is called for it or
// WM_QUIT arrives (which is posted again for the caller's loop). Re-enables what it disabled,
// activates the owner again, and returns the value given to WinDismissDlg (DID_ERROR for a bad
// window or when ended by WM_QUIT). The dialog is hidden, not destroyed.
ULONG WinProcessDlg(HWND hwndDlg);
// Ends a dialog run by WinProcessDlg with result usResult and hides it; without a modal loop it
// only hides the dialog. FALSE for a window that is no dialog.
BOOL WinDismissDlg(HWND hwndDlg, ULONG usResult);
// WinLoadDlg, WinProcessDlg and WinDestroyWindow in one; DID_ERROR when it cannot be loaded.
ULONG WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                void* pCreateParams);
// The default dialog processing described at the top; everything else goes to the frame's
// procedure. WM_INITDLG returns FALSE (the system sets the focus), WM_COMMAND and WM_CONTROL
// return 0, WM_CLOSE clicks the cancel item or, without one, dismisses a modal dialog with
// DID_CANCEL (it never posts WM_QUIT).
MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2);
// TRUE when hwnd is a window made by WinLoadDlg / WinCreateDlg.
BOOL WinIsDialog(HWND hwnd);
// Sets or changes the item that Esc (and WM_CLOSE) clicks; 0 for none.
BOOL WinSetDlgCancelItem(HWND hwndDlg, USHORT id);

// What WinEnumDlgItem looks for, from hwnd (a control of the dialog) in z-order.
constexpr ULONG EDI_FIRSTTABITEM = 0;
constexpr ULONG EDI_LASTTABITEM = 1;
constexpr ULONG EDI_NEXTTABITEM = 2;
constexpr ULONG EDI_PREVTABITEM = 3;
constexpr ULONG EDI_FIRSTGROUPITEM = 4;
constexpr ULONG EDI_LASTGROUPITEM = 5;
constexpr ULONG EDI_NEXTGROUPITEM = 6;
constexpr ULONG EDI_PREVGROUPITEM = 7;
// The control asked for among the dialog's visible, enabled children (tab items: with
// WS_TABSTOP; group items: in hwnd's group), wrapping around; 0 when there is none.
HWND WinEnumDlgItem(HWND hwndDlg, HWND hwnd, ULONG code);

// Window text of control idItem (at most cchBufferMax - 1 bytes and a NUL); its length.
LONG WinQueryDlgItemText(HWND hwndDlg, ULONG idItem, LONG cchBufferMax, char* pchBuffer);
BOOL WinSetDlgItemText(HWND hwndDlg, ULONG idItem, PCSZ pszText);

}  // namespace pm
