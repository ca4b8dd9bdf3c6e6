// A headless screen with one toolkit window, and a document view that parses and lays out into
// it: the base of the layout tests. Also a writer for hand-made output streams.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "layout/document_view.h"
#include "lpx/instance.h"
#include "lpx/messages.h"
#include "pm/testing.h"

namespace layouttest {

constexpr int kScreenW = 800, kScreenH = 600;
// The window's bottom-left corner on the screen and its size.
constexpr int kWinX = 0, kWinY = 0, kWinW = 400, kWinH = 300;

// The colours the toolkit draws for colour numbers 0 (white), 1 (black), 9 (dark grey).
constexpr uint32_t kWhite = 0xFFFFFF;

// The ink (pixels unlike the background) of a part of the work area: columns x1 ... x2,
// rows y1 ... y2.
struct Ink {
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
    bool empty() const { return x2 < 0; }
};

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Parses and lays out the HTML at the window's width (or the one given); returns the
    // result of the layout pass.
    int32_t show(const std::string& html, int32_t width = kWinW);
    // Lays out the stream as it stands (written by hand into view->document.output).
    int32_t layOut(int32_t width = kWinW);
    // Clears the work area to white.
    void clearWindow();

    // The lines of the last pass, as the cache gives them back for a replay.
    int32_t lineCount() const { return view->viewer.lines.count(); }
    const LSLineSnapshot& line(int32_t i) const;
    // The lines that hold at least one word of text (not the empty ones of breaks).
    std::vector<const LSLineSnapshot*> textLines() const;

    // The screen pixel (0xRRGGBB) at work-area position (x, y).
    static uint32_t pixel(int x, int y);
    // Pixels in a part of the work area that are not `background`.
    static Ink ink(int x, int y, int w, int h, uint32_t background = kWhite);
    // The columns of a row band that hold ink, as runs [start, end].
    static std::vector<std::pair<int, int>> inkRuns(int y, int h, int x = 0, int w = kWinW);

    // The width and height the window's current font gives a text, in the document's
    // default style (style 0) or another.
    std::pair<int, int> textSize(const char* text, const char* face = "Tms Rmn", int size = 12, int flags = 0);

    std::string tempDir();

    pm::testing::Session session_{kScreenW, kScreenH};
    LpxInstance record_{};
    int16_t instance_ = -1;
    int16_t window_ = -1;
    std::unique_ptr<LCDocumentView> view;
    lpx::MessageCapture messages_;

private:
    std::string dir_;
    mutable std::deque<LSLineSnapshot> restored_;
};

// Text with the stream's own control bytes: "\n" line break, "\r" paragraph break, "\t" tab.
void writeText(LCOutput& out, const std::string& text);
// A style record like style 0 of the sheet with some fields changed.
LSTextStyle defaultStyle();

}  // namespace layouttest
