// The draw pass: the line just measured is aligned, its words are read again and drawn with
// their measured advances, and the position moves on to the next line.
#include <algorithm>
#include <cstring>

#include "layout/output.h"
#include "layout/read_word.h"
#include "layout/viewer.h"

int32_t LCViewer::drawLine() {
    LSLineSnapshot& s = context.line;
    const LSLinePos measured = s.current;
    s.current = s.lineStart;
    s.current.lineHeight = measured.lineHeight;
    s.current.raise = measured.raise;
    s.current.textHeight = measured.textHeight;
    s.current.ascent = measured.ascent;
    s.current.descent = measured.descent;
    output_.setReadPosition(s.lineStart.streamPosition);
    chooseFont(s.current.style);
    if (backgroundTiled()) tileBackground();
    anchorLineStart();
    drawWords(measured.x, measured.streamPosition);

    if (lastSeparator_ == kOutEndDocument) {
        anchorLineEnd();
        s.current = s.saved;
        s.current.y += s.saved.lineHeight;
        return 0;
    }
    anchorLineEnd();
    // Below a paragraph's last line comes the paragraph's space, below any other line the
    // style's line gap (in tenths of a pixel).
    const LSTextStyle& lineStyle = s.lineStart.style;
    bool paragraphEnd = s.lineBreak && s.paragraph;
    int32_t step = s.saved.lineHeight + (paragraphEnd ? lineStyle.spaceAfter : lineStyle.lineGap / 10);
    s.current = s.saved;
    s.current.y += step;
    s.current.x = leftEdgeAt(s.current.y);
    if (s.paragraph) {
        s.current.x += s.current.style.firstLineOffset;
        s.current.y += s.current.style.spaceBefore;
        s.paragraph = 0;
    }
    s.current.lineHeight = 0;
    s.current.raise = 0;
    s.current.textHeight = 0;
    s.current.ascent = 0;
    s.current.descent = 0;
    s.saved = s.lineStart = s.current;
    s.wordCount = 0;
    s.lineBreak = 0;
    view.documentHeight = std::max(view.documentHeight, s.current.y);
    return 0;
}

bool LCViewer::lineHidden(int32_t endPosition) {
    // Only a line just measured knows where it ends (a replay's snapshot does not).
    if (lines.replaying || anchors_.get(openAnchor_) != nullptr) return false;
    const LSLineSnapshot& s = context.line;
    const uint8_t* d = output_.data();
    const int32_t from = s.lineStart.streamPosition, to = std::min(endPosition, output_.length());
    if (from >= to) return false;
    // Text, and commands that change only the style: anything else (a link's start or end, a
    // picture, a table ...) has to be carried out; the end of the document must be seen.
    for (int32_t i = from; i < to;) {
        // Text never holds the byte 27: each one starts a command of six bytes.
        const void* command = std::memchr(d + i, kOutCommand, size_t(to - i));
        const int32_t textEnd = command ? int32_t(static_cast<const uint8_t*>(command) - d) : to;
        if (std::memchr(d + i, kOutEndDocument, size_t(textEnd - i)) != nullptr) return false;
        if (command == nullptr) break;
        if (textEnd + 5 >= output_.length()) return false;
        const uint8_t code = d[textEnd + 1];
        if (code != OUT_FONT && code != OUT_STYLE && code != OUT_NOP && code != OUT_PRE) return false;
        i = textEnd + 6;
    }
    if (measuring != 0) return true;
    // A word is drawn only when it has text, and the measure pass counted the ascent of every
    // piece with text: each word's top lies between the line's text top and that plus its
    // ascent.
    const int32_t textTop = s.current.y + s.current.raise - view.scrollY;
    return textTop + s.current.ascent + s.current.lineHeight < view.updateY ||
           textTop > view.updateY + view.updateHeight;
}

