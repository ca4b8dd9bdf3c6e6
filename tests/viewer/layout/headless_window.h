// A toolkit window slot over a plain window of a headless pm screen, for the layout tests, the
// layout fuzz target and the layout benchmark (header only, so all three can include it).
#pragma once

#include <memory>

#include "graphics/draw_text.h"
#include "layout/document_view.h"
#include "lpx/draw.h"
#include "lpx/instance.h"
#include "lpx/messages.h"
#include "pm/testing.h"
#include "pm/win.h"

namespace layouttest {

inline pm::MRESULT plainWindowProc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2) {
    return pm::WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Opens a w x h window whose bottom-left corner lies at screen position (x, y) on a screen of
// screenHeight rows and gives it a window slot of the instance, its work area the whole
// window. The slot number, or -1.
inline int16_t openToolkitWindow(pm::HAB hab, int16_t instance, int x, int y, int w, int h, int screenHeight) {
    pm::WinRegisterClass(hab, "LayoutWindow", plainWindowProc, 0, 0);
    pm::HWND hwnd = pm::WinCreateWindow(pm::HWND_DESKTOP, "LayoutWindow", "", pm::WS_VISIBLE, x, y, w, h,
                                        pm::NULLHANDLE, pm::HWND_TOP, 0, nullptr, nullptr);
    if (hwnd == pm::NULLHANDLE) return -1;
    int16_t number = Li_new_window(instance);
    LpxWindow* window = L_get_wind_ptr(number);
    if (window == nullptr) return -1;
    window->frame = window->client = hwnd;
    window->slotKind = LPX_SLOT_WINDOW;
    window->clientX = window->workX = int16_t(x);
    window->clientY = window->workY = int16_t(screenHeight - y - h);
    window->clientW = window->workW = int16_t(w);
    window->clientH = window->workH = int16_t(h);
    return number;
}

// Draws on toolkit window `window` as a paint of the toolkit does: one presentation space for
// every drawing call while the scope lasts, instead of one per call, with the settings sent
// again to it first. For layout passes run outside a paint message (the fuzz target).
class PaintScope {
public:
    explicit PaintScope(int16_t window) {
        LpxWindow* w = L_get_wind_ptr(window);
        record_ = w ? Li_get_global_variables(w->instance) : nullptr;
        hps_ = record_ ? pm::WinGetPS(w->client) : pm::NULLHANDLE;
        if (!hps_) return;
        outerPs_ = record_->paintPs;
        outerWindow_ = record_->paintWindow;
        record_->paintPs = hps_;
        record_->paintWindow = window;
        Li_reset_settingsflags(window);
    }
    ~PaintScope() {
        if (!hps_) return;
        Lpx_Release_Font(hps_);
        record_->paintPs = outerPs_;
        record_->paintWindow = outerWindow_;
        pm::WinReleasePS(hps_);
    }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

private:
    LpxInstance* record_ = nullptr;
    pm::HPS hps_ = pm::NULLHANDLE;
    pm::HPS outerPs_ = pm::NULLHANDLE;
    int16_t outerWindow_ = 0;
};

// A headless screen with a toolkit instance whose messages are swallowed and one window at its
// bottom-left corner holding a document view: what the fuzz target and the benchmark run on.
struct HeadlessDocumentScreen {
    pm::testing::Session session;
    LpxInstance record{};
    int16_t window = -1;  // the toolkit window the view draws in
    std::unique_ptr<LCDocumentView> view;

    HeadlessDocumentScreen(int screenWidth, int screenHeight, int width, int height)
        : session(screenWidth, screenHeight) {
        int16_t instance = Li_init_lpx(&record);
        if (instance < 0) return;
        Lpx_Set_Message_Hook([](int16_t, LpxMessageKind, const char*, void*) -> int16_t { return 1; }, nullptr,
                             nullptr);
        record.hab = session.hab();
        window = openToolkitWindow(session.hab(), instance, 0, 0, width, height, screenHeight);
        if (window >= 0) view = std::make_unique<LCDocumentView>(instance, window, width, height);
    }
};

}  // namespace layouttest
