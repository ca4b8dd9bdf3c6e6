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
