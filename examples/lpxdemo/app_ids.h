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

// Window description 0, the drawing window.
constexpr int16_t kDrawingWindowDesc = 0;

// Strings (by their ids).
constexpr int16_t kStrTitle = 1;
constexpr int16_t kStrAbout = 2;
constexpr int16_t kStrAskClose = 3;
constexpr int16_t kStrNoPicture = 4;
constexpr int16_t kStrModeNames = 5;  // 5 circles, 6 rectangles, 7 picture

}  // namespace lpxdemo
