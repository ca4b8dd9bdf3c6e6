// lpxdemo: a small program built on the LPX toolkit. Its main window carries a menu and a tool
// bar docked at the top; inside it a drawing window shows circles, rectangles or a picture
// over a scrollable page, with a grid, a colour and a title chosen in a settings dialog whose
// objects are bound to the program's variables. A colour dialog offers all 16 colours in a
// scrolling user-draw area, and a form window holds controls the program inserts at run time
// (title, grid, mode, colour, apply). Closing the drawing window asks first; Datei/Ende quits.
#pragma once

#include <cstdint>
#include <string>

#include "pm/types.h"

namespace lpxdemo {

// What the drawing window shows.
enum class Mode : int16_t { Circles = 0, Rectangles = 1, Picture = 2 };

// Size of the page the drawing window scrolls over.
constexpr int32_t kPageWidth = 960;
constexpr int32_t kPageHeight = 720;

struct Options {
  // The compiled resource description: a buffer, or else module resource 1042 with this id.
  const void* resourceData = nullptr;
  int32_t resourceSize = 0;
  int16_t resourceId = 1;
  // The picture drawn in picture mode (a BMP file).
  std::string pictureFile;
  // Called once the windows are open, before the main loop starts (a test queues its input
  // there, where it can see the windows' places).
  void (*started)() = nullptr;
};

// The program's state, as the handlers leave it.
struct AppState {
  int16_t instance = -1;
  int16_t drawingWindow = -1;  // -1 while the drawing window is closed
  Mode mode = Mode::Circles;
  bool grid = true;
  int16_t colour = 2;  // toolkit colour number of the shapes: 2 red, 3 green, 12 blue
  std::string title;   // of the drawing window
  bool pictureLoaded = false;
  int redraws = 0;        // calls of the drawing window's redraw handler
  int closesRefused = 0;  // closes of the drawing window that the user refused
  int16_t formWindow = -1;   // -1 while the form window is closed
  int16_t markedColour = -1; // the colour marked in the colour dialog while it is shown
};

// Starts the toolkit on the anchor block, builds the main window and runs until the user
// quits. Returns 0, or 1 when the toolkit or its resources could not be started.
int Run(pm::HAB hab, const Options& options);

// The state (kept after Run returns).
const AppState& State();

}  // namespace lpxdemo
