// Text rendering shared by the text calls (text.cpp) and WinDrawText (draw_text.cpp).
#pragma once

#include <utility>
#include <vector>

#include "gpi/font_catalog.h"
#include "gpi/ps.h"

namespace pm::gpi {

// The font text is drawn with now: the selected logical font at the character box, or the
// default font; null when no font can be found.
FontInstance* CurrentFont(const PresentationSpace& ps);

// Where a string goes relative to its reference point, in pixels: the advance of each
// character, the total width, the horizontal offset of its start and the row (relative to the
// reference row, y up) on which its letters stand.
struct Layout {
  std::vector<long long> advances;
  long long width = 0;
  long long offsetX = 0;
  long long baseRow = 0;
  long long ascent = 0;
  long long descent = 0;
};
// Without `keepAdvances` only the sums are made (measuring text needs no list of advances).
Layout LayOut(const PresentationSpace& ps, FontInstance& font, const char* text, LONG count, const LONG* adx,
              bool keepAdvances = true);

// Draws `count` code page 850 bytes at `at` with the space's text attributes; `rect` and the
// CHS_* options as for GpiCharStringPosAt; the letters in the foreground where `pattern` is
// set (PATSYM_SOLID for plain text). Moves the current position unless CHS_LEAVEPOS.
LONG DrawString(PresentationSpace& ps, const POINTL& at, const RECTL* rect, ULONG options, LONG count,
                const char* text, const LONG* adx, LONG pattern);

// The device rows [first, first + count) of the underscore and strikeout lines the font asks
// for, for letters standing on `baseline` (the first device row below them).
std::vector<std::pair<long long, long long>> DecorationRows(const FONTMETRICS& m, long long baseline);

// A length in pixels as page units.
LONG PageLength(const PresentationSpace& ps, long long px, bool vertical);

}  // namespace pm::gpi
