// The one door through which primitives reach what a space draws on: the pixels of an image
// surface (windows, bitmaps) or the vector page of a printer.
#pragma once

#include <optional>

#include "gpi/canvas.h"
#include "gpi/ps.h"
#include "gpi/vector.h"

namespace pm::gpi {

// Runs `raster(canvas, target)` or `vector(vectorCanvas, target)` on the space's current
// target, clipped to the window (or bitmap, or page) and to the space's clip rectangle.
// Returns false when there is nothing to draw on.
template <typename R, typename V>
bool Draw(PresentationSpace& ps, R&& raster, V&& vector) {
  DrawTarget target;
  if (!ResolveTarget(ps, target)) return false;
  const std::optional<DeviceRect> clip = DeviceClip(ps, target);
  if (IsVectorTarget(target)) {
    VectorCanvas canvas(target, clip ? &*clip : nullptr);
    vector(canvas, target);
  } else {
    Canvas canvas(target, clip ? &*clip : nullptr);
    raster(canvas, target);
  }
  return true;
}

}  // namespace pm::gpi
