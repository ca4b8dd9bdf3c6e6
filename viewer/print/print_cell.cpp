#include "print/print_cell.h"

#include "frames/frame_set.h"
#include "paint/frame_cell.h"
#include "print/print_view.h"

namespace {

// Each frame with a page prints it as a job of its own, in order; a frame is busy (its paints
// wait) while it prints. 0, or -1 when no frame had a page to print.
int32_t printFrames(LCFrameSet& set) {
    int32_t result = -1;
    for (int32_t i = 0; i < set.frameCount; ++i) {
        LCFrameCell& frame = *set.frames[i];
        if (frame.frameSet == nullptr && frame.currentUrl[0] == 0) continue;
        if (frame.busy) continue;
        frame.busy = 1;
        if (printCell(frame) == 0) result = 0;
        frame.busy = 0;
    }
    return result;
}

}  // namespace

int32_t printCell(LCFrameCell& cell) {
    if (cell.frameSet) return printFrames(*cell.frameSet);
    cell.printing = 1;
    const char* title = cell.title();
    const int32_t result = printView(cell.viewer(), title ? title : "", cell.currentUrl);
    cell.printing = 0;
    return result;
}
