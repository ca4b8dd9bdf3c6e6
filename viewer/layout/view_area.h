// The view record of a viewer window: its window, work area, the band being painted, the
// document height the layout reached, the scroll offsets and the background tiling.
#pragma once

#include <cstdint>

struct LSViewArea {
    int16_t instance = 0;  // toolkit instance
    int16_t window = 0;    // toolkit window the document is drawn into
    int32_t workWidth = 0;
    int32_t workHeight = 0;
    // The part of the work area being painted (window pixels, y down).
    int32_t updateX = 0, updateY = 0, updateWidth = 0, updateHeight = 0;
    int32_t documentHeight = 0;  // grown by the layout
    int32_t scrollX = 0;         // document position of the work area's top left corner
    int32_t scrollY = 0;
    int32_t tilingY = 0;  // document y down to which the background image has been tiled

    // Paint the whole work area.
    void updateAll() {
        updateX = 0;
        updateY = 0;
        updateWidth = workWidth;
        updateHeight = workHeight;
    }
};
