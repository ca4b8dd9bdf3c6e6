/*
 * Gives each layout test a fresh toolkit instance, window and document view, then lets the test
 * compare what the layout recorded with what reached the screen. HTML goes through the view's
 * parser and layout pass; afterwards the line cache yields snapshots and the pixel readers scan
 * the same window. Both sides use work-area coordinates with y growing downwards. Drawing
 * accumulates, so a test that shows something twice has to clear the window in between.
 */
#include "layout_harness.h"

#include <filesystem>
#include <unistd.h>

#include "layout/style_sheet.h"
#include "lpx/draw.h"
#include "lpx/windows.h"
#include "headless_window.h"

namespace layouttest {

void LayoutTest::SetUp() {
    instance_ = Li_init_lpx(&record_);
    ASSERT_GE(instance_, 0);
    record_.screenWidth = kScreenW;
    record_.screenHeight = kScreenH;
    record_.hab = session_.hab();
    window_ = openToolkitWindow(session_.hab(), instance_, kWinX, kWinY, kWinW, kWinH, kScreenH);
    ASSERT_GE(window_, 0);
    pm::testing::PumpUntilIdle();
    view = std::make_unique<LCDocumentView>(instance_, window_, kWinW, kWinH);
    clearWindow();
}

// Runs even when an assertion stopped SetUp halfway, hence the checks for -1. The view goes first
// because it was built on the window and instance closed after it.
void LayoutTest::TearDown() {
    view.reset();
    // The instance's record is this fixture's and goes with it: the toolkit must forget both.
    if (window_ >= 0) L_Close_Wind(window_);
    if (instance_ >= 0) L_Delete_Instance(instance_);
    window_ = instance_ = -1;
    if (!dir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
}

std::string LayoutTest::tempDir() {
    if (dir_.empty()) {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name) {
            // Parameterised tests have a slash in their name; left in, it would nest directories
            // and remove_all would delete only the innermost.
            if (c == '/') c = '_';
        }
        dir_ = (std::filesystem::temp_directory_path() / ("vdos-layout-" + std::to_string(getpid()) + "-" + name))
                   .string();
        std::filesystem::create_directories(dir_);
    }
    return dir_;
}

int32_t LayoutTest::show(const std::string& html, int32_t width) {
    view->viewer.view.workWidth = width;
    return view->show(html.data(), int32_t(html.size()));
}

int32_t LayoutTest::layOut(int32_t width) { return view->relayout(width); }

void LayoutTest::clearWindow() {
    L_Set_Writemode(window_, 1);
    L_Fill_Settings(window_, 0, 0, 0, 0);
    LpxRect all{0, 0, kWinW, kWinH};
    L_Rect(window_, &all);
}

const LSLineSnapshot& LayoutTest::line(int32_t i) const {
    // Kept, so that the references handed out stay valid for the test.
    restored_.emplace_back();
    // A failed restore marks the test as failed but does not stop it, so the caller still gets an
    // entry.
    EXPECT_TRUE(view->viewer.lines.restore(i, &restored_.back())) << "line " << i;
    return restored_.back();
}

std::vector<const LSLineSnapshot*> LayoutTest::textLines() const {
    std::vector<const LSLineSnapshot*> out;
    for (int32_t i = 0; i < lineCount(); ++i) {
        const LSLineSnapshot& s = line(i);
        // The pen of an empty line never moved right of its start.
        if (s.current.x > s.lineStart.x) out.push_back(&s);
    }
    return out;
}

// Screen rows count from the bottom: work-area row 0 is screen row 299, row 299 is screen row 0.
uint32_t LayoutTest::pixel(int x, int y) { return pm::testing::ScreenPixel(kWinX + x, kWinY + kWinH - 1 - y); }

Ink LayoutTest::ink(int x, int y, int w, int h, uint32_t background) {
    Ink b;
    for (int r = y; r < y + h; ++r) {
        for (int c = x; c < x + w; ++c) {
            if (pixel(c, r) == background) continue;
            b.x1 = std::min(b.x1, c);
            b.y1 = std::min(b.y1, r);
            b.x2 = std::max(b.x2, c);
            b.y2 = std::max(b.y2, r);
        }
    }
    return b;
}

// Ink in columns 3, 4 and 7 gives [3, 4] and [7, 7]; both ends are inclusive.
std::vector<std::pair<int, int>> LayoutTest::inkRuns(int y, int h, int x, int w) {
    std::vector<std::pair<int, int>> runs;
    bool in = false;
    for (int c = x; c < x + w; ++c) {
        bool any = false;
        for (int r = y; r < y + h && !any; ++r) any = pixel(c, r) != kWhite;
        if (any && !in) runs.push_back({c, c});
        if (any) runs.back().second = c;
        in = any;
    }
    return runs;
}

std::pair<int, int> LayoutTest::textSize(const char* text, const char* face, int size, int flags) {
    // These settings stay on the window after the call.
    L_Text_Settings(window_, face, 1, int16_t(size), 0, int16_t(flags), 0, 1);
    int16_t w = 0, h = 0;
    L_Get_Text_Size(window_, text, &w, &h);
    return {w, h};
}

void writeText(LCOutput& out, const std::string& text) {
    // Where char is signed, byte 0xE4 would otherwise be passed as -28 instead of 228.
    for (char c : text) out.putChar(uint8_t(c));
}

LSTextStyle defaultStyle() {
    LSTextStyle s;
    LCStyleSheet sheet;
    sheet.getStyle(STYLE_DEFAULT, &s);
    return s;
}

}  // namespace layouttest
