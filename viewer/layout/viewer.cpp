#include "layout/viewer.h"

#include <algorithm>

#include "layout/output.h"
#include "layout/style_sheet.h"

LCViewer::LCViewer(LCOutput& output, const LCStyleSheet& styles, const LSViewColors& colors)
    : output_(output), styles_(styles), colors_(colors) {}

// Ends a pass on every way out of it: the fonts and widths of the pass are given back.
struct LCViewer::PassEnd {
    LCViewer& viewer;
    ~PassEnd() { viewer.endPass(); }
};

void LCViewer::endPass() {
    forgetFontHeights();
    fonts_.release();
}

int32_t LCViewer::layoutDocument() {
    forgetFontHeights();
    const PassEnd end{*this};
    output_.setReadPosition(0);
    if (hooks.resetControls) hooks.resetControls(hooks.controlsOwner);
    anchors_.reset();
    openAnchor_ = -1;
    lines.reset();
    blockCount_ = 0;
    measuring = 0;
    repainting = 0;
    blockStore = nullptr;

    LSLineSnapshot& s = context.line;
    s = LSLineSnapshot{};
    view.documentHeight = 0;
    view.tilingY = 0;
    // The text area: 10 pixels in from the left, 20 more kept free on the right for the
    // scroll bar; on printed pages the page layout's.
    LSMarginBlock* area = paged() ? addBlock(kMarginText, pages.textX, pages.textY, pages.textWidth, view.workHeight)
                                  : addBlock(kMarginText, 10, 10, view.workWidth - 2 * 10 - 20, view.workHeight);
    if (area == nullptr) return -1;

    LSLinePos start;
    start.x = area->x;
    start.y = 0;
    styles_.getStyle(STYLE_DEFAULT, &start.style);
    s.lineStart = s.current = s.saved = start;
    s.paragraph = 1;
    chooseFont(start.style);
    if (paged()) s.lineStart.y = s.current.y = s.saved.y = pages.header(pages.owner, *this);

    while (!s.ended) {
        if (fetchLine() != 0) return -1;
        if (lines.store(s) != 0) return -1;
        if (drawLine() != 0) return -1;
        if (paged() && !s.ended && s.current.y > pages.lastLineY) nextPage();
    }
    view.documentHeight = s.current.y + s.current.lineHeight;
    if (paged()) pages.footer(pages.owner, *this, true);
    return 0;
}

void LCViewer::nextPage() {
    pages.footer(pages.owner, *this, true);
    LSLineSnapshot& s = context.line;
    s.lineStart.y = s.current.y = s.saved.y = pages.header(pages.owner, *this);
    view.documentHeight = 0;
}

int32_t LCViewer::repaintFromCache() {
    forgetFontHeights();
    const PassEnd end{*this};
    if (backgroundTiled()) {
        view.tilingY = 0;
        tileBackground();
    }
    repainting = 1;
    lines.replaying = true;
    context.line.ended = 0;
    // Each line's margin blocks are the first ones of the pass's list, which stays whole.
    const int32_t margins = context.line.marginCount;
    for (int32_t i = 0;; ++i) {
        const LSLineBand* band = lines.band(i);
        if (band == nullptr) break;
        if (isVisible(band->savedY - view.scrollY, band->savedLineHeight)) {
            lines.restore(i, &context.line);
            drawLine();
        }
        // The line that reached the end is drawn too; nothing after it belongs to the page.
        if (band->flags & kLineEnded) break;
    }
    context.line.marginCount = margins;
    lines.replaying = false;
    for (int32_t i = 1; i < blockCount_; ++i) {
        const LSMarginBlock& b = blocks_[i];
        if (b.bitmap) drawBitmap(b.bitmap, {b.pictureX, b.pictureY, b.pictureWidth, b.pictureHeight}, 3);
    }
    // Tables are painted while the repaint flag is still set: a replay makes no anchors.
    if (hooks.paintTable) {
        for (int32_t i = 1; i < blockCount_; ++i) {
            const LSMarginBlock& b = blocks_[i];
            if (b.side == kMarginText) hooks.paintTable(hooks.owner, *this, uint32_t(b.owner), b);
        }
    }
    repainting = 0;
    return 0;
}

void LCViewer::borrowForCell(LSBorrowedState* saved) {
    saved->context = context;
    saved->openAnchor = openAnchor_;
    saved->lastSeparator = lastSeparator_;
    saved->repainting = repainting;
    saved->replaying = lines.replaying;
    saved->measuring = measuring;
    saved->blockStore = blockStore;
    saved->readPosition = output_.readPosition();
    openAnchor_ = -1;
}

void LCViewer::giveBack(const LSBorrowedState& saved) {
    context = saved.context;
    openAnchor_ = saved.openAnchor;
    lastSeparator_ = saved.lastSeparator;
    repainting = saved.repainting;
    lines.replaying = saved.replaying;
    measuring = saved.measuring;
    blockStore = saved.blockStore;
    output_.setReadPosition(saved.readPosition);
    chooseFont(context.line.current.style);
}

// The height only grows here, so a bottom above the present one changes nothing and tiles nothing.
void LCViewer::growDocument(int32_t bottom) {
    if (bottom <= view.documentHeight) return;
    view.documentHeight = bottom;
    if (backgroundTiled()) tileBackground();
}
