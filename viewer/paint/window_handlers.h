// The handlers the viewer installs on its drawing window. Each finds its frame cell in the
// window's user word and does nothing for a window without one.
#pragma once

#include <cstdint>

#include "lpx/helpers.h"

// Paints the update rectangle: clears the work area with the background colour (unless a
// background image is tiled), then lays the document out when it is new or the width changed,
// else replays the cached lines; then scrolls to the anchor a show left pending. Dropped while
// the cell is busy.
void framePaintHandler(int16_t window, LpxRect* area, int32_t xOffset, int32_t yOffset);
// A size change: a new width lays the document out again at the next paint; any change
// repaints.
void frameSizeHandler(int16_t window, int16_t* width, int16_t* height);
// A click at a work-area position follows the link there (see followLink).
void frameClickHandler(int16_t window, int16_t x, int16_t y, int16_t button, int16_t clicks);
// The user acted on a form control inserted in the window (clicked, typed, chose).
void frameControlsHandler(int16_t window, int16_t id);
// The drawing window may always close.
int16_t frameCloseHandler(int16_t window);
