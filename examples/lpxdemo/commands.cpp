// What the user asks for: menu commands, the tool bar buttons, the settings dialog, quitting.
#include <cstdio>
#include <string>

#include "app_ids.h"
#include "app_internal.h"

namespace lpxdemo {
namespace {

// The settings dialog's variables: its objects are bound to them (lpxdemo.lpxt).
struct SettingsVariables {
  int16_t flags = 0;    // bit 1: the grid
  int16_t colour = 0;   // the radio button chosen: 0 red, 1 green, 2 blue; -1 none
  char title[kTitleSize] = {};
};
SettingsVariables g_settings;

void About() { L_Message(1, L_Ex_Get_String_Ptr(kStrAbout)); }

// The settings dialog shows the current settings through its bound variables; OK takes what
// the user chose back through them.
void Settings() {
  AppState& s = MutableState();
  LpxDialogTree* tree = Loaded().settings;
  L_Set_Data_Pointer(kVarGrid, &g_settings.flags);
  for (int16_t i = 0; i < 3; ++i) L_Set_Data_Pointer(static_cast<int16_t>(kVarRed + i), &g_settings.colour);
  L_Set_Data_Pointer(kVarTitle, g_settings.title);
  g_settings.flags = s.grid ? 1 : 0;
  g_settings.colour = -1;
  for (int16_t i = 0; i < 3; ++i) {
    if (s.colour == kShapeColours[i]) g_settings.colour = i;
  }
  std::snprintf(g_settings.title, sizeof g_settings.title, "%s", s.title.c_str());
  L_Set_All_Variables(tree);
  if (L_Modal_Dialog(tree, kSetTitle, nullptr) != kSetOk) return;
  L_Get_All_Variables(tree);
  if (g_settings.colour >= 0 && g_settings.colour < 3) s.colour = kShapeColours[g_settings.colour];
  SetTitle(g_settings.title);
  SetGrid((g_settings.flags & 1) != 0);
}

}  // namespace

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

void SetColour(int16_t colour) {
  MutableState().colour = colour;
  RedrawDrawing();
}

void SetTitle(const char* title) {
  AppState& s = MutableState();
  s.title = title;
  if (s.drawingWindow != -1) L_Set_Wind_Name(s.drawingWindow, title);
  RedrawDrawing();
}

void OnMenu(int16_t /*title*/, int16_t entry) {
  switch (entry) {
    case kMenuAbout:
      About();
      break;
    case kMenuOpenDrawing:
      OpenDrawing();
      break;
    case kMenuCloseDrawing:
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
    case kMenuColours:
      ChooseColour();
      break;
    case kMenuForm:
      OpenForm();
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
