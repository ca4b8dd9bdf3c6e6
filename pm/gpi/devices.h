// Device contexts of the graphics engine.
#pragma once

#include "pm/dev.h"
#include "pm/gpi.h"

namespace pm::gpi {

enum class DcKind { Memory, Info, Window };

struct DeviceContext {
  DcKind kind = DcKind::Memory;
  HPS ps = NULLHANDLE;  // the associated space (window contexts: their window's space)
  int dpi = 96;         // device and font resolution
};

DeviceContext* FindDC(HDC hdc);
// A context for a window space, owned by that space.
HDC CreateWindowDC(HPS hps);
void DestroyDC(HDC hdc);

}  // namespace pm::gpi
