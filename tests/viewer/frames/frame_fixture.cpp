/*
 * Turns links, windows and pixels of a frame cell into values a test can compare, and turns a
 * link's href into a mouse click at window coordinates.
 */
#include "frame_fixture.h"

#include "lpx/windows.h"

namespace frametest {

WindowRect FrameTest::rectOf(const LCFrameCell& cell) {
    int16_t x = 0, y = 0, w = 0, h = 0;
    L_Get_Wind_Pos(cell.window(), 1, &x, &y, &w, &h);
    return {x, y, w, h};
}

std::string FrameTest::shownName(const LCFrameCell& cell) {
    std::string url = cell.currentUrl;
    size_t slash = url.find_last_of('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

bool FrameTest::clickLink(LCFrameCell& cell, const std::string& href) {
    const auto& anchors = cell.viewer().anchors();
    for (int32_t i = 0; i < anchors.count(); ++i) {
        const LSHotArea* a = anchors.get(i);
        // An anchor without a rectangle is passed over, so rects[0] exists below and a later
        // anchor with the same href can still be clicked.
        if (a->anchor->nameOnly || href != a->anchor->href || a->rectCount < 1) continue;
        const LSHotRect& r = a->rects[0];
        int32_t sx = 0, sy = 0;
        L_Get_Slider_Pos(cell.window(), &sx, &sy);
        // Hot rectangles count from the top of the page, so the slider position is taken off to
        // hit the link in a scrolled frame.
        clickWindow(cell.window(), (r.left + r.right) / 2 - sx, (r.top + r.bottom) / 2 - sy);
        return true;
    }
    return false;
}

bool FrameTest::inked(const LCFrameCell& cell, uint32_t background) {
    int16_t x = 0, y = 0, w = 0, h = 0;
    L_Get_Wind_Pos(cell.window(), 2, &x, &y, &w, &h);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            if (pixelOf(cell, col, row) != background) return true;
        }
    }
    return false;
}

}  // namespace frametest
