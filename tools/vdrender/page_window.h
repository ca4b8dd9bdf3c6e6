// One viewer in a toolkit window of its own on a headless screen: brought up, shown a file,
// fitted so that the page gets the width and height asked for, and taken down again.
#pragma once

#include <cstdint>
#include <string>

#include "VDOS2.h"
#include "lpx/instance.h"
#include "pm/types.h"

namespace vdrender {

// A rectangle of the pm screen, bottom-up coordinates.
struct ScreenRect {
    pm::LONG x = 0, y = 0, cx = 0, cy = 0;
};

class PageWindow {
public:
    PageWindow() = default;
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;
    // Takes everything down in the reverse order of start().
    ~PageWindow();

    // Starts the window system, the toolkit and a viewer whose page is width x height (before
    // scroll bars), its borders already fitted.
    bool start(int width, int height, bool images, std::string* message);
    // Shows the file and lets the viewer paint; the viewer's window is kept sized so its page
    // (the area inside any scroll bars and borders) is as large as asked for, also while scroll
    // bars come and go. Messages call the file `label`.
    bool show(const std::string& name, const std::string& label, std::string* message);
    // Whether the file shown was longer than the viewer reads, so that only its beginning is
    // shown.
    bool shownInPart() const { return shownInPart_; }

    // Where the page is on the screen.
    ScreenRect pageRect() const { return page_; }
    // The viewer that shows the page, and its drawing window.
    LCInstance* viewer() const { return viewer_; }
    int16_t drawingWindow() const { return drawing_; }
    // Height of the whole document in pixels (the viewer's vertical scroll extent), at least
    // the page height.
    int32_t documentHeight() const;
    // Scrolls the document so that its row `top` is the first row of the page, as far as the
    // viewer lets it, and repaints; the row that is first afterwards.
    int32_t scrollTo(int32_t top);

private:
    // The viewer's drawing window: the toolkit window inside ours.
    int16_t findDrawingWindow() const;
    // Finds the page on the screen; false when it is not there whole.
    bool measurePage();
    // Grows or shrinks the windows by what borders and scroll bars take from the viewer's work
    // area now; false when the work area already has the size asked for.
    bool fit();
    // The drawing window's size handler: fits the windows, then passes the change to the
    // viewer's own handler.
    static void onSize(int16_t window, int16_t* width, int16_t* height);
    // Paints what is waiting and measures the page, with a message on failure.
    bool settle(const std::string& label, std::string* message);

    int width_ = 0, height_ = 0;
    pm::HAB hab_ = 0;
    pm::HMQ hmq_ = 0;
    LpxInstance record_{};
    int16_t instance_ = -1;
    LCRoot* root_ = nullptr;
    LCInstance* viewer_ = nullptr;
    int16_t parent_ = -1;   // our window, which holds the viewer
    int16_t drawing_ = -1;  // the viewer's own window
    ScreenRect page_;
    bool shownInPart_ = false;
    LpxSizerHandler viewerSizer_ = nullptr;  // the viewer's size handler, called after ours
    bool fitting_ = false;                   // a fit is under way: its own size changes pass through
};

}  // namespace vdrender
