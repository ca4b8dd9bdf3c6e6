// Making dialog windows from templates, the registry of dialog windows, and the default dialog
// procedure.
#include <unordered_map>

#include "dialogs/dialog_state.h"
#include "pm/frame.h"
#include "pm/resources.h"

namespace pm {

namespace detail {
namespace {

std::unordered_map<HWND, DialogState>& Dialogs() {
  static std::unordered_map<HWND, DialogState> dialogs;
  return dialogs;
}

// Creates the windows of `item` as children of `parent`, each below the ones made before it,
// so that template order is z-order from the top. False when a window cannot be made.
bool CreateItems(HWND parent, HWND dlg, const std::vector<DLGITEM>& items) {
  for (const DLGITEM& it : items) {
    HWND h = WinCreateWindow(parent, it.className.c_str(), it.text.c_str(), it.flStyle, it.x, it.y,
                             it.cx, it.cy, dlg, HWND_BOTTOM, it.id, nullptr, nullptr);
    if (!h) return false;
    if (!CreateItems(h, dlg, it.children)) return false;
  }
  return true;
}

HWND ControlFromId(HWND dlg, USHORT id) {
  HWND h = id ? WinWindowFromID(dlg, id) : NULLHANDLE;
  return h && ItemAvailable(h) ? h : NULLHANDLE;
}

// Where the focus goes when the dialog itself is given it: the template's focus control, else
// the first tab stop.
HWND FirstFocus(HWND dlg, const DialogState& st) {
  if (HWND h = ControlFromId(dlg, st.idFocus)) return h;
  return WinEnumDlgItem(dlg, NULLHANDLE, EDI_FIRSTTABITEM);
}

}  // namespace

DialogState* FindDialog(HWND hwnd) {
  auto it = Dialogs().find(hwnd);
  if (it == Dialogs().end()) return nullptr;
  if (!WinIsWindow(0, hwnd)) {
    Dialogs().erase(it);
    return nullptr;
  }
  return &it->second;
}

DialogState* AddDialog(HWND hwnd) {
  DialogState& st = Dialogs()[hwnd];
  st = DialogState{};
  st.hwnd = hwnd;
  return &st;
}

void RemoveDialog(HWND hwnd) { Dialogs().erase(hwnd); }

}  // namespace detail

using namespace detail;

HWND WinCreateDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, const DLGTEMPLATE* tmpl,
                  void* pCreateParams) {
  if (!tmpl) return NULLHANDLE;
  const DLGITEM& d = tmpl->dialog;
  FRAMECDATA fcd;
  fcd.flCreateFlags = d.flStyle & FS_FCFMASK;
  // The frame starts hidden: it is shown once its controls are in place. It takes the
  // template's clipping as it stands: without WS_CLIPCHILDREN its face is painted under the
  // controls, which is what shows inside group boxes.
  HWND dlg = WinCreateWindow(hwndParent, WC_FRAME, d.text.c_str(),
                             d.flStyle & ~WS_VISIBLE, d.x, d.y, d.cx, d.cy,
                             hwndOwner, HWND_TOP, d.id, &fcd, nullptr);
  if (!dlg) return NULLHANDLE;
  DialogState* st = AddDialog(dlg);
  st->idFocus = tmpl->idFocus;
  st->idCancel = tmpl->idCancel;
  WinSubclassWindow(dlg, pfnDlgProc ? pfnDlgProc : WinDefDlgProc);
  if (!CreateItems(dlg, dlg, d.children)) {
    WinDestroyWindow(dlg);
    RemoveDialog(dlg);
    return NULLHANDLE;
  }
  WinSendMsg(dlg, WM_INITDLG, MPFROMHWND(FirstFocus(dlg, *st)), MPFROMP(pCreateParams));
  if (!WinIsWindow(0, dlg)) return NULLHANDLE;  // the procedure destroyed it
  if (d.flStyle & WS_VISIBLE)
    WinSetWindowPos(dlg, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
  return dlg;
}

HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                void* pCreateParams) {
  void* bytes = nullptr;
  ULONG size = 0;
  if (DosQueryResourceSize(hmod, RT_DIALOG, idDlg, &size) != NO_ERROR ||
      DosGetResource(hmod, RT_DIALOG, idDlg, &bytes) != NO_ERROR)
    return NULLHANDLE;
  DLGTEMPLATE tmpl;
  const bool ok = ParseDialogTemplate(bytes, size, &tmpl);
  DosFreeResource(bytes);
  if (!ok) return NULLHANDLE;
  return WinCreateDlg(hwndParent, hwndOwner, pfnDlgProc, &tmpl, pCreateParams);
}

BOOL WinIsDialog(HWND hwnd) { return FindDialog(hwnd) ? TRUE : FALSE; }

BOOL WinSetDlgCancelItem(HWND hwndDlg, USHORT id) {
  DialogState* st = FindDialog(hwndDlg);
  if (!st) return FALSE;
  st->idCancel = id;
  return TRUE;
}

LONG WinQueryDlgItemText(HWND hwndDlg, ULONG idItem, LONG cchBufferMax, char* pchBuffer) {
  HWND h = WinWindowFromID(hwndDlg, idItem);
  if (!h) {
    if (pchBuffer && cchBufferMax > 0) *pchBuffer = '\0';
    return 0;
  }
  return WinQueryWindowText(h, cchBufferMax, pchBuffer);
}

BOOL WinSetDlgItemText(HWND hwndDlg, ULONG idItem, PCSZ pszText) {
  HWND h = WinWindowFromID(hwndDlg, idItem);
  return h ? WinSetWindowText(h, pszText) : FALSE;
}

MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2) {
  DialogState* st = FindDialog(hwndDlg);
  if (!st) return FrameWindowProc(hwndDlg, msg, mp1, mp2);
  switch (msg) {
    case WM_INITDLG:
      return FALSE;
    case WM_SETFOCUS:
      // Given the focus itself (at its first activation), the dialog passes it to a control.
      if (mp2) {
        if (HWND h = FirstFocus(hwndDlg, *st)) WinSetFocus(HWND_DESKTOP, h);
      }
      return 0;
    case WM_CHAR:
      if (DialogKey(hwndDlg, mp1, mp2)) return TRUE;
      break;
    case WM_COMMAND:
    case WM_CONTROL:
      return 0;
    case WM_CLOSE:
      if (HWND cancel = ControlFromId(hwndDlg, st->idCancel))
        ClickControl(cancel);
      else if (st->modalDepth > 0)
        WinDismissDlg(hwndDlg, DID_CANCEL);
      return 0;
    case WM_DESTROY: {
      MRESULT r = FrameWindowProc(hwndDlg, msg, mp1, mp2);
      // A modal loop still running for it ends with DID_ERROR; the state goes when it notices.
      if (st->modalDepth == 0) RemoveDialog(hwndDlg);
      return r;
    }
    default:
      break;
  }
  return FrameWindowProc(hwndDlg, msg, mp1, mp2);
}

}  // namespace pm
