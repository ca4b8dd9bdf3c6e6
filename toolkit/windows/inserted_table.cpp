// The table of controls inserted into a window: creating a control with a window-unique id,
// moving and deleting it, finding it, and moving all of them when the window scrolls or its
// height changes.
#include <algorithm>
#include <vector>

#include "lpx/memory.h"
#include "pm/buttons.h"
#include "pm/combobox.h"
#include "pm/entryfield.h"
#include "pm/listbox.h"
#include "pm/mle.h"
#include "pm/statics.h"
#include "windows/inserted_internal.h"
#include "windows/window_internal.h"

using namespace pm;

namespace {

// Ids are searched up to here.
constexpr int32_t kIdLimit = 0x7FFF;

// Class and style of a control type; false for unknown types.
bool KindOf(int16_t type, ULONG* style, PCSZ* cls) {
  switch (type) {
    case LPX_CTL_BUTTON: *cls = WC_BUTTON; *style |= BS_PUSHBUTTON; return true;
    case LPX_CTL_TEXT: *cls = WC_STATIC; return true;
    case LPX_CTL_RADIO: *cls = WC_BUTTON; *style |= BS_RADIOBUTTON; return true;
    case LPX_CTL_CHECK: *cls = WC_BUTTON; *style |= BS_CHECKBOX; return true;
    case LPX_CTL_EDIT:
      if (*style & LPX_CTL_MULTILINE) {
        *style &= ~LPX_CTL_MULTILINE;
        *cls = WC_MLE;
      } else {
        *cls = WC_ENTRYFIELD;
      }
      return true;
    case LPX_CTL_LISTBOX: *cls = WC_LISTBOX; return true;
    case LPX_CTL_COMBOBOX: *cls = WC_COMBOBOX; *style |= CBS_DROPDOWNLIST; return true;
    default: return false;
  }
}

// The smallest id no control of the window uses; -1 when all are taken. With n controls it is
// at most n, so only ids up to n are looked at.
int16_t FreeId(const LpxWindow* w) {
  const int32_t candidates = std::min<int32_t>(w->controlCount + 1, kIdLimit);
  std::vector<bool> used(static_cast<size_t>(candidates), false);
  for (int32_t i = 0; i < w->controlCount; ++i) {
    const int16_t id = w->controls[i].id;
    if (id >= 0 && id < candidates) used[static_cast<size_t>(id)] = true;
  }
  for (int32_t id = 0; id < candidates; ++id) {
    if (!used[static_cast<size_t>(id)]) return static_cast<int16_t>(id);
  }
  return -1;
}

int32_t IndexOf(const LpxWindow* w, int16_t id) {
  for (int32_t i = 0; i < w->controlCount; ++i) {
    if (w->controls[i].id == id) return i;
  }
  return -1;
}

}  // namespace

namespace lpxins {

LpxWindow* TableWindow(int16_t window) {
  if (window < 1 || window >= LPX_WINDOW_SLOTS) return nullptr;
  LpxWindow* w = L_get_wind_ptr(window);
  return w && w->client ? w : nullptr;
}

LpxInsertedControl* Entry(int16_t window, int16_t id) {
  LpxWindow* w = TableWindow(window);
  const int32_t i = w ? IndexOf(w, id) : -1;
  return i < 0 ? nullptr : &w->controls[i];
}

HWND Control(int16_t window, int16_t id) {
  const LpxInsertedControl* c = Entry(window, id);
  return c ? c->control : 0;
}

LONG ClientHeight(const LpxWindow* w) {
  RECTL r{};
  WinQueryWindowRect(w->client, &r);
  return r.yTop;
}

}  // namespace lpxins

namespace lpxwin {

void ShiftInsertedControls(const LpxWindow* w, LONG dx, LONG dy) {
  if (!w || (dx == 0 && dy == 0)) return;
  for (int32_t i = 0; i < w->controlCount; ++i) {
    const HWND control = w->controls[i].control;
    SWP swp{};
    if (!WinQueryWindowPos(control, &swp)) continue;
    // Moved as they are: a combo box keeps its closed height.
    WinSetWindowPos(control, 0, swp.x + dx, swp.y + dy, 0, 0, SWP_MOVE | SWP_NOADJUST);
  }
}

}  // namespace lpxwin

