// What the parts of lpxdemo share: the state, the instance record and the resources, and the
// handlers each part gives the toolkit.
#pragma once

#include "LPXDLL.h"
#include "app.h"

namespace lpxdemo {

struct Resources {
  LpxMenuTree* menu = nullptr;
  LpxDialogTree* toolbar = nullptr;
  LpxDialogTree* settings = nullptr;
  LpxWindowDesc* drawing = nullptr;
};

AppState& MutableState();
LpxInstance& Record();
Resources& Loaded();
// The loaded picture (its pixel array is empty while none was loaded).
c_bitmap& Picture();

// drawing.cpp: opens the drawing window (or brings it to the front); redraws it.
void OpenDrawing();
void RedrawDrawing();

// commands.cpp: the menu callback, the tool bar's exit handler, quitting.
void OnMenu(int16_t title, int16_t entry);
int16_t OnToolbar(int16_t window, int16_t object);
// Closes every window (each closer may refuse); when all closed, sets the quit flag. True
// when the program is to end.
bool Quit();

}  // namespace lpxdemo
