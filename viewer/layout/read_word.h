// LCViewer::readWord, inline: the measure and the draw pass read every word with it, and most
// words are a few bytes long, so the cost of a call would be a good part of the work.
#pragma once

#include "layout/output.h"
#include "layout/viewer.h"

inline uint8_t LCViewer::readWord(char* word, int32_t* length) {
    const bool keepSpaces = context.line.current.keepSpaces != 0;
    int32_t n = 0;
    uint8_t c;
    for (;;) {
        n += output_.readWordText(word ? word + n : nullptr, kWordChars - n, keepSpaces);
        c = output_.readChar();
        if (c == kOutEnd) break;
        bool text = c >= 33 || (c == ' ' && keepSpaces);
        // A character that does not fit a full word ends it and is dropped.
        if (!text || n >= kWordChars) break;
        if (word) word[n] = char(c);
        ++n;
    }
    if (word) word[n] = 0;
    *length = n;
    return c;
}
