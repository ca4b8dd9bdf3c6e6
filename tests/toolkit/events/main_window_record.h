// What a client with a main window of its own stores in its instance record before the
// windowing start-up: anchor block, a 640 x 480 screen as desktop work area and an 8 x 16
// character cell (the frame and client are the test's own).
#pragma once

#include "lpx/instance.h"

namespace events {

inline void FillMainWindowRecord(LpxInstance* record, pm::HAB hab) {
  record->hab = hab;
  record->screenWidth = 640;
  record->screenHeight = 480;
  record->deskW = 640;
  record->deskH = 480;
  record->charWidth = 8;
  record->charHeight = 16;
}

}  // namespace events
