// The window table: slots 1 ... 149 with their window records.
#include "core/toolkit_state.h"
#include "lpx/instance.h"
#include "lpx/memory.h"
#include "lpx/messages.h"
#include "lpx/windows.h"

using lpx::g_state;

namespace {

// Hands out numbered slots in g_state.windows and finds them again by number, instance or window
// handle. All instances share the one table, so each record carries its instance, which decides
// what a search or a mass deletion may touch. Deleting empties the slot before the record is
// freed, so the table never points to released memory.
constexpr int16_t kLastSlot = LPX_WINDOW_SLOTS - 1;

LpxWindow* slotRecord(int16_t window) {
  if (window < 1 || window > kLastSlot) return nullptr;
  return g_state.windows[window];
}

// Takes a slot and gives it the slot kind; 0 when none could be had.
int16_t takeSpecialSlot(int16_t instance, int16_t slotKind) {
  int16_t number = Li_new_window(instance);
  // Turns the -1 of Li_new_window into 0, which no slot uses, so Li_init_wind can test its fields
  // against 0.
  if (number < 0) return 0;
  g_state.windows[number]->slotKind = slotKind;
  return number;
}

// Special slots are visited too, since slotKind is not tested. The action's result is dropped, so
// the return value is 1 whatever happened.
int16_t forEachSlotOfInstance(int16_t instance, int16_t (*action)(int16_t)) {
  for (int16_t i = 1; i <= kLastSlot; ++i) {
    LpxWindow* w = g_state.windows[i];
    if (w != nullptr && w->instance == instance) action(i);
  }
  return 1;
}

}  // namespace

extern "C" {

int16_t Li_init_wind(int16_t instance, int16_t first) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (record == nullptr) return 0;
  // Other values of first leave the recorded desktop slot as it is and take just the three slots
  // below.
  if (first == 1) {
    record->desktopWindow = takeSpecialSlot(instance, LPX_SLOT_DESKTOP);
    if (record->desktopWindow == 0) return 0;
    LpxWindow* desk = g_state.windows[record->desktopWindow];
    desk->frame = record->mainFrame;
    desk->client = record->mainClient;
  }
  record->screenWindow = takeSpecialSlot(instance, LPX_SLOT_SCREEN);
  record->printWindow = takeSpecialSlot(instance, LPX_SLOT_PRINT);
  record->userDrawWindow = takeSpecialSlot(instance, LPX_SLOT_USERDRAW);
  if (record->screenWindow == 0 || record->printWindow == 0 || record->userDrawWindow == 0) {
    return 0;
  }
  return 1;
}

// Takes the lowest empty slot: with 1 and 2 occupied, the record goes into 3. Both failures return
// -1, but a failed allocation skips the message below.
int16_t Li_new_window(int16_t instance) {
  for (int16_t i = 1; i <= kLastSlot; ++i) {
    if (g_state.windows[i] != nullptr) continue;
    auto* w = static_cast<LpxWindow*>(Li_Calloc(instance, sizeof(LpxWindow)));
    if (w == nullptr) return -1;
    w->instance = instance;
    g_state.windows[i] = w;
    return i;
  }
  Li_Sys_Message(instance, "Keine weiteren Fenster verfuegbar!");
  return -1;
}

void Li_delete_window(int16_t window) {
  LpxWindow* w = slotRecord(window);
  if (w == nullptr) return;
  g_state.windows[window] = nullptr;
  Li_Free(w->instance, w);
}

void Li_delete_All_window(int16_t instance) {
  for (int16_t i = 1; i <= kLastSlot; ++i) {
    LpxWindow* w = g_state.windows[i];
    if (w == nullptr || w->instance != instance) continue;
    // Both pointers are read from the record, so they must be released before it.
    Li_Free(instance, w->controls);
    Li_Free(instance, w->settings);
    g_state.windows[i] = nullptr;
    Li_Free(instance, w);
  }
}

LpxWindow* L_get_wind_ptr(int16_t window) {
  if (window < 1 || window > kLastSlot) {
    Li_Sys_Message(g_state.currentInstance, "Falscher Fensterindex");
    return nullptr;
  }
  return g_state.windows[window];
}

int16_t Li_get_next_window(int16_t instance, int16_t window) {
  // A negative number starts at slot 1, and 4 starts at 5. Callers stepping through the windows
  // must stop at -1, because passing it back starts over.
  int16_t start = window < 0 ? 1 : static_cast<int16_t>(window + 1);
  for (int16_t i = start; i <= kLastSlot; ++i) {
    LpxWindow* w = g_state.windows[i];
    if (w != nullptr && w->instance == instance &&
        (w->slotKind == LPX_SLOT_WINDOW || w->slotKind == LPX_SLOT_DESKTOP)) {
      return i;
    }
  }
  return -1;
}

int16_t Li_get_prev_window(int16_t instance, int16_t window) {
  // Both -1 and 150 begin at slot 149; 1 gives 0, so the loop does not run and the result is -1.
  int16_t start = window < 0 || window > kLastSlot + 1 ? kLastSlot
                                                        : static_cast<int16_t>(window - 1);
  for (int16_t i = start; i >= 1; --i) {
    LpxWindow* w = g_state.windows[i];
    // The desktop slot is passed over here, though Li_get_next_window returns it.
    if (w != nullptr && w->instance == instance && w->slotKind == LPX_SLOT_WINDOW) return i;
  }
  return -1;
}

int16_t Li_Get_Wind_Index(int16_t instance, pm::HWND handle) {
  for (int16_t i = 1; i <= kLastSlot; ++i) {
    LpxWindow* w = g_state.windows[i];
    if (w != nullptr && w->instance == instance && w->openNumber != 0 &&
        (w->frame == handle || w->client == handle)) {
      return i;
    }
  }
  return -1;
}

// Instances can share a handle, such as HWND_DESKTOP as their main frame; the lowest open slot
// that matches wins.
int16_t L_Get_Wind_Index(pm::HWND handle) {
  for (int16_t i = 1; i <= kLastSlot; ++i) {
    LpxWindow* w = g_state.windows[i];
    if (w != nullptr && w->openNumber != 0 && (w->frame == handle || w->client == handle)) {
      return i;
    }
  }
  return -1;
}

int16_t Li_Enable_All_Wind(int16_t instance) {
  return forEachSlotOfInstance(instance, L_Enable_Wind);
}

int16_t Li_Disable_All_Wind(int16_t instance) {
  return forEachSlotOfInstance(instance, L_Disable_Wind);
}

}  // extern "C"
