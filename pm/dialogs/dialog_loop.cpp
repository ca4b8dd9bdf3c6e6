// The modal dialog loop: WinProcessDlg, WinDismissDlg and WinDlgBox.
#include "dialogs/dialog_state.h"

namespace pm {

using namespace detail;

namespace {

// The top-level window that holds hwnd (hwnd itself for a top-level window).
HWND TopLevelOf(HWND hwnd) {
  while (hwnd && hwnd != HWND_DESKTOP) {
    HWND parent = WinQueryWindow(hwnd, QW_PARENT);
    if (!parent || parent == HWND_DESKTOP) return hwnd;
    hwnd = parent;
  }
  return NULLHANDLE;
}

}  // namespace

ULONG WinProcessDlg(HWND hwndDlg) {
  DialogState* st = FindDialog(hwndDlg);
  if (!st) return DID_ERROR;
  const HAB hab = WinQueryAnchorBlock(hwndDlg);
  // The owner's window takes no input while the dialog runs; only what was enabled is
  // enabled again afterwards.
  HWND owner = TopLevelOf(WinQueryWindow(hwndDlg, QW_OWNER));
  if (owner == TopLevelOf(hwndDlg)) owner = NULLHANDLE;
  const bool disabledOwner = owner && WinIsWindowEnabled(owner);
  if (disabledOwner) WinEnableWindow(owner, FALSE);
  ++st->modalDepth;
  st->dismissed = false;
  st->result = DID_ERROR;
  WinSetWindowPos(hwndDlg, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER);
  WinSetActiveWindow(HWND_DESKTOP, hwndDlg);

  ULONG result = DID_ERROR;
  QMSG qmsg;
  for (;;) {
    st = FindDialog(hwndDlg);
    if (!st) break;  // destroyed while running
    if (st->dismissed) {
      result = st->result;
      break;
    }
    if (!WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) {
      // WM_QUIT ends the dialog; the program's own loop must see it too.
      WinPostMsg(qmsg.hwnd, WM_QUIT, qmsg.mp1, qmsg.mp2);
      break;
    }
    WinDispatchMsg(hab, &qmsg);
    // A click on the disabled owner activates it; the dialog comes back to the front.
    if (disabledOwner && WinQueryActiveWindow(HWND_DESKTOP) == owner && WinIsWindowVisible(hwndDlg))
      WinSetActiveWindow(HWND_DESKTOP, hwndDlg);
  }
  if ((st = FindDialog(hwndDlg)) != nullptr) {
    --st->modalDepth;
    st->dismissed = false;
    WinShowWindow(hwndDlg, FALSE);
  }
  if (disabledOwner && WinIsWindow(hab, owner)) {
    WinEnableWindow(owner, TRUE);
    WinSetActiveWindow(HWND_DESKTOP, owner);
  }
  return result;
}

BOOL WinDismissDlg(HWND hwndDlg, ULONG usResult) {
  DialogState* st = FindDialog(hwndDlg);
  if (!st) return FALSE;
  if (st->modalDepth > 0) {
    st->dismissed = true;
    st->result = usResult;
  }
  WinShowWindow(hwndDlg, FALSE);
  return TRUE;
}

ULONG WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                void* pCreateParams) {
  HWND dlg = WinLoadDlg(hwndParent, hwndOwner, pfnDlgProc, hmod, idDlg, pCreateParams);
  if (!dlg) return DID_ERROR;
  const ULONG result = WinProcessDlg(dlg);
  WinDestroyWindow(dlg);
  return result;
}

}  // namespace pm
