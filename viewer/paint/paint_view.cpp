// Painting a frame cell's document: the full layout pass or the replay, and the scroll ranges
// a full pass leaves behind.
#include <algorithm>

#include "frames/frame_paint.h"
#include "lpx/mouse.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"

void LCFrameCell::paintView(bool full) {
    readScrollPosition();
    // A cell divided into frames draws only the ground around them: its frames are windows of
    // their own.
    if (isFrameSet) {
        paintFrameSet(*this);
        setSliderSizes();
        return;
    }
    if (!full) {
        view.viewer.repaintFromCache();
        return;
    }
    // Measuring every word of a long page takes a while: show the busy pointer meanwhile.
    int16_t pointer = L_Get_Mouse();
    L_Set_Mouse(LPX_MOUSE_BUSY);
    view.viewer.layoutDocument();
    ++layoutPasses;
    L_Set_Mouse(pointer);
    setSliderSizes();
}

void LCFrameCell::setSliderSizes() {
    const LSViewArea& area = view.viewer.view;
    // Lines never run wider than the text area, but a table that cannot be narrowed enough
    // can: the horizontal range covers the widest block and a margin of 10 pixels beside it,
    // so every column can be scrolled to. The vertical one covers the whole document.
    int32_t widest = area.workWidth - 20;
    const LCViewer& v = view.viewer;
    for (int32_t i = 1; i < v.blockCount(); ++i) {
        const LSMarginBlock& b = v.block(i);
        widest = std::max(widest, b.x + b.width + 10);
    }
    int32_t horizontal = (scrollBars & kScrollHorizontal) ? widest : 0;
    int32_t vertical = (scrollBars & kScrollVertical) ? area.documentHeight : 0;
    L_Set_Slider_Size(window(), horizontal, vertical, 0);
}
