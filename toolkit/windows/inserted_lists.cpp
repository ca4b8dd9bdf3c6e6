// The L_WND_ operations on inserted list boxes and combo boxes.
#include "lpx/listbox.h"
#include "pm/listbox.h"
#include "windows/inserted_internal.h"

using namespace pm;

namespace {

// The control of an inserted list box or combo box, 0 for other controls and unknown ids.
HWND List(int16_t window, int16_t id) {
  const LpxInsertedControl* c = lpxins::Entry(window, id);
  if (!c || (c->type != LPX_CTL_LISTBOX && c->type != LPX_CTL_COMBOBOX)) return 0;
  return c->control;
}

// List results are 16-bit (indexes, counts and LIT_ codes).
int16_t Send(HWND list, ULONG msg, MPARAM mp1, MPARAM mp2 = 0) {
  return SHORT1FROMMR(WinSendMsg(list, msg, mp1, mp2));
}

int16_t Insert(HWND list, SHORT position, const char* text, int16_t state, bool always) {
  const int16_t item = Send(list, LM_INSERTITEM, MPFROMSHORT(position), MPFROMP(text ? text : ""));
  if (item >= 0 && (always || state != 0)) {
    WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(item), MPFROMSHORT(state != 0));
  }
  return item;
}

}  // namespace

extern "C" {

int16_t L_WND_Add_At_List(int16_t window, int16_t id, const char* text, int16_t state) {
  const HWND list = List(window, id);
  return list ? Insert(list, LIT_END, text, state, false) : -1;
}

int16_t L_WND_Insert_Element(int16_t window, int16_t id, int16_t position, const char* text,
                             int16_t state) {
  const HWND list = List(window, id);
  return list ? Insert(list, position, text, state, true) : -1;
}

int16_t L_WND_Delete_Element(int16_t window, int16_t id, int16_t position) {
  const HWND list = List(window, id);
  return list ? Send(list, LM_DELETEITEM, MPFROMSHORT(position)) : -1;
}

int16_t L_WND_Set_Element_State(int16_t window, int16_t id, int16_t position, int16_t state) {
  const HWND list = List(window, id);
  return list ? Send(list, LM_SELECTITEM, MPFROMSHORT(position), MPFROMSHORT(state != 0)) : -1;
}

int16_t L_WND_Get_Element_State(int16_t window, int16_t id, int16_t position) {
  const HWND list = List(window, id);
  if (!list || position < 0) return 0;
  return Send(list, LM_QUERYSELECTION, MPFROMSHORT(position)) == position ? 1 : 0;
}

int16_t L_WND_Get_Element_Text(int16_t window, int16_t id, int16_t position, int16_t size,
                               char* buffer) {
  const HWND list = List(window, id);
  if (!list) return -1;
  return Send(list, LM_QUERYITEMTEXT, MPFROM2SHORT(position, size), MPFROMP(buffer));
}

int16_t L_WND_Get_Element_Len(int16_t window, int16_t id, int16_t position) {
  const HWND list = List(window, id);
  return list ? Send(list, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(position)) : -1;
}

int16_t L_WND_Get_Sel_Element(int16_t window, int16_t id) {
  const HWND list = List(window, id);
  return list ? Send(list, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)) : -1;
}

int16_t L_WND_Get_Element_Number(int16_t window, int16_t id) {
  const HWND list = List(window, id);
  return list ? Send(list, LM_QUERYITEMCOUNT, 0) : -1;
}

int16_t L_WND_Delete_List(int16_t window, int16_t id) {
  const HWND list = List(window, id);
  return list ? Send(list, LM_DELETEALL, 0) : -1;
}

int16_t L_WND_Get_Exit_Element(int16_t window, int16_t id) {
  const LpxWindow* w = lpxins::TableWindow(window);
  if (!w || !w->dialogs[0].tree) return -1;
  return L_Get_Exit_Element(w->dialogs[0].tree, id);
}

int16_t L_WND_Set_List_State(int16_t, int16_t, int16_t, int16_t) { return 0; }

}  // extern "C"
