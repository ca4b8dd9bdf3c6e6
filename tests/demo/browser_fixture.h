// A browser started headless inside the test process, driven by input scripts (the PM_INPUT
// language) that the main loop takes as it runs, and read back through its dialog trees, its
// state and the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "pm/testing.h"
#include "pm/types.h"
#include "state.h"

namespace vtdemoos::testing {

// A screen point in script coordinates (origin top left).
struct Point {
  int x;
  int y;
};

class BrowserTest : public ::testing::Test {
 protected:
  BrowserTest();
  ~BrowserTest() override;
  void SetUp() override;
  void TearDown() override;

  // Writes a page into the test's directory (the current directory while the test runs) and
  // returns its full name.
  std::string WritePage(const std::string& name, const std::string& html);
  // Path of a picture of the sample pages.
  static std::string SamplePicture(const std::string& name);

  // Runs the main loop over the script's steps, then ends the loop with the menu entry "Ende"
  // (chosen with the mouse) and lets the quit flag go again.
  void Drive(const std::string& script);
  // The same, ending with the keyboard ("Alt+D E"): the mouse pointer stays where the script
  // left it.
  void DriveKeepingPointer(const std::string& script);
  // Steps that choose a menu entry with the mouse (kMenuAbout ... kMenuSettings).
  static std::string ChooseMenu(int16_t entry);
  // Steps that click tool bar control `object`, and that move the mouse onto it.
  std::string ClickToolbar(int16_t object);
  std::string MoveOntoToolbar(int16_t object);
  // Steps that choose the file in the dialog of tool bar control 6.
  std::string ChooseFile(const std::string& name);
  // Steps that click the top line of the history list (its first entry while it is scrolled
  // to the top), and line `row` below it (the list is 34 pixels high: row 1 shows only in
  // part).
  std::string ClickHistoryTop() { return ClickHistoryRow(0); }
  std::string ClickHistoryRow(int row);
  // Steps that click an object of a modal dialog. The steps are taken by the dialog's own loop
  // once it runs, so the place is worked out beforehand from the tree alone.
  static std::string ClickModal(LpxDialogTree* tree, int16_t object);
  // Steps that click a point of the viewer's work area (origin at its top left).
  std::string ClickViewer(int x, int y);
  // The centre of an object's control in the window's showing, in script coordinates.
  Point ControlCentre(LpxDialogTree* tree, int16_t object);

  // The text of the status line.
  std::string StatusLine();
  // The history entries, newest first, and the selected position.
  std::vector<std::string> History();
  int16_t HistorySelection();
  bool Enabled(int16_t toolbarObject);

  // The rows of the viewer's drawing area that hold dark pixels, as runs [first, last] counted
  // from the top of the viewer window's client; and the number of its pixels that `wanted`
  // picks (the argument is 0xRRGGBB).
  std::vector<std::pair<int, int>> InkRuns();
  int CountPixels(bool (*wanted)(uint32_t rgb));

  Browser& browser() { return TheBrowser(); }

  // The home directory of the test's user (inside its directory).
  std::string home() const { return dir_ + "/home"; }

  pm::testing::Session session_{800, 600};
  std::string dir_;      // the test's own directory
  std::string oldCwd_;
  std::string oldHome_;
};

}  // namespace vtdemoos::testing
