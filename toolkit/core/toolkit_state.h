// The toolkit-wide state of the core: one copy per process that loads the library.
#pragma once

#include <cstdint>

#include "lpx/instance.h"

namespace lpx {

struct ToolkitState {
  LpxInstance* instances[LPX_MAX_INSTANCES] = {};  // null = free entry
  LpxWindow* windows[LPX_WINDOW_SLOTS] = {};       // index = window number; 0 never used
  int16_t currentInstance = 0;                     // what the L_ forms pass on
  LpxInstance* currentRecord = nullptr;            // record of the instance running now
  LpxInitFunc initFunc = nullptr;                  // called after each resource load
};

extern ToolkitState g_state;

}  // namespace lpx
