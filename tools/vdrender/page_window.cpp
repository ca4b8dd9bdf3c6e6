#include "page_window.h"

#include <algorithm>
#include <cstdlib>

#include "LPXDLL.h"
#include "lpx/startup.h"
#include "lpx/windows.h"
#include "pm/testing.h"
#include "pm/win.h"

namespace vdrender {

namespace {

// Room on the screen beside the page for the frames and scroll bars around it.
constexpr int kScreenMargin = 64;

// Paints everything that is waiting; false when the viewer never comes to rest.
bool paintAll() { return pm::testing::PumpUntilIdle(1000000) >= 0; }

// The page windows by their drawing windows, for the size handler, which is told only the
// window's number.
PageWindow* pagesByWindow[LPX_WINDOW_SLOTS] = {};

}  // namespace

void PageWindow::onSize(int16_t window, int16_t* width, int16_t* height) {
    PageWindow* page = window >= 0 && window < LPX_WINDOW_SLOTS ? pagesByWindow[window] : nullptr;
    if (!page) return;
    // A scroll bar that comes or goes takes room from the page or gives it back: the windows
    // grow or shrink by it at once, before the viewer hears of the change, so the viewer finds
    // the page as wide as it was laid out for and lays nothing out again.
    if (!page->fitting_) {
        page->fitting_ = true;
        page->fit();
        page->fitting_ = false;
    }
    if (page->viewerSizer_) page->viewerSizer_(window, width, height);
}

PageWindow::~PageWindow() {
    if (drawing_ >= 0 && pagesByWindow[drawing_] == this) pagesByWindow[drawing_] = nullptr;
    if (viewer_) L_delHTMLViewer(root_, &viewer_);
    if (parent_ >= 0) L_Close_Wind(parent_);
    if (root_) L_exitHTML(0, root_);
    if (instance_ >= 0) {
        L_Lpx_Exit();
        L_Exit_LPX_Dll(instance_);
    }
    if (hmq_) pm::WinDestroyMsgQueue(hmq_);
    if (hab_) pm::WinTerminate(hab_);
}

bool PageWindow::start(int width, int height, bool images, std::string* message) {
    width_ = width;
    height_ = height;
    // Always the headless screen, sized for the page, and nothing of a caller's input script or
    // end-of-program screenshot: the picture is ours to write.
    std::string screen = std::to_string(width + kScreenMargin) + "x" + std::to_string(height + kScreenMargin);
    setenv("PM_DISPLAY", "headless", 1);
    setenv("PM_SCREEN", screen.c_str(), 1);
    unsetenv("PM_SCREENSHOT");
    unsetenv("PM_INPUT");
    hab_ = pm::WinInitialize(0);
    if (hab_) hmq_ = pm::WinCreateMsgQueue(hab_, 0);
    if (!hab_ || !hmq_) {
        *message = "the window system cannot be started";
        return false;
    }
    // The toolkit instance and its record are ours; the root only uses them.
    instance_ = L_Init_LPX_Dll(hab_, &record_, nullptr);
    if (instance_ < 0) {
        *message = "the toolkit cannot be started";
        return false;
    }
    if (L_initHTMLLpx(0, instance_, &record_, &root_) != 0 || !root_) {
        root_ = nullptr;
        *message = "the viewer cannot be started";
        return false;
    }
    parent_ = L_Open_Wind(0, 0, int16_t(width), int16_t(height), 0, 0, nullptr, nullptr, nullptr);
    if (parent_ < 0) {
        *message = "the window for the viewer cannot be opened";
        return false;
    }
    if (L_newHTMLViewerLPXWin(root_, parent_, 0, 0, int16_t(width), int16_t(height), &viewer_) != 0 || !viewer_) {
        viewer_ = nullptr;
        *message = "the viewer cannot be created";
        return false;
    }
    if (!images) L_setHTMLShowImage(viewer_, 0);
    // The borders are there before any page: fitted now, a page without scroll bars is laid out
    // once, at the size asked for.
    if (!paintAll() || !measurePage()) {
        *message = "the viewer's window is not where it can be read";
        return false;
    }
    fit();
    // From now on the page keeps its size whatever scroll bars a page needs.
    LpxWindow* drawing = L_get_wind_ptr(drawing_);
    viewerSizer_ = drawing->sizer;
    pagesByWindow[drawing_] = this;
    L_Set_Hdl_Sizer(drawing_, onSize);
    return true;
}

bool PageWindow::fit() {
    // Scroll bars and borders of the viewer's window take room from the page: grow both windows
    // by what they take, so the page is laid out at the size asked for.
    const LpxWindow* w = L_get_wind_ptr(drawing_);
    if (!w) return false;
    int dx = width_ - int(w->workW), dy = height_ - int(w->workH);
    if (dx == 0 && dy == 0) return false;
    // Both are placed by their top-left corners; the viewer's is read before its parent grows,
    // which moves it down in top-left terms.
    int16_t px = 0, py = 0, pw = 0, ph = 0, vx = 0, vy = 0, vw = 0, vh = 0;
    L_Get_Wind_Pos(parent_, 0, &px, &py, &pw, &ph);
    L_Get_Wind_Pos(drawing_, 0, &vx, &vy, &vw, &vh);
    L_Window_Size(parent_, px, py, int16_t(pw + dx), int16_t(ph + dy));
    L_posHTMLWindow(viewer_, vx, vy, int16_t(vw + dx), int16_t(vh + dy));
    return true;
}

bool PageWindow::show(const std::string& name, const std::string& label, std::string* message) {
    int32_t shown = L_showHTMLFile(viewer_, name.c_str());
    if (shown < 0) {
        *message = "the viewer cannot show '" + label + "'";
        return false;
    }
    shownInPart_ = shown == 1;
    return settle(label, message);
}

bool PageWindow::settle(const std::string& label, std::string* message) {
    if (!paintAll()) {
        *message = "the viewer does not finish painting '" + label + "'";
        return false;
    }
    if (!measurePage()) {
        *message = "the page of '" + label + "' is not where it can be read";
        return false;
    }
    return true;
}

int16_t PageWindow::findDrawingWindow() const {
    LpxWindow* parent = L_get_wind_ptr(parent_);
    if (!parent) return -1;
    for (int16_t n = 1; n < LPX_WINDOW_SLOTS; ++n) {
        LpxWindow* w = L_get_wind_ptr(n);
        if (n != parent_ && w && w->frame && pm::WinQueryWindow(w->frame, pm::QW_PARENT) == parent->client)
            return n;
    }
    return -1;
}

bool PageWindow::measurePage() {
    drawing_ = findDrawingWindow();
    LpxWindow* w = drawing_ >= 0 ? L_get_wind_ptr(drawing_) : nullptr;
    if (!w || !w->client) return false;
    // The page is the work area: in top-left coordinates of the client, which pm counts
    // bottom-up.
    pm::RECTL client{};
    if (!pm::WinQueryWindowRect(w->client, &client)) return false;
    pm::POINTL bottomLeft{w->workX - w->clientX, client.yTop - (w->workY - w->clientY) - w->workH};
    if (!pm::WinMapWindowPoints(w->client, pm::HWND_DESKTOP, &bottomLeft, 1)) return false;
    page_ = ScreenRect{bottomLeft.x, bottomLeft.y, w->workW, w->workH};
    // Pixels off the screen cannot be read: the page must lie on it whole.
    pm::LONG screenW = pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CXSCREEN);
    pm::LONG screenH = pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CYSCREEN);
    return page_.cx > 0 && page_.cy > 0 && page_.x >= 0 && page_.y >= 0 && page_.x + page_.cx <= screenW &&
           page_.y + page_.cy <= screenH;
}

int32_t PageWindow::documentHeight() const {
    int32_t extentW = 0, extentH = 0;
    L_Get_Slider_Size(drawing_, &extentW, &extentH);
    return std::max<int32_t>(extentH, int32_t(page_.cy));
}

int32_t PageWindow::scrollTo(int32_t top) {
    int32_t x = 0, y = 0;
    L_Get_Slider_Pos(drawing_, &x, &y);
    if (top != y) {
        Li_scroll_vertical(drawing_, top - y);
        paintAll();
        L_Get_Slider_Pos(drawing_, &x, &y);
    }
    return y;
}

}  // namespace vdrender
