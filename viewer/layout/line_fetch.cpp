// The measure pass: the words of one line, measured with the toolkit's text metrics, until the
// line is full, a break ends it or the stream ends.
#include <algorithm>

#include "layout/output.h"
#include "layout/read_word.h"
#include "layout/viewer.h"
#include "lpx/draw.h"

namespace {

bool endsWithoutSpace(uint8_t c) {
    return c == kOutCommand || c == kOutEndDocument || c == kOutLineBreak || c == kOutParaBreak || c == kOutTab ||
           c == kOutEnd;
}

}  // namespace

bool LCViewer::gluedCommandAhead() const {
    // Only a change of style or a link's start or end: text on both sides of it is one word.
    // Pictures, rules, controls, tables and bullets still part the text around them.
    if (output_.readPosition() >= output_.length()) return false;
    switch (output_.data()[output_.readPosition()]) {
    case OUT_FONT:
    case OUT_STYLE:
    case OUT_ANCHOR:
    case OUT_NOP:
    case OUT_PRE: return true;
    default: return false;
    }
}

int32_t LCViewer::measureWord(const char* word, int32_t length) {
    // An empty piece (before a command or a break) has no width; the line's height comes from
    // the font's.
    if (length == 0) return 0;
    int32_t width = fonts_.width(fontNumber_, word, length);
    if (width >= 0) return width;
    sendText(false);
    int16_t w = 0, h = 0;
    L_Get_Text_Size(view.window, word, &w, &h);
    width = std::max<int32_t>(w, 0);
    fonts_.storeWidth(width);
    return width;
}

void LCViewer::addTabAdvance() {
    LSLineSnapshot& s = context.line;
    for (uint16_t stop : s.current.style.tabs) {
        if (stop == kNoTab) break;
        int32_t target = stop + s.lineStart.x - s.lineStart.style.firstLineOffset;
        if (target > s.current.x) {
            int32_t advance = s.advances[s.wordCount - 1] + target - s.current.x;
            s.advances[s.wordCount - 1] = uint16_t(std::clamp(advance, 0, 0xFFFF));
            s.current.x = target;
            return;
        }
    }
}

int32_t LCViewer::fetchLine() {
    LSLineSnapshot& s = context.line;
    output_.setReadPosition(s.current.streamPosition);
    char word[kWordChars + 2];
    bool reachedEnd = false;  // the character that ends the stream or the cell was taken
    // A line breaks only at a space or a break: pieces of text that a style change parts with
    // no space between them form one word, taken into the line or left for the next one
    // together. The word being read began at groupStart, after groupWords pieces.
    bool glued = false;       // the last piece ended at a style change, without a space
    bool overflowed = false;  // the line's first word is wider than the line
    bool textSeen = false;    // a piece with text was taken into the line
    LSLinePos groupStart = s.current;
    uint16_t groupWords = s.wordCount;
    // The right edge where the line stands, found again only after a command (a style's
    // indent, a float or a table may change it) or when the line moved.
    bool edgeKnown = false;
    int32_t edgeY = 0, rightEdge = 0;
    for (;;) {
        int32_t n = 0;
        uint8_t c = readWord(word, &n);
        // The end of the data ends a word like the end of the document; nothing is left then.
        if (c == kOutEnd && n == 0) {
            s.saved = s.current;
            reachedEnd = true;
            break;
        }
        if (overflowed && !glued) {
            // The overflowing word is complete: what follows starts the next line.
            s.saved = s.current;
            break;
        }
        if (s.wordCount >= s.wordLimit) {
            // The line has its 128 pieces: this one is read again for the next line, and so is
            // the rest of its word unless the word began the line.
            if (glued && groupWords > 0) {
                s.current = groupStart;
                s.wordCount = groupWords;
            }
            s.saved = s.current;
            break;
        }
        if (!glued) {
            groupStart = s.current;
            groupWords = s.wordCount;
        }
        const bool hasText = n > 0;
        if (!endsWithoutSpace(c)) word[n++] = ' ';
        word[n] = 0;

        // Every way out of the loop sets s.saved, the state the next line goes on from.
        const int32_t width = measureWord(word, n);
        // The words of a line share its baseline: the text is as high as the largest ascent
        // and the largest descent together, whatever sizes the words have. An empty piece
        // (before a command or a break) gives a line its font's height only until text comes:
        // behind the text it stands for the style that follows (the next heading's, say).
        if (hasText || !textSeen) {
            const LSFontHeight font = fontHeight();
            s.current.ascent = std::max(s.current.ascent, font.ascent);
            s.current.descent = std::max(s.current.descent, font.descent);
            s.current.textHeight = s.current.ascent + s.current.descent;
            s.current.lineHeight = std::max(s.current.lineHeight, s.current.raise + s.current.textHeight);
        }
        if (hasText) textSeen = true;
        glued = c == kOutCommand && gluedCommandAhead();
        const int32_t lineY = s.current.y;
        if (c == kOutCommand) {
            doCommand(false);
            edgeKnown = false;
        }
        // A table moves the line below itself and leaves it without height: empty pieces
        // behind it give none either, so a table that ends its line (or its cell) is not
        // followed by an empty line.
        if (s.current.y != lineY) textSeen = true;
        s.current.streamPosition = output_.readPosition();
        s.current.x += width;
        s.advances[s.wordCount++] = uint16_t(std::min(width, 0xFFFF));

        if (measuring != kMeasuringCell) {
            if (!edgeKnown || edgeY != s.current.y) {
                rightEdge = rightEdgeAt(s.current.y);
                edgeY = s.current.y;
                edgeKnown = true;
            }
            if (rightEdge < s.current.x) {
                if (groupWords == 0) {
                    // A word wider than the line stays and overflows the right edge.
                    s.saved = s.current;
                    overflowed = true;
                } else {
                    s.current = groupStart;
                    s.wordCount = groupWords;
                    s.saved = s.current;
                    break;
                }
                if (!glued && c != kOutLineBreak && c != kOutParaBreak && c != kOutEndDocument && c != kOutEnd) break;
            }
        } else {
            s.widestLine = std::max(s.widestLine, s.current.x);
            s.widestWord = std::max(s.widestWord, s.current.x - groupStart.x);
        }
        if (c == kOutTab) addTabAdvance();
        if (c == kOutLineBreak) {
            s.saved = s.current;
            s.paragraph = 0;
            s.lineBreak = 1;
            break;
        }
        if (c == kOutParaBreak || c == kOutEndDocument || c == kOutEnd) {
            s.saved = s.current;
            s.paragraph = 1;
            s.lineBreak = 1;
            reachedEnd = c != kOutParaBreak;
            break;
        }
        // A cell's end mark (OUT_CELLEND) ends its last line.
        if (s.ended) {
            s.saved = s.current;
            break;
        }
    }
    if (reachedEnd) s.ended = 1;
    return 0;
}
