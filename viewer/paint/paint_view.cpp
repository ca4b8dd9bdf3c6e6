// Painting a frame cell's document: the full layout pass or the replay, and the scroll ranges
// a full pass leaves behind.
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
    L_Set_Mouse(pointer);
    setSliderSizes();
}

void LCFrameCell::setSliderSizes() {
    const LSViewArea& area = view.viewer.view;
    // The horizontal range stays below the window width (lines never run wider than the text
    // area), so there is never a horizontal bar; the vertical one covers the whole document.
    int32_t horizontal = (scrollBars & kScrollHorizontal) ? area.workWidth - 20 : 0;
    int32_t vertical = (scrollBars & kScrollVertical) ? area.documentHeight : 0;
    L_Set_Slider_Size(window(), horizontal, vertical, 0);
}