void LCViewer::drawWords(int32_t endX, int32_t endPosition) {
    LSLineSnapshot& s = context.line;
    // A line of text and style changes that is not shown, with no link open, draws nothing;
    // what follows starts from the measured state, in the font chosen at the line's end.
    if (lineHidden(endPosition)) {
        chooseFont(s.saved.style);
        lastSeparator_ = kOutEnd;
        return;
    }
    const int32_t align = s.lineStart.style.alignment;
    const int32_t extra = rightEdgeAt(s.current.y) - endX;
    int32_t per = 0, rest = 0;
    const bool justify = align == kAlignJustify && !s.lineBreak;
    // Justifying spreads the space over the gaps between words; pieces of one word (parted by
    // a style change, no space between) get none.
    const int32_t words = justify ? wordsOfLine() : 0;
    if (align == kAlignRight) {
        s.current.x += extra;
    } else if (align == kAlignCenter) {
        s.current.x += extra / 2;
    } else if (justify) {
        int32_t gaps = std::max(words - 1, 1);
        per = extra / gaps;
        rest = extra - per * gaps;
    }

    char word[kWordChars + 2];
    lastSeparator_ = kOutEnd;
    int32_t wordIndex = 0;
    for (int32_t i = 0; i < s.wordCount; ++i) {
        // Each word's top lies as far above the line's baseline as its own font's ascent. A
        // word that is not drawn is only passed over.
        const int32_t top = s.current.y + s.current.raise + s.current.ascent - fontHeight().ascent;
        const bool drawn = measuring == 0 && isVisible(top - view.scrollY, s.current.lineHeight);
        int32_t n = 0;
        uint8_t c = readWord(drawn ? word : nullptr, &n);
        lastSeparator_ = c;
        if (c == kOutEnd && n == 0) break;
        if (drawn) drawWord(s.current.x, top, s.current.lineHeight, word);
        const bool wordEnds = !(c == kOutCommand && gluedCommandAhead()) || i == s.wordCount - 1;
        int32_t gap = 0;
        if (justify && wordEnds) {
            // Pixels that do not divide evenly go one each to the first gaps.
            if (rest < 1) {
                gap = per;
            } else if (wordIndex == words - 2) {
                gap = per + rest;
            } else {
                gap = per + 1;
                --rest;
            }
            ++wordIndex;
        }
        s.current.x += s.advances[i] + gap;
        if (c == kOutCommand) doCommand(true);
        if (c == kOutEnd) break;
    }
}

int32_t LCViewer::wordsOfLine() {
    LSLineSnapshot& s = context.line;
    const int32_t position = output_.readPosition();
    const int32_t keepSpaces = s.current.keepSpaces;
    char word[kWordChars + 2];
    int32_t words = 0;
    for (int32_t i = 0; i < s.wordCount; ++i) {
        int32_t n = 0;
        uint8_t c = readWord(word, &n);
        if (c == kOutEnd && n == 0) break;
        bool glued = false;
        if (c == kOutCommand) {
            glued = gluedCommandAhead();
            uint8_t code = 0;
            uint32_t value = 0;
            // Skipped, not carried out; only preformatting changes how the next piece reads.
            if (output_.readCommand(&code, &value) == 0 && code == OUT_PRE) s.current.keepSpaces = value != 0;
        }
        if (!glued || i == s.wordCount - 1) ++words;
        if (c == kOutEnd) break;
    }
    output_.setReadPosition(position);
    s.current.keepSpaces = keepSpaces;
    return words;
}

void LCViewer::anchorLineStart() {
    LSHotArea* a = anchors_.get(openAnchor_);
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
    LSHotArea* a = anchors_.get(openAnchor_);
    if (a == nullptr || a->rectCount < 1) return;
    const LSLinePos& c = context.line.current;
    LSHotRect& last = a->rects[a->rectCount - 1];
    last.right = std::max(last.right, c.x);
    last.bottom = c.y + c.lineHeight;
}
