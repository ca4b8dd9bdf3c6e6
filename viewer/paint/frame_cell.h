// LCFrameCell: one viewer window. It opens a toolkit window of its own inside the viewer's
// parent window, keeps itself in that window's user word and installs the viewer's paint,
// size, click and close handlers there. It holds the window's document (input, stream, styles,
// image list) and its layout.
#pragma once

#include <cstdint>
#include <memory>

#include "layout/document_view.h"
#include "layout/records.h"

class LCInstance;
class LCFrameSet;
struct LSViewerPlace;

// Scroll bar flags of a cell.
inline constexpr int32_t kScrollVertical = 1;
inline constexpr int32_t kScrollHorizontal = 2;

class LCFrameCell {
public:
    // Opens the drawing window at the place (0, 0 and the place's size inside its parent) and
    // builds the cell in it; null when the window cannot be opened or memory fails.
    static std::unique_ptr<LCFrameCell> open(LCInstance* instance, const LSViewerPlace& place, int32_t ownsWindow);
    // Takes the viewer's handlers off the drawing window and closes it.
    ~LCFrameCell();
    LCFrameCell(const LCFrameCell&) = delete;
    LCFrameCell& operator=(const LCFrameCell&) = delete;

    // The cell whose drawing window this is (its user word), or null.
    static LCFrameCell* ofWindow(int16_t window);

    int16_t window() const { return view.viewer.view.window; }
    LCViewer& viewer() { return view.viewer; }
    LCDocument& document() { return view.document; }
    LCUrl& url() { return view.url; }
    // Page facts the document set: title, base directory, the BASE element's TARGET.
    const char* title() const { return view.document.page.title; }
    char* baseDir() { return view.document.page.baseDir; }
    const char* secondName() const { return view.document.page.secondName; }

    // Queries the drawing window's work area into the view (x and y taken as 0).
    void readWorkArea();
    // Reads the slider positions into the view's scroll offsets.
    void readScrollPosition();
    // Lays the document out (full) or replays the lines of the update band; a frame set is
    // left to its own painting.
    void paintView(bool full);
    // Scrolls so that the named place is at the top of the window, or as far as the page
    // goes when the place lies too near its end; false when the page has no place of that
    // name (nothing changes then).
    bool scrollToAnchor(const char* name);
    // The cell that a link's TARGET names: _top and _blank the viewer's own cell, _self this
    // one, _parent the cell this frame's set divides (this one outside frame sets), any other
    // name the frame of that NAME (frames/frame_targets.cpp); null for an empty or unknown name.
    LCFrameCell* findTarget(const char* targetName);

    LCInstance* instance;
    LCDocumentView view;  // image list, document and layout of this window
    int16_t parentWindow;
    int32_t initialWidth, initialHeight;

    int32_t busy = 0;         // a page is being loaded, parsed, printed or painted
    int32_t needsLayout = 0;  // the next paint lays the document out again
    int32_t printing = 0;     // a print job of this cell is running
    int32_t painting = 0;           // the paint handler runs
    int32_t repaintAfterPaint = 0;  // a paint was asked for while the paint handler ran
    int32_t followUpPaints = 0;     // nested paints set off by paints just ended
    uint32_t layoutPasses = 0;      // full layout passes so far (a replay is none)
    std::unique_ptr<LCFrameSet> frameSet;  // the frame set dividing this cell
    int32_t isFrameSet = 0;                // 1 when the cell is divided into frames
    LCFrameSet* parentSet = nullptr;       // the frame set this cell is a frame of
    char currentUrl[kUrlSize] = {};  // resolved name of the page shown
    char frameName[kUrlSize] = {};   // NAME of a frame
    int32_t marginWidth = 6, marginHeight = 6;
    int32_t scrollBars = kScrollVertical | kScrollHorizontal;
    int32_t noResize = 0;
    // The fragment of the name shown last, scrolled to at the first repaint after the show.
    char pendingAnchor[kUrlSize] = {};
    int32_t handlerDepth = 0;                // handlers of the window running (frames/frame_lifetime.h)
    LCFrameCell* retiredFrom = nullptr;      // the cell whose frame set this frame was taken from

private:
    LCFrameCell(LCInstance* instance, int16_t window, const LSViewerPlace& place, int32_t ownsWindow);
    void setSliderSizes();
};
