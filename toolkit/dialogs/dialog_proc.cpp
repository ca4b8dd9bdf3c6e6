// The dialog procedure of showings: turns the notifications of the controls into exits of the
// toolkit's model (exit objects, push buttons, user-draw areas, list boxes with the exit flag)
// and gives Enter and Esc to the default and cancel objects.
#include <algorithm>

#include "dialogs/dialog_internal.h"
#include "dialogs/tree_internal.h"
#include "lpx/controls.h"
#include "lpx/listbox.h"
#include "pm/buttons.h"
#include "pm/dialogs.h"
#include "pm/entryfield.h"
#include "pm/listbox.h"

namespace lpxdlg {

namespace {

using namespace pm;

// Routes the window messages of a showing to exits of its dialog tree, with one Proc serving the
// modal and the window variant. WM_INITDLG stores the tree being built in the window's user
// pointer, and later messages fetch it from there; without a tree they fall through to the default
// procedure. Notifications, commands, clicks and keys first settle the instance's list exit flag,
// then meet in ReportExit. That reads the controls back and either stops the modal loop or posts
// WM_USER to the main frame.
LpxDialogTree* TreeOf(HWND dialog) {
  return static_cast<LpxDialogTree*>(WinQueryWindowPtr(dialog, QWL_USER));
}

void SetListExit(const LpxDialogTree* tree, int16_t value) {
  if (LpxInstance* record = InstanceOf(tree)) record->listExit = value;
}

// Exit objects, push buttons and user-draw areas end or report the dialog when activated.
bool Reports(const LpxObject* o) {
  return o && ((o->flags & LPX_OF_EXIT) || o->type == LPX_OBJ_BUTTON || o->type == LPX_OBJ_USERDRAW);
}

// The selected position of a list box becomes the exit element.
void TakeExitElement(HWND dialog, int16_t object) {
  // LIT_FIRST makes the control search from its first item. With nothing selected the answer is
  // LIT_NONE, which becomes the exit element as well.
  HWND control = WinWindowFromID(dialog, static_cast<ULONG>(object));
  const MRESULT r = WinSendMsg(control, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0);
  Li_Set_Exit_Element(static_cast<int16_t>(r));
}

MRESULT Control(bool modal, HWND dialog, LpxDialogTree* tree, MPARAM mp1, MPARAM mp2) {
  // WM_CONTROL packs two values into mp1: the control's id, which is also the object number, in
  // the low half and the notification code in the high half.
  const int16_t object = SHORT1FROMMP(mp1);
  const USHORT code = static_cast<USHORT>(SHORT2FROMMP(mp1));
  const LpxObject* o = lpxtree::Object(tree, object);
  // Cleared on each notification, so the flag of an earlier list exit does not stick to a later,
  // ordinary one.
  SetListExit(tree, 0);
  if (o && !Dialogs().buildingFlag) {
    if (o->type == LPX_OBJ_EDIT && code == EN_KILLFOCUS) {
      // An edit field that loses the focus brings the tree up to date without ending the dialog.
      Li_read_back_dialog(dialog, tree);
    } else if (code == 1 && Reports(o)) {
      if (o->type == LPX_OBJ_LISTBOX) TakeExitElement(dialog, object);
      ReportExit(modal, dialog, tree, object);
    } else if (code == LN_ENTER && o->type == LPX_OBJ_LISTBOX && (o->flags & LPX_OF_EXIT)) {
      TakeExitElement(dialog, object);
      // This is what tells the two list exits apart: LN_ENTER leaves the flag at 1, while code 1
      // above leaves it at 0.
      SetListExit(tree, 1);
      ReportExit(modal, dialog, tree, object);
    } else if (code == 6 && o->type == LPX_OBJ_COMBOBOX) {
      Li_size_combo_list(tree, object);
    }
  }
  return WinDefDlgProc(dialog, WM_CONTROL, mp1, mp2);
}

// A click on the dialog itself (not on a control): boxes and user-draw areas with the exit flag
// are exits; clicks on the places of other objects are swallowed.
MRESULT ButtonDown(bool modal, HWND dialog, LpxDialogTree* tree, MPARAM mp1, MPARAM mp2) {
  POINTL pt{SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)};
  WinMapWindowPoints(dialog, HWND_DESKTOP, &pt, 1);
  // Presentation Manager counts y upwards from the bottom edge, the object search downwards from
  // the top. On a screen 768 high, y = 100 becomes 768 - 1 - 100 = 667.
  const LONG top = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - 1 - pt.y;
  const int16_t n = L_Find_Control(tree, 0, 0, static_cast<int16_t>(pt.x), static_cast<int16_t>(top));
  const LpxObject* o = n > 0 ? lpxtree::Object(tree, n) : nullptr;
  if (!o) return WinDefDlgProc(dialog, WM_BUTTON1DOWN, mp1, mp2);
  if (o->type == LPX_OBJ_BOX || o->type == LPX_OBJ_USERDRAW) {
    if ((o->flags & LPX_OF_EXIT) && !(o->flags & LPX_OF_DISABLED)) {
      SetListExit(tree, 0);
      ReportExit(modal, dialog, tree, n);
      return 1;
    }
    return WinDefDlgProc(dialog, WM_BUTTON1DOWN, mp1, mp2);
  }
  return 1;
}

MRESULT Char(bool modal, HWND dialog, LpxDialogTree* tree, MPARAM mp1, MPARAM mp2) {
  const CHARMSG cm = CharMsg(mp1, mp2);
  if (cm.fs & KC_VIRTUALKEY) {
    // Enter is used up only on key down and only when a default object exists; otherwise the
    // control logic of the default procedure gets it. For modal dialogs, Intercept in the modal
    // loop takes Enter and Esc before they are dispatched here.
    if (cm.vkey == VK_NEWLINE && !(cm.fs & KC_KEYUP) && ActivateDefault(modal, dialog, tree)) return 1;
    if (cm.vkey == VK_ESC) {
      if (!(cm.fs & KC_KEYUP)) ActivateCancel(dialog, tree);
      return 1;
    }
  }
  return WinDefDlgProc(dialog, WM_CHAR, mp1, mp2);
}

MRESULT Proc(bool modal, HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  LpxDialogTree* tree = msg == WM_INITDLG ? nullptr : TreeOf(dialog);
  switch (msg) {
    case WM_INITDLG:
      WinSetWindowPtr(dialog, QWL_USER, Li_get_building_tree());
      return 0;
    case WM_ACTIVATE: {
      const State& s = Dialogs();
      // The depth may exceed the table, since deeper dialogs are only counted; the clamp then
      // picks the last recorded window.
      const HWND top = s.depth > 0 ? s.modalWindows[std::min<int>(s.depth, LPX_MAX_MODAL_DEPTH)] : 0;
      // A disabled dialog that is being activated hands the activation to the newest recorded
      // modal dialog. The test against the dialog itself keeps it from redirecting to itself.
      if (SHORT1FROMMP(mp1) && !WinIsWindowEnabled(dialog) && top && top != dialog) {
        WinSetActiveWindow(HWND_DESKTOP, top);
        return 0;
      }
      break;
    }
    case WM_COMMAND: {
      if (!tree) break;
      const int16_t object = SHORT1FROMMP(mp1);
      SetListExit(tree, 0);
      if (Reports(lpxtree::Object(tree, object))) ReportExit(modal, dialog, tree, object);
      // Used up even when the object is no exit, so the default procedure does not act on the
      // command.
      return 1;
    }
    case WM_CONTROL:
      if (!tree) break;
      return Control(modal, dialog, tree, mp1, mp2);
    case WM_BUTTON1DOWN:
      if (!tree) break;
      return ButtonDown(modal, dialog, tree, mp1, mp2);
    case WM_CHAR:
      if (!tree) break;
      return Char(modal, dialog, tree, mp1, mp2);
    case LPX_WM_FOCUS_RELEASE:
      WinSetFocus(HWND_DESKTOP, static_cast<HWND>(mp2));
      WinSetCapture(HWND_DESKTOP, 0);
      return 0;
    case LPX_WM_USERDRAW_EXIT: {
      if (!tree) break;
      const int16_t object = SHORT1FROMMP(mp1);
      SetListExit(tree, 0);
      const LpxObject* o = lpxtree::Object(tree, object);
      if (o && o->type == LPX_OBJ_USERDRAW) ReportExit(modal, dialog, tree, object);
      return 0;
    }
    default:
      break;
  }
  return WinDefDlgProc(dialog, msg, mp1, mp2);
}

}  // namespace