extern "C" {

int16_t Li_InsertControl(int16_t, int16_t window, int16_t type, ULONG style, int32_t x, int32_t y,
                         int32_t w, int32_t h, const char* text) {
  LpxWindow* rec = lpxins::TableWindow(window);
  PCSZ cls = nullptr;
  if (!rec || !KindOf(type, &style, &cls)) return -1;
  const int16_t id = FreeId(rec);
  if (id < 0) return -1;
  // The table grows first; when it cannot, nothing is created and the old table stays.
  const int32_t bytes = static_cast<int32_t>((rec->controlCount + 1) * sizeof(LpxInsertedControl));
  auto* grown = static_cast<LpxInsertedControl*>(Li_Realloc(rec->instance, rec->controls, bytes));
  if (!grown) return -1;
  rec->controls = grown;
  if (rec->controlCount == 0) {
    // The window's painting must never cover its controls.
    WinSetWindowULong(rec->client, QWL_STYLE, WinQueryWindowULong(rec->client, QWL_STYLE) | WS_CLIPCHILDREN);
  }
  const LONG pmY = lpxins::ClientHeight(rec) - y - h;
  const HWND control =
      WinCreateWindow(rec->client, cls, text ? text : "", style | WS_VISIBLE, x, pmY, w, h, rec->client,
                      type == LPX_CTL_BUTTON ? HWND_BOTTOM : HWND_TOP, static_cast<ULONG>(id), nullptr,
                      nullptr);
  if (!control) return -1;
  rec->controls[rec->controlCount] = LpxInsertedControl{control, id, type, h};
  ++rec->controlCount;
  return id;
}

int16_t L_InsertControl(int16_t window, int16_t type, ULONG style, int32_t x, int32_t y, int32_t w,
                        int32_t h, const char* text) {
  return Li_InsertControl(Li_get_current_instance(), window, type, style, x, y, w, h, text);
}

int16_t Li_MoveControl(int16_t, int16_t window, int16_t id, int32_t x, int32_t y) {
  const LpxInsertedControl* c = lpxins::Entry(window, id);
  if (!c) return -1;
  const LONG pmY = lpxins::ClientHeight(lpxins::TableWindow(window)) - y - c->height;
  SWP swp{};
  WinQueryWindowPos(c->control, &swp);
  // A combo box is placed by the whole rectangle it was given, its drop-down included.
  WinSetWindowPos(c->control, 0, x, pmY, swp.cx, c->height, SWP_MOVE | SWP_SHOW);
  return 0;
}

int16_t L_MoveControl(int16_t window, int16_t id, int32_t x, int32_t y) {
  return Li_MoveControl(Li_get_current_instance(), window, id, x, y);
}

int16_t Li_DeleteControl(int16_t, int16_t window, int16_t id) {
  LpxWindow* w = lpxins::TableWindow(window);
  const int32_t i = w ? IndexOf(w, id) : -1;
  if (i < 0) return 0;
  const HWND control = w->controls[i].control;
  std::copy(w->controls + i + 1, w->controls + w->controlCount, w->controls + i);
  --w->controlCount;
  if (w->controlCount == 0) {
    Li_Free(w->instance, w->controls);
    w->controls = nullptr;
  } else if (auto* shrunk = static_cast<LpxInsertedControl*>(Li_Realloc(
                 w->instance, w->controls, static_cast<int32_t>(w->controlCount * sizeof(LpxInsertedControl))))) {
    w->controls = shrunk;  // when shrinking fails the larger table simply stays
  }
  WinDestroyWindow(control);
  return 1;
}

int16_t L_DeleteControl(int16_t window, int16_t id) {
  return Li_DeleteControl(Li_get_current_instance(), window, id);
}

HWND Li_GetChildHandle(int16_t window, int16_t id) { return lpxins::Control(window, id); }

int16_t Li_GetChildType(int16_t window, int16_t id) {
  const LpxInsertedControl* c = lpxins::Entry(window, id);
  return c ? c->type : 0;
}

int16_t Li_GetChildNummer(int16_t window, int16_t id) {
  const LpxWindow* w = lpxins::TableWindow(window);
  return w ? static_cast<int16_t>(IndexOf(w, id)) : -1;
}

}  // extern "C"
