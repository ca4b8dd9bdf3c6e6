// The draw pass: the line just measured is aligned, its words are read again and drawn with
// their measured advances, and the position moves on to the next line.
#include <algorithm>

#include "layout/output.h"
#include "layout/viewer.h"

// Relies on fetchLine having just measured the line: current then holds its end x and final
// heights, and saved the state from which the next line continues.
int32_t LCViewer::drawLine() {
    LSLineSnapshot& s = context.line;
    const int32_t height = s.current.lineHeight, raise = s.current.raise, textHeight = s.current.textHeight;
    const int32_t endX = s.current.x;
    // Going back to the line start restores the position and style for the first word, but the
    // heights are known only after measuring and must be carried over.
    s.current = s.lineStart;
    s.current.lineHeight = height;
    s.current.raise = raise;
    s.current.textHeight = textHeight;
    output_.setReadPosition(s.lineStart.streamPosition);
    applyFont(s.current.style);
    if (backgroundTiled()) tileBackground();
    anchorLineStart();
    drawWords(endX);

    if (lastSeparator_ == kOutEndDocument) {
        anchorLineEnd();
        s.current = s.saved;
        s.current.y += s.saved.lineHeight;
        return 0;
    }
    // Has to come before current is replaced, because it takes the right edge from the x reached
    // by drawing.
    anchorLineEnd();
    // Below a paragraph's last line comes the paragraph's space, below any other line the
    // style's line gap (in tenths of a pixel).
    const LSTextStyle& lineStyle = s.lineStart.style;
    bool paragraphEnd = s.lineBreak && s.paragraph;
    int32_t step = s.saved.lineHeight + (paragraphEnd ? lineStyle.spaceAfter : lineStyle.lineGap / 10);
    s.current = s.saved;
    s.current.y += step;
    s.current.x = leftEdgeAt(s.current.y);
    // Set by fetchLine when a paragraph ended, so the line now starting opens a new one. Clearing
    // it keeps the offset and space from being applied again to the following line.
    if (s.paragraph) {
        s.current.x += s.current.style.firstLineOffset;
        s.current.y += s.current.style.spaceBefore;
        s.paragraph = 0;
    }
    s.current.lineHeight = 0;
    s.current.raise = 0;
    s.current.textHeight = 0;
    s.saved = s.lineStart = s.current;
    s.wordCount = 0;
    s.lineBreak = 0;
    view.documentHeight = std::max(view.documentHeight, s.current.y);
    return 0;
}

void LCViewer::drawWords(int32_t endX) {
    LSLineSnapshot& s = context.line;
    const int32_t align = s.lineStart.style.alignment;
    const int32_t extra = rightEdgeAt(s.current.y) - endX;
    int32_t per = 0, rest = 0;
    // A line closed by a break keeps its natural gaps instead of being stretched.
    const bool justify = align == kAlignJustify && !s.lineBreak;
    if (align == kAlignRight) {
        s.current.x += extra;
    } else if (align == kAlignCenter) {
        s.current.x += extra / 2;
    } else if (justify) {
        // Five words and 11 spare pixels give 4 gaps, per 2 and rest 3, so the gaps grow by 3, 3,
        // 3 and 2.
        int32_t gaps = std::max(s.wordCount - 1, 1);
        per = extra / gaps;
        rest = extra - per * gaps;
    }

    char word[kWordChars + 2];
    lastSeparator_ = kOutEnd;
    // Bounded by the measured count, since the stream runs on into words of the next line.
    for (int32_t i = 0; i < s.wordCount; ++i) {
        int32_t n = 0;
        uint8_t c = readWord(word, &n);
        lastSeparator_ = c;
        if (c == kOutEnd && n == 0) break;
        drawWord(s.current.x, s.current.y + s.current.raise, s.current.lineHeight, word);
        int32_t gap = 0;
        if (justify) {
            // Pixels that do not divide evenly go one each to the first gaps.
            if (rest < 1) {
                gap = per;
            } else if (i == s.wordCount - 2) {
                gap = per + rest;
            } else {
                gap = per + 1;
                --rest;
            }
        }
        // The measured advance already includes the trailing space, which the word read here
        // lacks.
        s.current.x += s.advances[i] + gap;
        if (c == kOutCommand) doCommand(true);
        if (c == kOutEnd) break;
    }
}

// An anchor running over several lines gets by with two rectangles: the first stays with its
// opening line, and the second is stretched over the later ones.
void LCViewer::anchorLineStart() {
    LSAnchor* a = openAnchor_;
    if (a == nullptr) return;
    const LSLinePos& c = context.line.current;
    int32_t bottom = c.y + c.lineHeight;
    if (a->rectCount == 1) {
        a->rects[1] = {c.x, c.y, 0, bottom};
        a->rectCount = 2;
    } else if (a->rectCount >= 2) {
        a->rects[1].left = std::min(a->rects[1].left, c.x);
        a->rects[1].bottom = bottom;
    }
}

void LCViewer::anchorLineEnd() {
    LSAnchor* a = openAnchor_;
    if (a == nullptr || a->rectCount < 1) return;
    const LSLinePos& c = context.line.current;
    LSHotRect& last = a->rects[a->rectCount - 1];
    // Only ever grows, so a rectangle covering several lines ends up as wide as the line reaching
    // furthest right.
    last.right = std::max(last.right, c.x);
    last.bottom = c.y + c.lineHeight;
}
