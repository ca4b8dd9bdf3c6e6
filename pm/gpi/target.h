// The seam between the window manager (pm/win) and the graphics engine (pm/gpi).
//
// A presentation space draws on a DrawTarget: a cairo image surface, the device position of the
// space's coordinate origin, and the device rectangles it may touch. The window manager knows
// where a window is and which of its pixels are visible (and, while painting, which are in the
// update region); the graphics engine knows how to draw. A presentation space asks its resolver
// for the target at every drawing call, so a window that moved or got covered between two calls
// is drawn where and as it is now.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "pm/types.h"

namespace pm::detail {

// A rectangle of device pixels: top-down (row 0 is the top of the surface), x0/y0 included,
// x1/y1 excluded.
struct DeviceRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

struct DrawTarget {
  cairo_surface_t* surface = nullptr;  // CAIRO_FORMAT_RGB24 or ARGB32 image surface
  // Device pixel of the presentation space's point (0, 0), the bottom-left pixel of the window:
  // a point (x, y) of the space lies at device (originX + x, originY - y).
  int originX = 0;
  int originY = 0;
  // Device rectangles that drawing may change; empty means nothing is visible.
  std::vector<DeviceRect> clip;
  // Size of the drawing area in its own units (window width and height), for queries.
  int width = 0;
  int height = 0;
  // Called after drawing changed pixels of `surface` (device rectangle); the window manager
  // uses it to tell the display backend what to present. May be empty.
  std::function<void(const DeviceRect&)> changed;
};

// Fills the target; false when the window or bitmap behind it no longer exists.
using TargetResolver = std::function<bool(DrawTarget&)>;

// Implemented by the graphics engine: a presentation space that draws through `resolver`.
// `owner` is the window the space belongs to (NULLHANDLE for memory and printer spaces).
HPS CreateTargetPS(HAB hab, HWND owner, TargetResolver resolver);
// Implemented by the graphics engine: releases a space made by CreateTargetPS.
void DestroyTargetPS(HPS hps);

}  // namespace pm::detail
