#include "paint/window_handlers.h"

#include <algorithm>

#include "api/instance.h"
#include "frames/frame_lifetime.h"
#include "frames/frame_set.h"
#include "lpx/draw.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"
#include "paint/hit_test.h"
#include "paint/links.h"

namespace {

// Paints one paint may set off in a row before the window is left as it is.
constexpr int32_t kMaxFollowUpPaints = 4;

// Clears the whole work area with the page's background colour.
void clearWorkArea(LCFrameCell& cell) {
    const LSViewArea& view = cell.viewer().view;
    int16_t window = cell.window();
    L_Set_Writemode(window, 1);
    L_Fill_Settings(window, clampShort(cell.document().view.background), 0, 0, 0);
    LpxRect all{0, 0, clampShort(view.workWidth), clampShort(view.workHeight)};
    L_Rect(window, &all);
}

bool backgroundTiled(const LCFrameCell& cell) {
    const LSViewColors& colors = cell.view.document.view;
    return colors.backgroundShown && colors.backgroundPresent && colors.backgroundBitmap;
}

// The first repaint after a show scrolls to the fragment of the name shown, once.
void scrollToPendingAnchor(LCFrameCell& cell) {
    if (cell.pendingAnchor[0] == 0) return;
    char name[kUrlSize];
    std::copy(cell.pendingAnchor, cell.pendingAnchor + kUrlSize, name);
    // Cleared before the refresh, whose paint must not scroll again.
    cell.pendingAnchor[0] = 0;
    if (cell.scrollToAnchor(name)) L_Full_Redraw(cell.window());
}

}  // namespace

void framePaintHandler(int16_t window, LpxRect* area, int32_t, int32_t) {
    LCFrameCell* cell = LCFrameCell::ofWindow(window);
    if (cell == nullptr) return;
    LCHandlerScope scope(cell);
    if (cell->busy) {
        // A paint asked for by this cell's own paint (the new slider range scrolls back, the
        // scroll bar appears and the width shrinks) is not lost: the window is painted again
        // once the running paint is over. Paints during a load are dropped; its refresh
        // repaints.
        if (cell->painting) cell->repaintAfterPaint = 1;
        return;
    }
    cell->busy = 1;
    cell->painting = 1;
    cell->repaintAfterPaint = 0;
    cell->readWorkArea();
    LSViewArea& view = cell->viewer().view;
    if (area != nullptr) {
        view.updateX = area->x1;
        view.updateY = area->y1;
        view.updateWidth = area->x2 - area->x1;
        view.updateHeight = area->y2 - area->y1;
    } else {
        view.updateAll();
    }
    if (!backgroundTiled(*cell)) clearWorkArea(*cell);
    // Taken before the pass: a relayout asked for during it stays asked for.
    const bool full = cell->needsLayout != 0;
    cell->needsLayout = 0;
    cell->paintView(full);
    cell->busy = 0;
    cell->painting = 0;
    if (cell->repaintAfterPaint || cell->needsLayout) {
        cell->repaintAfterPaint = 0;
        // Each follow-up is a replay or a pass at a settled width; the count only guards
        // against a page whose scroll bar would come and go with every pass.
        if (cell->followUpPaints < kMaxFollowUpPaints) {
            ++cell->followUpPaints;
            L_Full_Redraw(window);
            --cell->followUpPaints;
        }
    }
    scrollToPendingAnchor(*cell);
}

void frameSizeHandler(int16_t window, int16_t*, int16_t*) {
    LCFrameCell* cell = LCFrameCell::ofWindow(window);
    if (cell == nullptr) return;
    LCHandlerScope scope(cell);
    const LSViewArea& view = cell->viewer().view;
    int32_t oldWidth = view.workWidth, oldHeight = view.workHeight;
    cell->readWorkArea();
    cell->readScrollPosition();
    bool widthChanged = view.workWidth != oldWidth;
    bool heightChanged = view.workHeight != oldHeight;
    if (!widthChanged && !heightChanged) return;
    // Lines depend on the width only; the frames of a frame set also on the height.
    if (widthChanged || (cell->isFrameSet && heightChanged)) cell->needsLayout = 1;
    if (cell->frameSet) cell->frameSet->relayoutFrames();
    L_Full_Redraw(window);
}

void frameClickHandler(int16_t window, int16_t x, int16_t y, int16_t, int16_t) {
    LCFrameCell* cell = LCFrameCell::ofWindow(window);
    // Until the new page is laid out, the anchors of the last pass belong to a page that is
    // gone; a divided cell lays out no page of its own at all.
    if (cell == nullptr || cell->busy || cell->needsLayout || cell->isFrameSet) return;
    // The link may show a page above this frame, whose parse deletes the frame: it is then
    // retired and freed when this scope ends.
    LCHandlerScope scope(cell);
    cell->readScrollPosition();
    const LSViewArea& view = cell->viewer().view;
    char href[kUrlSize], target[kUrlSize];
    if (hitTest(cell->viewer(), x + view.scrollX, y + view.scrollY, href, target) != 0) return;
    followLink(*cell, href, target);
}

void frameControlsHandler(int16_t window, int16_t id) {
    LCFrameCell* cell = LCFrameCell::ofWindow(window);
    // While a page is parsed its forms are being rebuilt.
    if (cell == nullptr || cell->busy) return;
    cell->view.forms.activate(id);
}

int16_t frameCloseHandler(int16_t) { return 1; }
