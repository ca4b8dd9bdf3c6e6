// A headless screen with a plain "dialog" window (green background, records the WM_COMMAND
// messages it gets) and a dialog tree built in memory, for tests of the toolkit's control
// classes: each control is created as object 1 of the tree and read back on the pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lpx/controls.h"
#include "lpx/instance.h"
#include "lpx/messages.h"
#include "lpx/resources.h"
#include "pm/gpi.h"
#include "pm/testing.h"
#include "pm/win.h"

namespace classtest {

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kDarkGrey = 0x808080,
                   kPaleGrey = 0xCCCCCC, kGreen = 0x00FF00, kRed = 0xFF0000;

// The control's place in the dialog (top-left origin): x, y, width, height.
constexpr int kCtlX = 40, kCtlY = 30, kCtlW = 64, kCtlH = 40;

// A WM_COMMAND the dialog received: the id and the two halves of mp2.
struct Command {
  int id;
  int source;
  int pointer;
};

class ClassTest : public ::testing::Test {
 public:
  // The screen pixel at (x, y) of the control, top-left origin.
  uint32_t at(int x, int y) const;

 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the control of class `className` for object 1 (type, flags, type block) at the
  // control's place and paints the screen.
  pm::HWND create(const char* className, int16_t type, uint16_t flags, void* block,
                  int w = kCtlW, int h = kCtlH);

  // Screen coordinates (bottom-up) of control position (x, y), top-left origin.
  static pm::LONG screenX(int x) { return kCtlX + x; }
  pm::LONG screenY(int y) const { return kScreenH - kCtlY - 1 - y; }
  // Pixels of the control equal to colour c, within x0 <= x < x1, y0 <= y < y1.
  int count(uint32_t c, int x0, int y0, int x1, int y1) const;

  LpxObject& object() { return objects_[1]; }
  std::vector<Command>& commands();

  static constexpr int kScreenW = 320, kScreenH = 200;
  pm::testing::Session session_{kScreenW, kScreenH};
  lpx::MessageCapture messages_;
  LpxInstance record_{};
  int16_t instance_ = -1;
  pm::HWND dialog_ = 0;
  pm::HWND control_ = 0;
  int controlH_ = kCtlH;
  LpxObject objects_[2]{};
  LpxObject* table_[2] = {&objects_[0], &objects_[1]};
  LpxDialogTree tree_{};
};

// A monochrome image of w x h pixels (w a multiple of 32) in the converted layout (rows of
// 32-bit units, bottom row first) whose pixel (x, y) from the top is bit(x, y).
template <typename Bit>
std::vector<uint8_t> monoImage(int w, int h, Bit bit) {
  const int row = w / 8;
  std::vector<uint8_t> data(static_cast<size_t>(row * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (bit(x, y)) data[(h - 1 - y) * row + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
  }
  return data;
}

}  // namespace classtest
