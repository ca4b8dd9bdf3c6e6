// The numbers of the resources in lpxdemo.lpxt that the program uses.
#pragma once

#include <cstdint>

namespace lpxdemo {

// Menu entries (positions in the menu tree; the menu callback gets them).
constexpr int16_t kMenuAbout = 1;
constexpr int16_t kMenuOpenDrawing = 3;
constexpr int16_t kMenuCloseDrawing = 4;
constexpr int16_t kMenuQuit = 6;
constexpr int16_t kMenuSettings = 8;
constexpr int16_t kMenuGrid = 9;
constexpr int16_t kMenuColours = 10;
constexpr int16_t kMenuForm = 11;

// Dialog 0, the tool bar.
constexpr int16_t kToolbarDialog = 0;
constexpr int16_t kToolCircles = 1;
constexpr int16_t kToolRectangles = 2;
constexpr int16_t kToolPicture = 3;
constexpr int16_t kToolInfo = 4;
constexpr int16_t kToolLabel = 5;

// Dialog 1, the settings.
constexpr int16_t kSettingsDialog = 1;
constexpr int16_t kSetGrid = 1;
constexpr int16_t kSetRed = 3;     // the three colour radio buttons follow each other
constexpr int16_t kSetBlue = 5;
constexpr int16_t kSetTitle = 7;
constexpr int16_t kSetOk = 8;
constexpr int16_t kSetCancel = 9;
// The settings' bindings: data records 0 ... 4 (grid, the three radio buttons, title).
constexpr int16_t kVarGrid = 0;
constexpr int16_t kVarRed = 1;  // the three radio buttons' records follow each other
constexpr int16_t kVarTitle = 4;

// Dialog 2, the colours.
constexpr int16_t kColourDialog = 2;
constexpr int16_t kColourArea = 1;
constexpr int16_t kColourOk = 2;
constexpr int16_t kColourCancel = 3;

// Window description 0, the drawing window.
constexpr int16_t kDrawingWindowDesc = 0;
// Window description 1, the form.
constexpr int16_t kFormWindowDesc = 1;

// Strings (by their ids).
constexpr int16_t kStrTitle = 1;
constexpr int16_t kStrAbout = 2;
constexpr int16_t kStrAskClose = 3;
constexpr int16_t kStrNoPicture = 4;
constexpr int16_t kStrModeNames = 5;  // 5 circles, 6 rectangles, 7 picture
constexpr int16_t kStrForm = 8;
constexpr int16_t kStrFormLabels = 9;  // 9 title, 10 mode, 11 colour
constexpr int16_t kStrGrid = 12;
constexpr int16_t kStrApply = 13;
constexpr int16_t kStrColourNames = 14;  // 14 red, 15 green, 16 blue

// The form's inserted controls, in the order the program inserts them (their ids).
constexpr int16_t kFormTitle = 0;
constexpr int16_t kFormGrid = 1;
constexpr int16_t kFormMode = 2;
constexpr int16_t kFormColour = 3;
constexpr int16_t kFormApply = 4;

}  // namespace lpxdemo
