/*
 * Delays the freeing of cells until no handler needs them, with a count per cell and a list per
 * viewer. Each scope that has a cell raises its handlerDepth; retireFrame parks a cell in
 * retiredFrames, and a scope that brings its cell's count back to 0 sweeps that list. The
 * retiredFrom link makes a cell wait for the frames taken from it.
 */
#include "frames/frame_lifetime.h"

#include "api/instance.h"
#include "frames/frame_set.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"

namespace {

void detach(LCFrameCell& cell) {
    const int16_t window = cell.window();
    L_Set_Hdl_Redraw(window, nullptr);
    L_Set_Hdl_Click(window, nullptr);
    L_Set_Hdl_Sizer(window, nullptr);
    if (cell.frameSet == nullptr) return;
    for (int32_t i = 0; i < cell.frameSet->frameCount; ++i) detach(*cell.frameSet->frames[i]);
}

}  // namespace

bool frameInHandler(const LCFrameCell& cell) {
    if (cell.handlerDepth > 0) return true;
    if (cell.instance != nullptr) {
        // The cell must outlive the frames retired from it, so one still waiting makes it count as
        // busy.
        for (const std::unique_ptr<LCFrameCell>& retired : cell.instance->retiredFrames) {
            if (retired->retiredFrom == &cell) return true;
        }
    }
    if (cell.frameSet == nullptr) return false;
    for (int32_t i = 0; i < cell.frameSet->frameCount; ++i) {
        if (frameInHandler(*cell.frameSet->frames[i])) return true;
    }
    return false;
}

void retireFrame(std::unique_ptr<LCFrameCell> frame, LCFrameCell& from) {
    detach(*frame);
    L_Hide_Window(frame->window());
    // The set it belonged to is about to be destroyed, so walks up through parentSet must end at
    // this frame.
    frame->parentSet = nullptr;
    frame->retiredFrom = &from;
    LCInstance* instance = frame->instance;
    // Every cell belongs to a viewer; a frame without one could only be freed now.
    if (instance != nullptr) instance->retiredFrames.push_back(std::move(frame));
}

void releaseRetiredFrames(LCInstance& instance) {
    auto& retired = instance.retiredFrames;
    // With A before B in the list and B retired from A, the scan skips A, frees B, starts over and
    // can then free A.
    for (size_t i = 0; i < retired.size();) {
        if (frameInHandler(*retired[i])) {
            ++i;
            continue;
        }
        std::unique_ptr<LCFrameCell> done = std::move(retired[i]);
        retired.erase(retired.begin() + std::ptrdiff_t(i));
        done.reset();
        // Freeing it may have freed what held others back.
        i = 0;
    }
}

namespace {

// The running scopes, innermost first (handlers nest on the one thread).
LCHandlerScope* gInnermostScope = nullptr;

}  // namespace

LCHandlerScope::LCHandlerScope(LCFrameCell* cell) : cell_(cell), outer_(gInnermostScope) {
    gInnermostScope = this;
    if (cell_ != nullptr) ++cell_->handlerDepth;
}

void LCHandlerScope::forget(const LCFrameCell* cell) {
    for (LCHandlerScope* s = gInnermostScope; s != nullptr; s = s->outer_) {
        if (s->cell_ == cell) s->cell_ = nullptr;
    }
}

LCHandlerScope::~LCHandlerScope() {
    // Unlinked first, so a forget during the sweep below does not reach this ending scope.
    gInnermostScope = outer_;
    if (cell_ == nullptr) return;
    LCInstance* instance = cell_->instance;
    if (--cell_->handlerDepth == 0 && instance != nullptr && !instance->retiredFrames.empty()) {
        // May free the cell itself: nothing touches it after this.
        releaseRetiredFrames(*instance);
    }
}
