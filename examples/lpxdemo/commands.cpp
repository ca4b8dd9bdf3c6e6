// What the user asks for: menu commands, the tool bar buttons, the settings dialog, quitting.
#include <string>

#include "app_ids.h"
#include "app_internal.h"

namespace lpxdemo {
namespace {

// Position i pairs with control kSetRed + i: i = 2 is control 5 and gives colour 12, so both
// orders must change together.
constexpr int16_t kColours[3] = {2, 3, 12};  // red, green, blue, as the radio buttons
constexpr int kTitleSize = 41;

void About() { L_Message(1, L_Ex_Get_String_Ptr(kStrAbout)); }

// The menu entry and the settings dialog both come through here, which keeps the flag, the menu's
// check mark and the drawing in step.
void SetGrid(bool on) {
  MutableState().grid = on;
  if (on) {
    L_Check_Menu(Loaded().menu, kMenuGrid);
  } else {
    L_Uncheck_Menu(Loaded().menu, kMenuGrid);
  }
  RedrawDrawing();
}

void SetMode(Mode mode) {
  AppState& s = MutableState();
  s.mode = mode;
  // The message does not stop the change: the mode is already set, and the label and drawing below
  // follow it.
  if (mode == Mode::Picture && !s.pictureLoaded) L_Message(1, L_Ex_Get_String_Ptr(kStrNoPicture));
  LpxDialogTree* toolbar = Loaded().toolbar;
  // The string id is the mode's number added to the first mode name: Picture is 2, so 5 + 2 takes
  // string 7.
  L_Copy_Text(toolbar, kToolLabel, L_Ex_Get_String_Ptr(static_cast<int16_t>(kStrModeNames + static_cast<int16_t>(mode))));
  L_Fulldraw_Control(toolbar, kToolLabel);
  RedrawDrawing();
}

// The settings dialog shows the current settings; OK takes what the user chose.
void Settings() {
  AppState& s = MutableState();
  LpxDialogTree* tree = Loaded().settings;
  L_Set_Control_State(tree, kSetGrid, s.grid ? 1 : 0);
  for (int16_t i = 0; i < 3; ++i) {
    L_Set_Control_State(tree, static_cast<int16_t>(kSetRed + i), s.colour == kColours[i] ? 1 : 0);
  }
  L_Copy_Text(tree, kSetTitle, s.title.c_str());
  // Leaving by another control changes no program state, and the next call overwrites what was
  // left in the dialog.
  if (L_Modal_Dialog(tree, kSetTitle, nullptr) != kSetOk) return;
  for (int16_t i = 0; i < 3; ++i) {
    if (L_Is_Control_Select(tree, static_cast<int16_t>(kSetRed + i))) s.colour = kColours[i];
  }
  char title[kTitleSize] = {};
  L_Get_Control_Text(title, tree, kSetTitle, kTitleSize);
  s.title = title;
  if (s.drawingWindow != -1) L_Set_Wind_Name(s.drawingWindow, title);
  // Comes last because SetGrid redraws the drawing window, which then shows the new colour and
  // title too.
  SetGrid(L_Is_Control_Select(tree, kSetGrid) != 0);
}

}  // namespace

void OnMenu(int16_t /*title*/, int16_t entry) {
  switch (entry) {
    case kMenuAbout:
      About();
      break;
    case kMenuOpenDrawing:
      OpenDrawing();
      break;
    case kMenuCloseDrawing:
      // The close handler asks the user and sets drawingWindow to -1 on consent, so nothing is
      // reset here.
      if (State().drawingWindow != -1) L_Close_Wind(State().drawingWindow);
      break;
    case kMenuQuit:
      Quit();
      break;
    case kMenuSettings:
      Settings();
      break;
    case kMenuGrid:
      SetGrid(!State().grid);
      break;
    default:
      break;
  }
}

int16_t OnToolbar(int16_t /*window*/, int16_t object) {
  switch (object) {
    case kToolCircles:
      SetMode(Mode::Circles);
      break;
    case kToolRectangles:
      SetMode(Mode::Rectangles);
      break;
    case kToolPicture:
      SetMode(Mode::Picture);
      break;
    case kToolInfo:
      About();
      break;
    default:
      break;
  }
  return 0;  // the main window stays
}

// The main loop ends through the quit flag, so a refused close leaves it unset and the program
// keeps running.
bool Quit() {
  if (!L_Close_All_Wind()) return false;
  Record().quit = 1;
  return true;
}

}  // namespace lpxdemo
