// LCInstance: one viewer of a root. It holds the viewer's frame cell (window, document and
// layout), where it sits, its callbacks and the state a show operation hands to the first
// repaint.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "VDOS2.h"
#include "layout/records.h"

class LCFrameCell;

// Where a viewer lives: the parent window and the part of its work area the viewer's own
// drawing window covers (x and y are always 0, the size is the parent's work area).
struct LSViewerPlace {
    int16_t instance = 0;  // toolkit instance
    int16_t parent = 0;    // toolkit window the drawing window is opened in
    int16_t x = 0, y = 0, width = 0, height = 0;
};

// Length of the click prefix list that is examined at most.
inline constexpr int32_t kClickPrefixBytes = 128;

class LCInstance {
public:
    // A viewer of `root` in the place given; ownsWindow when the library opened the parent.
    // Its frame cell is made by create(); a viewer without one is not usable.
    LCInstance(LCRoot* root, const LSViewerPlace& place, int32_t ownsWindow);
    ~LCInstance();
    LCInstance(const LCInstance&) = delete;
    LCInstance& operator=(const LCInstance&) = delete;

    // A new viewer with its drawing window open; null when the window cannot be opened or
    // memory fails.
    static std::unique_ptr<LCInstance> create(LCRoot* root, const LSViewerPlace& place, int32_t ownsWindow);

    LCRoot* rootPointer;
    LSViewerPlace place;
    std::unique_ptr<LCFrameCell> frameCell;  // the viewer window, its document and layout
    int32_t showImages = 1;
    int32_t ownsWindow;

    LFHTMLNewPage onNewPage = nullptr;
    LFHTMLSubmit onSubmit = nullptr;
    LFHTMLClick onClick = nullptr;
    LFHTMLLink onLink = nullptr;
    LFHTMLLoadPage onLoadPage = nullptr;
    LFHTMLLoadFTP onLoadFTP = nullptr;
    LFHTMLLoadError onLoadError = nullptr;
    const char* clickPrefixes = nullptr;  // the client's list (it stays the client's)
    int32_t userData = 0;                 // handed back to every callback

    // Frames taken out of a frame set while a handler of theirs ran; freed once it has ended
    // (frames/frame_lifetime.h).
    std::vector<std::unique_ptr<LCFrameCell>> retiredFrames;
};
