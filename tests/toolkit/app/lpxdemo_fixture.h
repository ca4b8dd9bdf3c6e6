// Running the example program lpxdemo in a headless 800 x 600 session under the test's
// control: the resources compiled from examples/lpxdemo/lpxdemo.lpxt, the picture from the
// source tree, and an input script that the test builds once the program's windows are open
// (where it can ask for their places). The script must end the program; its screenshots are
// read back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/png_image.h"
#include "examples/lpxdemo/app.h"
#include "pm/testing.h"
#include "pm/types.h"

namespace apptest {

constexpr int kScreenW = 800, kScreenH = 600;

class LpxDemoTest : public ::testing::Test {
 protected:
  // Runs the program; `script` is called when its windows are open and returns the input.
  // Returns what the program returned.
  int Run(std::function<std::string()> script);

  // A script step that writes screenshot `name`, and the screenshot read back after the run.
  std::string Shot(const std::string& name) const;
  Image Picture(const std::string& name) const;

  pm::testing::Session session_{kScreenW, kScreenH};
};

// Places on the screen (top left, y down) of the running program, for the script.
struct Place {
  int x = 0, y = 0, w = 0, h = 0;
  int cx() const { return x + w / 2; }
  int cy() const { return y + h / 2; }
};
// A window's rectangle on the screen.
Place PlaceOf(pm::HWND window);
// The work area of the drawing window on the screen.
Place DrawingWorkArea();
// The control of a tool bar object.
Place ToolbarButton(int16_t object);
// The buttons of the alert box this string gets.
Place AlertButton(const char* text, int16_t defaultButton, int n);
// Button n ("Ja", "Nein") of the alert that asks before the drawing window closes.
Place AskCloseButton(int n);

// Script steps.
std::string ClickAt(const Place& p);
// Menu commands by keyboard: F10 opens the bar at "Datei"; `titleSteps` Right moves to the
// title, `entrySteps` Down to the entry (the first Down opens the menu on the first entry).
std::string MenuCommand(int titleSteps, int entrySteps);
std::string QuitAndConfirm();  // Datei/Ende, and "Ja" to closing the drawing window

}  // namespace apptest
