#include "api/instance.h"

#include <new>

#include "paint/frame_cell.h"

LCInstance::LCInstance(LCRoot* root, const LSViewerPlace& where, int32_t owns)
    : rootPointer(root), place(where), ownsWindow(owns) {}

LCInstance::~LCInstance() {
    // The viewer's cell first: frames it retires on the way still find the list.
    frameCell.reset();
    retiredFrames.clear();
}

std::unique_ptr<LCInstance> LCInstance::create(LCRoot* root, const LSViewerPlace& place, int32_t ownsWindow) {
    std::unique_ptr<LCInstance> viewer(new (std::nothrow) LCInstance(root, place, ownsWindow));
    if (viewer == nullptr) return nullptr;
    viewer->frameCell = LCFrameCell::open(viewer.get(), place, ownsWindow);
    if (viewer->frameCell == nullptr) return nullptr;
    return viewer;
}
