// The drawing surface of a window number: which presentation space the drawing functions
// draw into, and the row at its top that converts work-area y (downward) to the graphics
// system's bottom-up y (top row - y).
#pragma once

#include <cstdint>

#include "pm/types.h"

// The presentation space to draw into for the window: the screen's for the instance's screen
// window, the instance's current paint space while one is set, the memory space of a
// bitmap-connected window, else a new space of the window's client window. 0 for a window
// number without a record.
pm::HPS Li_begin_draw(int16_t window);
// Gives back what Li_begin_draw obtained (paint, print and bitmap spaces stay).
void Li_end_draw(int16_t window);
// The top row of the window's drawing surface: screen height - 1 for the screen window, page
// height - 1 for the print window, bitmap height - 1 for a bitmap-connected window, else the
// client window's row at the top of the work area.
int32_t Li_top_row(int16_t window);

// The height of the user-draw area being painted through the instance's user-draw window
// (the user-draw paint records it and sets 0 afterwards); Li_top_row gives it - 1.
void Lpx_Set_Userdraw_Height(int32_t height);
// The height recorded now (a paint inside a paint gives the outer one back afterwards).
int32_t Lpx_Get_Userdraw_Height();

// The memory presentation space and height of the bitmap a window is connected to, or 0 when
// the window is not connected (bitmap_connect.cpp).
pm::HPS Lpx_Connected_PS(int16_t window);
int32_t Lpx_Connected_Height(int16_t window);

// One primitive's drawing on a window: its settings record (created on first use), the
// presentation space from Li_begin_draw and the top row; Li_end_draw when it goes. The
// window and instance records are found once for all three. ok() is
// false for a window without settings or space, which then draws nothing.
class LpxDrawing {
 public:
  explicit LpxDrawing(int16_t window);
  ~LpxDrawing();
  LpxDrawing(const LpxDrawing&) = delete;
  LpxDrawing& operator=(const LpxDrawing&) = delete;

  bool ok() const { return hps_ != pm::NULLHANDLE; }
  pm::HPS hps() const { return hps_; }
  struct LpxSettings* settings() const { return settings_; }
  int16_t instance() const { return instance_; }
  // Li_top_row of the window (only asked for by primitives that place something).
  int32_t top() const;
  // A work-area point in the graphics system's bottom-up coordinates.
  pm::POINTL at(int32_t x, int32_t y) const { return pm::POINTL{x, top() - y}; }

 private:
  int16_t window_;
  struct LpxSettings* settings_;
  struct LpxWindow* windowRecord_ = nullptr;
  struct LpxInstance* instanceRecord_ = nullptr;
  pm::HPS hps_ = pm::NULLHANDLE;
  int16_t instance_ = 0;
};
