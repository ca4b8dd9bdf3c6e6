// Modal dialogs: starting one (nested up to five deep), the modal loop with the instance's
// timer function and edit filter, and ending it.
#include <cctype>

#include "dialogs/dialog_internal.h"
#include "dialogs/tree_internal.h"
#include "lpx/messages.h"
#include "pm/entryfield.h"
#include "pm/mle.h"
#include "pm/msgbox.h"

namespace {

using namespace pm;
using lpxdlg::Dialogs;
using lpxdlg::State;

constexpr const char* kCannotBuild =
    "[2][ | Fataler Fehler: | Dialog konnte nicht|  erzeugt werden!][Weiter]";

// Enables what the newest modal dialog disabled and activates the window before it.
void Unnest(LpxDialogTree* tree) {
  State& s = Dialogs();
  if (s.depth == 0) return;
  const bool wasNested = s.depth > 1;
  --s.depth;
  const HWND previous = s.depth <= LPX_MAX_MODAL_DEPTH ? s.modalWindows[s.depth] : 0;
  if (wasNested) {
    if (previous) WinEnableWindow(previous, TRUE);
  } else if (tree) {
    Li_Enable_All_Wind(tree->instance);
  }
  if (previous) WinSetActiveWindow(HWND_DESKTOP, previous);
}

// The edit filter sees printable characters typed into the tree's edit fields; true when it
// dropped the character.
bool Filtered(LpxDialogTree* tree, const LpxInstance* record, const QMSG& m) {
  if (!record || !record->editFilterFunc) return false;
  const CHARMSG cm = CharMsg(m.mp1, m.mp2);
  if (!(cm.fs & KC_CHAR) || (cm.fs & KC_KEYUP) || cm.chr > 0xFF) return false;
  const int c = static_cast<unsigned char>(cm.chr);
  if (!(std::isalnum(c) || std::ispunct(c) || c == ' ')) return false;
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  const HWND dialog = Li_get_tree_handle(tree, LPX_MODAL_WINDOW);
  if (!focus || WinQueryWindow(focus, QW_PARENT) != dialog) return false;
  const auto object = static_cast<int16_t>(WinQueryWindowUShort(focus, QWS_ID));
  const LpxObject* o = lpxtree::Object(tree, object);
  if (object < 1 || !o || o->type != LPX_OBJ_EDIT) return false;
  int32_t position = 0;
  if (lpxdlg::IsMultiLineEdit(tree, object)) {
    position = static_cast<int32_t>(WinSendMsg(focus, MLM_QUERYSEL, MPFROMLONG(MLFQS_CURSORSEL), 0));
  } else {
    position = SHORT1FROMMP(WinSendMsg(focus, EM_QUERYSEL, 0, 0));
  }
  char character = static_cast<char>(c);
  record->editFilterFunc(tree, object, 1, &character, position);
  return character == 0;
}

// Handles a message of the modal loop before it is dispatched; true when it was used up.
bool Intercept(LpxDialogTree* tree, HWND dialog, const QMSG& m) {
  LpxInstance* record = lpxdlg::InstanceOf(tree);
  if (m.msg == WM_TIMER && SHORT1FROMMP(m.mp1) == 1 && record && record->timerFunc) {
    record->timerFunc();
    return true;
  }
  if (m.msg != WM_CHAR) return false;
  const CHARMSG cm = CharMsg(m.mp1, m.mp2);
  if (cm.fs & KC_VIRTUALKEY) {
    if (cm.vkey == VK_NEWLINE) {
      if (!(cm.fs & KC_KEYUP)) lpxdlg::ActivateDefault(true, dialog, tree);
      return true;
    }
    if (cm.vkey == VK_ESC) {
      if (!(cm.fs & KC_KEYUP)) lpxdlg::ActivateCancel(dialog, tree);
      return true;
    }
  }
  return Filtered(tree, record, m);
}

}  // namespace

extern "C" {

void L_Start_Dialog(LpxDialogTree* tree, int16_t startObject) {
  if (!tree) return;
  State& s = Dialogs();
  LpxInstance* record = lpxdlg::InstanceOf(tree);
  s.startObject = startObject;
  if (s.depth >= LPX_MAX_MODAL_DEPTH) {
    WinMessageBox(HWND_DESKTOP, record ? record->mainFrame : HWND_DESKTOP,
                  "Dialogverschatelung zu tief!", "LPXLib", 0, MB_OK | MB_ERROR);
    // The dialog is still started; the table of modal windows has no room for it, so it is
    // counted but not recorded (nor is it disabled by a dialog started over it).
  }
  if (s.depth == 0) {
    s.modalWindows[0] = WinQueryActiveWindow(HWND_DESKTOP);
    Li_Disable_All_Wind(tree->instance);
  }
  const HWND dialog = Li_lpx_init_object(tree, LPX_MODAL_WINDOW, 0);
  if (!dialog) {
    if (s.depth == 0) {
      Li_Enable_All_Wind(tree->instance);
      if (s.modalWindows[0]) WinSetActiveWindow(HWND_DESKTOP, s.modalWindows[0]);
    }
    Li_Message(tree->instance, 1, kCannotBuild);
    return;
  }
  ++s.depth;
  if (s.depth <= LPX_MAX_MODAL_DEPTH) s.modalWindows[s.depth] = dialog;
  L_Draw_Control(tree, 0, LPX_MODAL_WINDOW, nullptr);
  WinShowWindow(dialog, TRUE);
  WinInvalidateRect(dialog, nullptr, TRUE);
  WinUpdateWindow(dialog);
  WinSetActiveWindow(HWND_DESKTOP, dialog);
  if (s.depth > 1 && s.depth - 1 <= LPX_MAX_MODAL_DEPTH) {
    WinEnableWindow(s.modalWindows[s.depth - 1], FALSE);
  }
  lpxdlg::FocusObject(tree, dialog, startObject);
}

int16_t L_Redo_Dialog(LpxDialogTree* tree) {
  const HWND dialog = Li_get_tree_handle(tree, LPX_MODAL_WINDOW);
  if (!dialog) return -1;
  State& s = Dialogs();
  LpxInstance* record = lpxdlg::InstanceOf(tree);
  const HAB hab = record ? record->hab : 0;
  WinSetActiveWindow(HWND_DESKTOP, dialog);
  s.loopRunning = true;
  s.exitObject = -1;
  QMSG m{};
  while (s.loopRunning && WinGetMsg(hab, &m, 0, 0, 0)) {
    if (!Intercept(tree, dialog, m)) WinDispatchMsg(hab, &m);
  }
  if (m.msg == WM_QUIT && s.loopRunning) WinPostMsg(0, WM_QUIT, m.mp1, m.mp2);
  s.loopRunning = true;
  return s.exitObject;
}

void L_End_Dialog(LpxDialogTree* tree) {
  if (!tree) return;
  Unnest(tree);
  Li_lpx_kill(tree, LPX_MODAL_WINDOW);
}

int16_t L_Modal_Dialog(LpxDialogTree* tree, int16_t startObject, LpxModalFunc function) {
  if (!tree) return -1;
  L_Start_Dialog(tree, startObject);
  if (!Li_get_tree_handle(tree, LPX_MODAL_WINDOW)) return -1;
  int16_t exit = -1;
  do {
    exit = L_Redo_Dialog(tree);
  } while (exit != -1 && function && function(-1, exit) == 0);
  L_End_Dialog(tree);
  return exit;
}

int16_t Li_modal_depth(void) { return Dialogs().depth; }

}  // extern "C"
