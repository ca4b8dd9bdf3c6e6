/*
 * Builds the stage for viewer tests: a toolkit instance and a root bound to it are started before
 * each test and ended in the opposite order after it. Tests create viewers in real windows, drive
 * them with injected clicks and pumped messages, and read the result back as screen pixels or as
 * recorded callback texts. Work-area positions pass through one conversion to bottom-up screen
 * points, for reading and clicking alike. Test files live in a directory made on first use and
 * removed at the end.
 */
#include "viewer_fixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "api/instance.h"
#include "lpx/startup.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"
#include "pm/win.h"

namespace viewertest {

namespace {

// The callbacks are plain functions without a fixture argument, so they find the running test
// here. It must stay set until the root has been deleted in TearDown.
ViewerTest* gCurrent = nullptr;

void onNewPage(LCInstance*, int32_t userData, const char* url, const char* title) {
    gCurrent->calls.push_back("newPage " + std::to_string(userData) + " " + url + " " + title);
}

void onClick(LCInstance*, int32_t userData, const char* prefix, const char* rest) {
    gCurrent->calls.push_back("click " + std::to_string(userData) + " " + prefix + " " + rest);
}

void onLoadPage(LCInstance*, int32_t userData, int32_t percent, int32_t state) {
    gCurrent->calls.push_back("loadPage " + std::to_string(userData) + " " + std::to_string(percent) + " " +
                              std::to_string(state));
}

void onLoadError(LCInstance*, int32_t userData, const char* url) {
    gCurrent->calls.push_back("loadError " + std::to_string(userData) + " " + url);
}

// The screen position (bottom-up) of a work-area point of a toolkit window.
pm::POINTL toScreen(int16_t window, int x, int y) {
    LpxWindow* w = L_get_wind_ptr(window);
    pm::POINTL p{0, 0};
    if (w == nullptr) return p;
    pm::RECTL client{};
    pm::WinQueryWindowRect(w->client, &client);
    int height = client.yTop - client.yBottom;
    p.x = x + (w->workX - w->clientX);
    // Rows are flipped, since y counts from the top and the client rectangle from the bottom. In a
    // client 200 high whose work area starts 20 rows down, row 0 becomes 200 - 1 - 20 = 179.
    p.y = height - 1 - (y + w->workY - w->clientY);
    pm::WinMapWindowPoints(w->client, pm::HWND_DESKTOP, &p, 1);
    return p;
}

}  // namespace

void ViewerTest::SetUp() {
    gCurrent = this;
    // A client without a main window of its own: the full start-up.
    instance_ = L_Init_LPX_Dll(session_.hab(), &record_, nullptr);
    // A failed assertion ends SetUp early, yet gtest still runs TearDown, which therefore tests
    // root_ and instance_ before using them.
    ASSERT_GE(instance_, 0);
    ASSERT_EQ(L_initHTMLLpx(0, instance_, &record_, &root_), 0);
    ASSERT_NE(root_, nullptr);
}

void ViewerTest::TearDown() {
    // The root goes first, as its viewers hold windows of the instance that is ended below.
    if (root_) {
        EXPECT_EQ(L_exitHTML(0, root_), 0);
    }
    root_ = nullptr;
    // The toolkit forgets the instance, whose record is this fixture's and goes with it.
    if (instance_ >= 0) {
        L_Lpx_Exit();
        L_Exit_LPX_Dll(instance_);
    }
    instance_ = -1;
    gCurrent = nullptr;
    if (!dir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
}

LCInstance* ViewerTest::newViewer(int16_t x, int16_t y, int16_t w, int16_t h) {
    LCInstance* viewer = nullptr;
    // EXPECT is used because gtest's ASSERT works only in functions returning void; when creation
    // fails, the caller gets the null handle.
    EXPECT_EQ(L_newHTMLViewerLPXWin(root_, -1, x, y, w, h, &viewer), 0);
    pump();
    return viewer;
}

int16_t ViewerTest::drawingWindow(LCInstance* viewer) { return viewer->frameCell->window(); }

std::pair<int, int> ViewerTest::workSize(LCInstance* viewer) {
    int16_t x = 0, y = 0, w = 0, h = 0;
    L_Get_Wind_Pos(drawingWindow(viewer), 2, &x, &y, &w, &h);
    return {w, h};
}

int32_t ViewerTest::scrollY(LCInstance* viewer) {
    int32_t x = 0, y = 0;
    L_Get_Slider_Pos(drawingWindow(viewer), &x, &y);
    return y;
}

uint32_t ViewerTest::pixel(LCInstance* viewer, int x, int y) { return windowPixel(drawingWindow(viewer), x, y); }

uint32_t ViewerTest::windowPixel(int16_t window, int x, int y) {
    pm::POINTL p = toScreen(window, x, y);
    return pm::testing::ScreenPixel(p.x, p.y);
}

std::vector<uint32_t> ViewerTest::workPixels(LCInstance* viewer) {
    auto [w, h] = workSize(viewer);
    std::vector<uint32_t> all(static_cast<size_t>(w) * static_cast<size_t>(h));
    std::vector<pm::ULONG> row(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        pm::POINTL p = toScreen(drawingWindow(viewer), 0, y);
        pm::testing::ScreenRow(p.x, p.y, w, row.data());
        for (int x = 0; x < w; ++x) all[size_t(y) * size_t(w) + size_t(x)] = uint32_t(row[size_t(x)]);
    }
    return all;
}

bool ViewerTest::hasInk(LCInstance* viewer, int y, int h, uint32_t background) {
    int width = workSize(viewer).first;
    for (int row = y; row < y + h; ++row) {
        for (int x = 0; x < width; ++x) {
            if (pixel(viewer, x, row) != background) return true;
        }
    }
    return false;
}

pm::POINTL ViewerTest::screenPoint(LCInstance* viewer, int x, int y) { return toScreen(drawingWindow(viewer), x, y); }

void ViewerTest::click(LCInstance* viewer, int x, int y) { clickWindow(drawingWindow(viewer), x, y); }

void ViewerTest::clickWindow(int16_t window, int x, int y) {
    pm::POINTL p = toScreen(window, x, y);
    pm::testing::Click(1, p.x, p.y);
    pump();
    // A click is reported once the time for a second one has passed.
    pm::testing::AdvanceClock(2000);
    pump();
}

void ViewerTest::pump() { pm::testing::PumpUntilIdle(); }

std::string ViewerTest::dir() {
    if (dir_.empty()) {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Names of parameterized tests contain slashes, which would otherwise split the directory
        // name into levels.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        dir_ = (std::filesystem::temp_directory_path() / ("vdos-api-" + std::to_string(getpid()) + "-" + name))
                   .string();
        std::filesystem::create_directories(dir_);
    }
    return dir_;
}

std::string ViewerTest::writeFile(const std::string& name, const std::string& text) {
    std::string path = dir() + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned. Binary mode keeps the bytes of a BMP unchanged.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string ViewerTest::writeBmp(const std::string& name, int w, int h, uint32_t (*colour)(int x, int y)) {
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4
    // gives 16. The string starts out zeroed, so the padding and the header fields not set below
    // are 0.
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    const uint32_t size = 54 + uint32_t(rowBytes * h);
    std::string f(size, '\0');
    auto put = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) f[at + size_t(i)] = char(v >> (8 * i));
    };
    f[0] = 'B', f[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, uint32_t(w), 4);
    put(22, uint32_t(h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, uint32_t(rowBytes * h), 4);
    // Rows are stored bottom-up, pixels as blue, green, red.
    for (int y = 0; y < h; ++y) {
        // The top row is stored last: with h = 3, y = 0 goes to stored row 2.
        for (int x = 0; x < w; ++x) put(size_t(54 + (h - 1 - y) * rowBytes + x * 3), colour(x, y), 3);
    }
    return writeFile(name, f);
}

// The list in prefixes must stay valid as long as the viewer may use it, because only the pointer
// is stored.
void ViewerTest::record(LCInstance* viewer, int32_t userData, const char* prefixes) {
    L_setHTMLonNewPage(viewer, userData, onNewPage);
    L_setHTMLonLoadPage(viewer, userData, onLoadPage);
    L_setHTMLonLoadError(viewer, userData, onLoadError);
    L_setHTMLonClick(viewer, userData, onClick, prefixes);
}

}  // namespace viewertest
