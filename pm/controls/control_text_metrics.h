// Character widths of the font a control draws with, for placing the cursor and hit-testing
// the mouse in edit fields without asking the graphics engine for every prefix.
#pragma once

#include <cstddef>
#include <string_view>

#include "pm/types.h"

namespace pm::detail {

struct TextMetrics {
  LONG advance[256] = {};
  LONG ascent = 12, descent = 4;
  LONG height() const { return ascent + descent; }

  // The metrics of the space's current font.
  static TextMetrics Of(HPS hps);
  // The metrics of the font a window's spaces start with.
  static TextMetrics OfWindow(HWND hwnd);

  LONG width(std::string_view s) const;
  // The offset in `s` whose boundary is nearest to `x` pixels from its start.
  std::size_t offsetAt(std::string_view s, LONG x) const;
};

}  // namespace pm::detail
