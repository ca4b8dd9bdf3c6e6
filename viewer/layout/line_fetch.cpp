// The measure pass: the words of one line, measured with the toolkit's text metrics, until the
// line is full, a break ends it or the stream ends.
#include <algorithm>

#include "layout/output.h"
#include "layout/viewer.h"
#include "lpx/draw.h"

namespace {

bool endsWithoutSpace(uint8_t c) {
    return c == kOutCommand || c == kOutEndDocument || c == kOutLineBreak || c == kOutParaBreak || c == kOutTab ||
           c == kOutEnd;
}

}  // namespace

uint8_t LCViewer::readWord(char* word, int32_t* length) {
    const bool keepSpaces = context.line.current.keepSpaces != 0;
    int32_t n = 0;
    uint8_t c;
    for (;;) {
        c = output_.readChar();
        if (c == kOutEnd) break;
        bool text = c >= 33 || (c == ' ' && keepSpaces);
        // A character that does not fit a full word ends it and is dropped.
        if (!text || n >= kWordChars) break;
        word[n++] = char(c);
    }
    word[n] = 0;
    *length = n;
    return c;
}

void LCViewer::measureWord(const char* word, int32_t* width, int32_t* height) {
    int16_t w = 0, h = 0;
    if (word[0]) {
        L_Get_Text_Size(view.window, word, &w, &h);
    } else {
        // An empty word (before a command or a break) still gives the line the text height.
        L_Get_Text_Size(view.window, "TgX", &w, &h);
        w = 0;
    }
    *width = std::max<int32_t>(w, 0);
    *height = std::max<int32_t>(h, 0);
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
    for (;;) {
        int32_t n = 0;
        uint8_t c = readWord(word, &n);
        // The end of the data ends a word like the end of the document; nothing is left then.
        if (c == kOutEnd && n == 0) {
            s.saved = s.current;
            reachedEnd = true;
            break;
        }
        if (s.wordCount >= s.wordLimit) {
            // The line has its 128 words: this one is read again for the next line.
            s.saved = s.current;
            break;
        }
        if (!endsWithoutSpace(c)) word[n++] = ' ';
        word[n] = 0;

        s.saved = s.current;
        int32_t width = 0, height = 0;
        measureWord(word, &width, &height);
        s.current.textHeight = height;
        s.current.lineHeight = std::max(s.current.lineHeight, s.current.raise + height);
        if (c == kOutCommand) doCommand(false);
        s.current.streamPosition = output_.readPosition();
        s.current.x += width;
        s.advances[s.wordCount++] = uint16_t(std::min(width, 0xFFFF));

        if (measuring != kMeasuringCell) {
            if (rightEdgeAt(s.current.y) < s.current.x) {
                if (s.wordCount == 1) {
                    // A word wider than the line stays and overflows the right edge.
                    s.saved = s.current;
                } else {
                    s.current = s.saved;
                    --s.wordCount;
                    break;
                }
                if (c != kOutLineBreak && c != kOutParaBreak && c != kOutEndDocument && c != kOutEnd) break;
            }
        } else {
            s.widestLine = std::max(s.widestLine, s.current.x);
            s.widestWord = std::max(s.widestWord, width);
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
