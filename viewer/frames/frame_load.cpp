#include "frames/frame_load.h"

#include <cstring>

#include "api/show.h"
#include "frames/frame_set.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"

namespace {

// Whether the page `name` is shown in a cell that holds the frame (directly or further up):
// loading it again would divide the frame again and again.
bool showsAncestor(const LCFrameCell& frame, const char* name) {
    for (const LCFrameSet* set = frame.parentSet; set != nullptr; set = set->owner.parentSet) {
        if (std::strcmp(set->owner.currentUrl, name) == 0) return true;
    }
    return false;
}

void loadFrame(LCFrameCell& frame) {
    if (frame.frameSet != nullptr) {
        loadFrames(*frame.frameSet);
        return;
    }
    if (frame.currentUrl[0] == 0) return;
    char source[kUrlSize];
    std::memcpy(source, frame.currentUrl, kUrlSize);
    char resolved[kUrlSize];
    if (LCUrl::resolve(resolved, frame.baseDir(), source) != 0) return;
    if (char* hash = std::strchr(resolved, '#')) *hash = 0;
    // What the frame shows is its page's name from now on; an empty frame has none.
    frame.currentUrl[0] = 0;
    if (showsAncestor(frame, resolved)) return;
    showFile(frame, source, nullptr);
}

}  // namespace

void loadFrames(LCFrameSet& set) {
    set.loading = 1;
    for (int32_t i = 0; i < set.frameCount; ++i) loadFrame(*set.frames[i]);
    set.loading = 0;
}

void refreshFrames(LCFrameSet& set) {
    for (int32_t i = 0; i < set.frameCount; ++i) refreshCell(*set.frames[i]);
}

void refreshCell(LCFrameCell& cell) {
    cell.needsLayout = 1;
    L_Full_Redraw(cell.window());
    if (cell.frameSet) refreshFrames(*cell.frameSet);
}
