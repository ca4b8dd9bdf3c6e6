/*
 * Keeps the tree of cells that a divided viewer forms. A divided cell owns its set through
 * frameSet, the set owns its frames, and each frame points back through parentSet; limits and
 * names are checked by walking these links. layout turns the set's rows and columns into
 * rectangles, and addFrame opens a window at one. deleteFrames takes the set apart, handing busy
 * frames to their viewer.
 */
#include "frames/frame_set.h"

#include <strings.h>

#include <cstring>
#include <new>

#include "api/instance.h"
#include "frames/frame_lifetime.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"

LCFrameSet::LCFrameSet(LCFrameCell& cell) : owner(cell) {
    for (int32_t i = 0; i < kMaxLengths; ++i) rows[i] = columns[i] = LSLength{0, WIDTH_PIXELS};
}

LCFrameSet::~LCFrameSet() = default;

int32_t LCFrameSet::layout(LSFrameRect* rects) const {
    const LSViewArea& area = owner.viewer().view;
    return layoutFrames(rows, rowCount, columns, columnCount, area.workWidth, area.workHeight, rects, capacity);
}

int32_t LCFrameSet::addFrame(const LSFrameRect& rect) {
    if (frameCount >= capacity) return -1;
    // Counts the whole viewer from its root: 60 frames, one of them divided into 4 more, make 64,
    // and the next is refused even if this set has room.
    if (framesBelow(rootCell(owner)) >= kFramesPerViewer) return -1;
    LSViewerPlace place;
    place.instance = owner.viewer().view.instance;
    place.parent = owner.window();
    place.x = clampShort(rect.x);
    place.y = clampShort(rect.y);
    place.width = clampShort(rect.width);
    place.height = clampShort(rect.height);
    std::unique_ptr<LCFrameCell> frame = LCFrameCell::open(owner.instance, place, 0);
    if (frame == nullptr) return -1;
    frame->parentSet = this;
    frame->document().parser.keepsUserColors = 1;
    std::memcpy(frame->baseDir(), owner.baseDir(), kUrlSize);
    // Counted only once stored, so the loops up to frameCount can use each slot without a null
    // check.
    frames[frameCount++] = std::move(frame);
    return 0;
}

LCFrameCell* LCFrameSet::nextFrame() {
    if (cursor >= frameCount) return nullptr;
    return frames[cursor++].get();
}

void LCFrameSet::relayoutFrames() {
    LSFrameRect rects[kFramesPerSet];
    const int32_t count = layout(rects);
    for (int32_t i = 0; i < frameCount && i < count; ++i) {
        LCFrameCell& frame = *frames[i];
        const LSFrameRect& r = rects[i];
        L_Set_Wind_Pos(frame.window(), 1, clampShort(r.x), clampShort(r.y), clampShort(r.width),
                       clampShort(r.height));
        // Read after the move and before the recursion, because an inner set divides the work area
        // of this frame.
        frame.readWorkArea();
        frame.needsLayout = 1;
        if (frame.frameSet) frame.frameSet->relayoutFrames();
    }
}

LCFrameCell* LCFrameSet::findFrame(const char* name) {
    if (name == nullptr || name[0] == 0) return nullptr;
    for (int32_t i = 0; i < frameCount; ++i) {
        LCFrameCell& frame = *frames[i];
        if (frame.frameSet) {
            if (LCFrameCell* inner = frame.frameSet->findFrame(name)) return inner;
        }
        if (strcasecmp(frame.frameName, name) == 0) return &frame;
        // Compared frame by frame, so an earlier frame's second name wins over a later frame's own
        // name.
        if (frame.secondName()[0] != 0 && strcasecmp(frame.secondName(), name) == 0) return &frame;
    }
    return nullptr;
}

LCFrameSet* newFrameSet(LCFrameCell& cell) {
    // The root is level 0, so cells at levels 0 to 7 can be divided and one at level 8 cannot.
    if (cell.frameSet != nullptr || frameLevel(cell) >= kFrameSetLevels) return nullptr;
    cell.frameSet.reset(new (std::nothrow) LCFrameSet(cell));
    if (cell.frameSet == nullptr) return nullptr;
    cell.isFrameSet = 1;
    return cell.frameSet.get();
}

void deleteFrames(LCFrameCell& cell) {
    if (cell.frameSet == nullptr) return;
    std::unique_ptr<LCFrameSet> set = std::move(cell.frameSet);
    cell.isFrameSet = 0;
    for (std::unique_ptr<LCFrameCell>& frame : set->frames) {
        // A frame with a busy frame inside is retired whole; moving it out leaves a null slot, so
        // the reset below spares it.
        if (frame != nullptr && frameInHandler(*frame)) retireFrame(std::move(frame), cell);
    }
    // The other frames close their windows here.
    set.reset();
}

int32_t frameLevel(const LCFrameCell& cell) {
    int32_t level = 0;
    for (const LCFrameCell* c = &cell; c->parentSet != nullptr; c = &c->parentSet->owner) ++level;
    return level;
}

LCFrameCell& rootCell(LCFrameCell& cell) {
    LCFrameCell* c = &cell;
    while (c->parentSet != nullptr) c = &c->parentSet->owner;
    return *c;
}

int32_t framesBelow(const LCFrameCell& cell) {
    if (cell.frameSet == nullptr) return 0;
    int32_t count = 0;
    // Two frames, one of them divided into three, give 2 + 3 = 5.
    for (int32_t i = 0; i < cell.frameSet->frameCount; ++i) count += 1 + framesBelow(*cell.frameSet->frames[i]);
    return count;
}
