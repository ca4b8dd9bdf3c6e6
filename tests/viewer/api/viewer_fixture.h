// A headless screen with a started toolkit instance and a viewer root bound to it: the base of
// the tests that drive viewers in real toolkit windows. Callbacks are recorded as text, pixels
// are read in a viewer's work-area coordinates and clicks are injected there.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VDOS2.h"
#include "lpx/messages.h"
#include "pm/testing.h"

namespace viewertest {

constexpr int kScreenW = 800, kScreenH = 600;

class ViewerTest : public ::testing::Test {
public:
    // What the recording callbacks saw: "newPage 7 <url> <title>", "click 7 <prefix> <rest>",
    // "loadPage 7 100 1", "loadError 7 <url>".
    std::vector<std::string> calls;

protected:
    void SetUp() override;
    void TearDown() override;

    // A viewer in a new window of its own (frame at x, y; top-left origin).
    LCInstance* newViewer(int16_t x = 20, int16_t y = 20, int16_t w = 420, int16_t h = 320);
    // The viewer's drawing window and its work-area size.
    static int16_t drawingWindow(LCInstance* viewer);
    static std::pair<int, int> workSize(LCInstance* viewer);
    // The viewer's vertical scroll position.
    static int32_t scrollY(LCInstance* viewer);

    // Screen pixel (0xRRGGBB) at a work-area position of the viewer's drawing window, or of
    // any toolkit window.
    static uint32_t pixel(LCInstance* viewer, int x, int y);
    static uint32_t windowPixel(int16_t window, int x, int y);
    // Every pixel of the viewer's work area, row by row (0xRRGGBB).
    static std::vector<uint32_t> workPixels(LCInstance* viewer);
    // Whether a work-area row band holds any pixel unlike `background`.
    static bool hasInk(LCInstance* viewer, int y, int h, uint32_t background);
    // The screen point (bottom-up, as pm's input takes it) of a work-area position.
    static pm::POINTL screenPoint(LCInstance* viewer, int x, int y);
    // A click of button 1 at a work-area position, with the click counting run to its end.
    static void click(LCInstance* viewer, int x, int y);
    static void clickWindow(int16_t window, int x, int y);
    // Dispatches what is queued.
    static void pump();

    // Writes a file below the test's own directory; its path.
    std::string writeFile(const std::string& name, const std::string& text);
    // Writes a 24-bit BMP file whose pixel (x, y) (top-left origin) has the colour
    // colour(x, y) (0xRRGGBB); its path.
    std::string writeBmp(const std::string& name, int w, int h, uint32_t (*colour)(int x, int y));
    std::string dir();

    // Installs recording callbacks with the user data on the viewer.
    void record(LCInstance* viewer, int32_t userData, const char* prefixes = nullptr);

    pm::testing::Session session_{kScreenW, kScreenH};
    lpx::MessageCapture messages_;
    LpxInstance record_{};
    int16_t instance_ = -1;
    LCRoot* root_ = nullptr;

private:
    std::string dir_;
};

// The colours the toolkit shows for colour numbers 0 (white), 1 (black), 8 (pale grey) and 9.
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kPaleGrey = 0xCCCCCC, kDarkGrey = 0x808080;

}  // namespace viewertest
