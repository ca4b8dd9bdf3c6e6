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
  LpxDialogTree* colours = nullptr;
  LpxWindowDesc* drawing = nullptr;
  LpxWindowDesc* form = nullptr;
};

// The colours of the settings' radio buttons and of the form's colour list: red, green, blue.
constexpr int16_t kShapeColours[3] = {2, 3, 12};
constexpr int kTitleSize = 41;  // the title and its NUL

AppState& MutableState();
LpxInstance& Record();
Resources& Loaded();
// The loaded picture (its pixel array is empty while none was loaded).
c_bitmap& Picture();

// drawing.cpp: opens the drawing window (or brings it to the front); redraws it.
void OpenDrawing();
void RedrawDrawing();

// commands.cpp: the menu callback, the tool bar's exit handler, quitting, and the settings
// each of them changes (the drawing follows).
void OnMenu(int16_t title, int16_t entry);
void SetGrid(bool on);
void SetMode(Mode mode);
void SetColour(int16_t colour);
void SetTitle(const char* title);
int16_t OnToolbar(int16_t window, int16_t object);
// colours.cpp: the colour dialog; form.cpp: opens the form window (or brings it to the front).
void ChooseColour();
void OpenForm();

// Closes every window (each closer may refuse); when all closed, sets the quit flag. True
// when the program is to end.
bool Quit();

}  // namespace lpxdemo
