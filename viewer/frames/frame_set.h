// LCFrameSet: a viewer window divided into frames. The ROWS and COLS lengths make a grid in the
// owner's work area; every grid cell is a frame, a frame cell with a drawing window of its own
// inside the owner's window, which shows its own document (or is divided again).
#pragma once

#include <cstdint>
#include <memory>

#include "frames/frame_layout.h"
#include "parser/values.h"

class LCFrameCell;

// Frames of one frame set, frames of one viewer in all, and levels of frame sets inside one
// another. The toolkit has 149 windows for everything; a page that divides itself again and
// again must not take them all.
inline constexpr int32_t kFramesPerSet = 64;
inline constexpr int32_t kFramesPerViewer = 64;
inline constexpr int32_t kFrameSetLevels = 8;

class LCFrameSet {
public:
    explicit LCFrameSet(LCFrameCell& owner);
    // Destroys the frames (and their windows).
    ~LCFrameSet();
    LCFrameSet(const LCFrameSet&) = delete;
    LCFrameSet& operator=(const LCFrameSet&) = delete;

    // Computes the rectangles for the owner's work area (at most kFramesPerSet); their count.
    int32_t layout(LSFrameRect* rects) const;
    // Makes a frame with its drawing window at the rectangle; the frame takes the owner's base
    // directory. 0, or -1 when this set or the viewer has all its frames, or the window cannot
    // be opened.
    int32_t addFrame(const LSFrameRect& rect);
    // The frame at the cursor, which moves on; null when all were handed out.
    LCFrameCell* nextFrame();
    // Moves every frame to its rectangle for the owner's current work area and has it laid out
    // again; frame sets inside are laid out the same way.
    void relayoutFrames();
    // The first frame, depth first in order (a frame set inside is searched before its own
    // name is compared), whose NAME or else whose page's BASE TARGET is the name (any case).
    LCFrameCell* findFrame(const char* name);

    LCFrameCell& owner;
    LSLength rows[kMaxLengths] = {};
    LSLength columns[kMaxLengths] = {};
    int32_t rowCount = 0, columnCount = 0;
    int32_t cursor = 0;
    int32_t frameCount = 0;
    int32_t capacity = kFramesPerSet;
    std::unique_ptr<LCFrameCell> frames[kFramesPerSet];
    int32_t loading = 0;  // the frames are loading their documents
};

// Divides the cell into a new frame set (replacing none: the cell must not be one already);
// null when the cell lies kFrameSetLevels deep already or memory fails.
LCFrameSet* newFrameSet(LCFrameCell& cell);
// The cell is no longer divided: its frames go with their windows. A frame whose window is in
// the middle of a handler is hidden and taken off its window's handlers now and freed once
// the handler has returned.
void deleteFrames(LCFrameCell& cell);
// How many frame sets hold the cell (0 for a viewer's own cell).
int32_t frameLevel(const LCFrameCell& cell);
// The viewer's own cell, above every frame.
LCFrameCell& rootCell(LCFrameCell& cell);
// The frames below the cell, at every level.
int32_t framesBelow(const LCFrameCell& cell);
