/*
 * Caches one advance width per byte value, so that text widths and mouse hits become plain sums
 * over the string.
 */
#include "controls/control_text_metrics.h"

#include "pm/gpi.h"
#include "pm/win.h"

namespace pm::detail {

TextMetrics TextMetrics::Of(HPS hps) {
  TextMetrics m;
  GpiQueryWidthTable(hps, 0, 256, m.advance);
  FONTMETRICS fm;
  // If the query fails, the default ascent and descent stay in place.
  if (GpiQueryFontMetrics(hps, sizeof fm, &fm) && fm.lMaxBaselineExt > 0) {
    m.ascent = fm.lMaxAscender;
    m.descent = fm.lMaxDescender;
  }
  return m;
}

TextMetrics TextMetrics::OfWindow(HWND hwnd) {
  HPS hps = WinGetPS(hwnd);
  TextMetrics m = Of(hps);
  WinReleasePS(hps);
  return m;
}

LONG TextMetrics::width(std::string_view s) const {
  LONG w = 0;
  for (char c : s) w += advance[static_cast<unsigned char>(c)];
  return w;
}

std::size_t TextMetrics::offsetAt(std::string_view s, LONG x) const {
  LONG at = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const LONG w = advance[static_cast<unsigned char>(s[i])];
    // An odd width rounds its half up: for a character 7 pixels wide, x 3 gives the offset before
    // it and x 4 moves on.
    if (x < at + w / 2 + (w % 2)) return i;
    at += w;
  }
  return s.size();
}

}  // namespace pm::detail
