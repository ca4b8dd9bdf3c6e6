// The window vdrender and bench_pages show pages in: the page keeps the size asked for while
// scroll bars come and go, and each page is laid out once.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "page_window.h"
#include "paint/frame_cell.h"

namespace {

std::string page(const char* name) { return std::string(LPX_TEST_DATA) + "/snapshots/" + name; }

struct Shown {
    uint32_t passes;  // full layout passes the showing took
    vdrender::ScreenRect rect;
};

Shown showPage(vdrender::PageWindow& window, const std::string& file) {
    LCFrameCell* cell = LCFrameCell::ofWindow(window.drawingWindow());
    EXPECT_NE(cell, nullptr);
    if (!cell) return {};
    uint32_t before = cell->layoutPasses;
    std::string message;
    EXPECT_TRUE(window.show(file, file, &message)) << message;
    return {cell->layoutPasses - before, window.pageRect()};
}

TEST(PageWindow, EachPageIsLaidOutOnceWhileScrollBarsComeAndGo) {
    vdrender::PageWindow window;
    std::string message;
    ASSERT_TRUE(window.start(300, 130, true, &message)) << message;
    // long.htm needs a vertical scroll bar in a window this small, a line of text none.
    const std::string shortPage = testing::TempDir() + "page_window_short.htm";
    std::ofstream(shortPage) << "<P>Kurz";
    struct Case {
        const char* file;
        const char* why;
    } cases[] = {
        {"long.htm", "the bar appears"},
        {"long.htm", "the bar stays"},
        {nullptr, "the bar goes"},
        {"long.htm", "the bar appears again"},
    };
    for (const Case& c : cases) {
        Shown shown = showPage(window, c.file ? page(c.file) : shortPage);
        const char* name = c.file ? c.file : "a short page";
        EXPECT_EQ(shown.passes, 1u) << name << ": " << c.why;
        EXPECT_EQ(shown.rect.cx, 300) << name << ": " << c.why;
        EXPECT_EQ(shown.rect.cy, 130) << name << ": " << c.why;
    }
}

}  // namespace
