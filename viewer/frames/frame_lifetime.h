// Frames whose window is busy in a handler when their frame set goes. A click in a frame can
// show a page in a cell above it (TARGET _top, _parent, _blank or an ancestor's name); that
// page's parse deletes the frame set, and with it the frame whose click handler is still
// running. Such a frame is hidden and taken off its window's handlers at once, kept by its
// viewer, and freed when no handler of it (or of a frame inside it) runs any more.
#pragma once

#include <memory>

class LCFrameCell;
class LCInstance;

// Whether a handler of the cell's window, or of a frame inside it, is running, or a frame
// retired from it still waits to be freed.
bool frameInHandler(const LCFrameCell& cell);
// Hides the frame, takes its and its inner frames' paint, click and size handlers off and
// hands it to its viewer until releaseRetiredFrames frees it.
void retireFrame(std::unique_ptr<LCFrameCell> frame, LCFrameCell& from);
// Frees the retired frames of the viewer that no running handler needs any more.
void releaseRetiredFrames(LCInstance& instance);

// Marks a handler of the cell's window as running for its lifetime (the cell may be null); the
// last one to end frees what was retired meanwhile. A cell deleted while its handler runs (a
// client deleting the viewer from a callback) is forgotten by the scope, which then does
// nothing.
class LCHandlerScope {
public:
    explicit LCHandlerScope(LCFrameCell* cell);
    ~LCHandlerScope();
    LCHandlerScope(const LCHandlerScope&) = delete;
    LCHandlerScope& operator=(const LCHandlerScope&) = delete;

    // Called by a cell that goes: no running scope may touch it afterwards.
    static void forget(const LCFrameCell* cell);

private:
    LCFrameCell* cell_;
    LCHandlerScope* outer_;  // the scope that was innermost before this one
};