MRESULT ModalDialogProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return Proc(true, dialog, msg, mp1, mp2);
}

MRESULT WindowDialogProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return Proc(false, dialog, msg, mp1, mp2);
}

void ReportExit(bool modal, HWND dialog, LpxDialogTree* tree, int16_t object) {
  State& s = Dialogs();
  // Controls can send notifications while they are being created, before the tree and its windows
  // match.
  if (s.buildingFlag) return;
  Li_read_back_dialog(dialog, tree);
  if (modal) {
    s.exitObject = object;
    // The loop tests this flag after the current message has been dispatched, so L_Redo_Dialog
    // returns only once this procedure is done.
    s.loopRunning = false;
    return;
  }
  const LpxInstance* record = InstanceOf(tree);
  // Posted, not sent: the main frame handles the exit later, outside this dialog procedure.
  if (record) WinPostMsg(record->mainFrame, WM_USER, MPFROMSHORT(object), MPFROMP(tree));
}

bool ActivateDefault(bool modal, HWND dialog, LpxDialogTree* tree) {
  const int16_t n = Li_find_lpx_default_object(tree);
  const LpxObject* o = lpxtree::Object(tree, n);
  if (!o) return false;
  if (o->type == LPX_OBJ_LISTBOX) {
    SetListExit(tree, 1);
    ReportExit(modal, dialog, tree, n);
  } else if (HWND control = WinWindowFromID(dialog, static_cast<ULONG>(n))) {
    WinSendMsg(control, BM_CLICK, 0, 0);
  }
  // True even if the object has no window in this dialog; Enter then counts as used.
  return true;
}

void ActivateCancel(HWND dialog, LpxDialogTree* tree) {
  const int16_t n = Li_find_lpx_cancel_object(tree);
  if (n < 1) return;
  if (HWND control = WinWindowFromID(dialog, static_cast<ULONG>(n))) WinSendMsg(control, BM_CLICK, 0, 0);
}

}  // namespace lpxdlg
