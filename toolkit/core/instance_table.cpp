// The instance table and the current instance.
#include <cstring>

#include "core/toolkit_state.h"
#include "lpx/instance.h"
#include "lpx/memory.h"
#include "lpx/messages.h"

namespace lpx {
ToolkitState g_state;
}  // namespace lpx

using lpx::g_state;

namespace {

// Instance numbers arrive as 16-bit values; bit 15 marks the "none" values (-1 ...).
bool instanceInRange(int16_t instance) { return instance >= 0 && instance < LPX_MAX_INSTANCES; }

}  // namespace

extern "C" {

int16_t L_Init_Instance(LpxInstance* record) {
  for (int16_t i = 0; i < LPX_MAX_INSTANCES; ++i) {
    if (g_state.instances[i] == nullptr) {
      g_state.instances[i] = record;
      return i;
    }
  }
  Li_Message(g_state.currentInstance, 1, "[3][Alle Instanzen belegt!][Ok]");
  return -1;
}

void L_Delete_Instance(int16_t instance) {
  if (!instanceInRange(instance)) return;
  if (g_state.currentRecord == g_state.instances[instance]) g_state.currentRecord = nullptr;
  g_state.instances[instance] = nullptr;
}

LpxInstance* Li_get_global_variables(int16_t instance) {
  if (!instanceInRange(instance)) {
    Li_Sys_Message(0, "Instanz-Fehler");
    return g_state.instances[0];
  }
  return g_state.instances[instance];
}

LpxInstance* Li_set_global_from_wind(int16_t window) {
  LpxWindow* w = L_get_wind_ptr(window);
  if (w == nullptr) return nullptr;
  Li_set_current_instance(w->instance);
  return g_state.currentRecord;
}

int16_t Li_init_lpx(LpxInstance* record) {
  if (record == nullptr) return -1;
  g_state.currentRecord = record;
  *record = LpxInstance{};
  int16_t number = L_Init_Instance(record);
  if (number < 0) return -1;
  g_state.currentInstance = number;
  Li_init_mem();
  // A failure to take the special slots is reported by Li_init_wind only; the instance is
  // registered either way and its drawing functions find no slot.
  Li_init_wind(number, 1);
  return number;
}

int16_t Li_get_current_instance(void) { return g_state.currentInstance; }

LpxInstance* Li_get_current_record(void) { return g_state.currentRecord; }

void Li_set_current_instance(int16_t instance) {
  if (!instanceInRange(instance)) return;
  g_state.currentInstance = instance;
  g_state.currentRecord = g_state.instances[instance];
}

LpxInitFunc L_Set_Init_Func(LpxInitFunc func) {
  g_state.initFunc = func;
  return func;
}

LpxInitFunc Li_get_init_func(void) { return g_state.initFunc; }

}  // extern "C"
