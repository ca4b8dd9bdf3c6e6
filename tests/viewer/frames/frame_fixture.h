// Viewers showing frame set pages in real toolkit windows on the headless screen: the frames
// of a cell, their window rectangles and a pixel of a frame's work area.
#pragma once

#include <string>

#include "api/instance.h"
#include "api/viewer_fixture.h"
#include "frames/frame_set.h"
#include "paint/frame_cell.h"

namespace frametest {

struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowRect&) const = default;
};

class FrameTest : public viewertest::ViewerTest {
protected:
    // The viewer's own cell.
    static LCFrameCell& root(LCInstance* viewer) { return *viewer->frameCell; }
    // Frame i of the cell's frame set (the cell must be divided).
    static LCFrameCell& frame(LCFrameCell& cell, int i) { return *cell.frameSet->frames[i]; }
    // The frame window's rectangle in its parent (mode 1 of the toolkit).
    static WindowRect rectOf(const LCFrameCell& cell);
    // A pixel of the cell's work area.
    static uint32_t pixelOf(const LCFrameCell& cell, int x, int y) { return windowPixel(cell.window(), x, y); }
    // The name of the file a frame shows, without its directory.
    static std::string shownName(const LCFrameCell& cell);
    // Clicks the middle of the first hot rectangle of the cell's link to `href`; false when
    // the page has no such link.
    static bool clickLink(LCFrameCell& cell, const std::string& href);
    // Whether some pixel of the cell's work area differs from the background.
    static bool inked(const LCFrameCell& cell, uint32_t background);
};

}  // namespace frametest
