#include "frames/frame_paint.h"

#include "frames/frame_set.h"
#include "lpx/draw.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"

namespace {

// Toolkit colours of the frame set's ground and outlines.
constexpr int16_t kWhite = 0, kPaleGrey = 8, kDarkGrey = 9;

struct LSFramePos {
    int16_t x = 0, y = 0, width = 0, height = 0;
};

LSFramePos framePos(const LCFrameCell& frame) {
    LSFramePos p;
    L_Get_Wind_Pos(frame.window(), 1, &p.x, &p.y, &p.width, &p.height);
    return p;
}

}  // namespace

void paintFrameSet(LCFrameCell& cell) {
    LSViewArea& view = cell.viewer().view;
    view.documentHeight = view.workHeight;
    view.tilingY = 0;
    const int16_t window = cell.window();
    const int16_t width = clampShort(view.workWidth), height = clampShort(view.workHeight);
    L_Set_Writemode(window, 1);
    L_Fill_Settings(window, kPaleGrey, 0, 0, 0);
    const LpxRect all{0, 0, width, height};
    L_Rect(window, &all);
    const LCFrameSet* set = cell.frameSet.get();
    if (set == nullptr) return;
    // Dividers between the columns of the first row and between the rows, where frames exist.
    const int32_t columns = set->columnCount < 1 ? 1 : set->columnCount;
    L_Line_Settings(window, kPaleGrey, 1, 12, 0, 0);
    for (int32_t c = 1; c < columns && c < set->frameCount; ++c) {
        const int16_t x = clampShort(framePos(*set->frames[c]).x - kFrameGap);
        L_Line(window, x, 0, x, height);
    }
    for (int32_t first = columns; first < set->frameCount; first += columns) {
        const int16_t y = clampShort(framePos(*set->frames[first]).y - kFrameGap);
        L_Line(window, 0, y, width, y);
    }
    // A sunken outline one pixel outside each frame: dark at the left and top, white at the
    // right and bottom.
    for (int32_t i = 0; i < set->frameCount; ++i) {
        const LSFramePos p = framePos(*set->frames[i]);
        const int16_t left = clampShort(p.x - 2), top = clampShort(p.y - 2);
        const int16_t right = clampShort(left + p.width + 3), bottom = clampShort(top + p.height + 3);
        L_Line_Settings(window, kDarkGrey, 1, 1, 0, 0);
        L_Line(window, left, bottom, left, top);
        L_Line(window, left, top, right, top);
        L_Line_Settings(window, kWhite, 1, 1, 0, 0);
        L_Line(window, right, bottom, right, top);
        L_Line(window, left, bottom, right, bottom);
    }
}
