// The fonts one layout pass applies and what the toolkit said about them, so that it is asked
// once per pass and font: the font's ascent and descent, and the width of every short word
// measured in it. A page goes back and forth between a few styles, a table cell is measured at
// its natural width, again wrapped and once more when it is painted, and short words recur all
// over a page: most words are measured by the toolkit once per pass.
//
// Everything is forgotten at the start of a pass, because the window may then draw on another
// device (printed pages) and the toolkit's fonts may have been changed in between.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "layout/text_style.h"

// The parts of a font above and below its baseline.
struct LSFontHeight {
    int32_t ascent = 0;
    int32_t descent = 0;
};

// A font as the layout applies it: what makes the toolkit choose another font or size (the
// colour changes no size).
struct LSFontKey {
    char face[kFaceSize] = {};
    int32_t size = -1, flags = -1;
    int16_t window = -1;

    bool operator==(const LSFontKey& other) const;
};

class LCPassFonts {
public:
    LCPassFonts();
    ~LCPassFonts();
    LCPassFonts(const LCPassFonts&) = delete;
    LCPassFonts& operator=(const LCPassFonts&) = delete;

    // Forgets every font, height and width.
    void clear();
    // Forgets them and gives back the width table (made again by the next pass that measures),
    // so that a page shown holds none of it.
    void release();

    // The number of the font in this pass, added when new. When the pass has used more fonts
    // than the table holds, everything is forgotten first and the font becomes number 0: a
    // number from before that no longer counts (count() is then 1).
    int32_t number(const LSFontKey& font);

    // How many fonts have numbers now.
    int32_t count() const { return int32_t(fonts_.size()); }

    // The height of a font, once stored.
    const LSFontHeight* height(int32_t font) const;
    void storeHeight(int32_t font, const LSFontHeight& height);

    // The width of a word of `length` bytes in a font as stored in this pass, or -1 when it is
    // not known. Only words of at most kWordBytes bytes are kept; a longer one is never found.
    // The place of a word not found is remembered: storeWidth puts its width there.
    int32_t width(int32_t font, const char* word, int32_t length);
    void storeWidth(int32_t width);

    static constexpr int32_t kWordBytes = 22;

private:
    static constexpr int32_t kFonts = 255;
    static constexpr int32_t kSlotBits = 10;
    static constexpr int32_t kWidthSlots = 1 << kSlotBits;
    struct Font {
        LSFontKey key;
        LSFontHeight height;
        bool heightKnown = false;
    };
    // One slot of the width table (32 bytes): a word is kept in the slot its hash names, and
    // a later word with the same slot replaces it. Slots of an older pass, and a slot whose
    // word waits for its width (pass 0), do not count.
    struct WidthSlot {
        uint32_t hash = 0;
        uint16_t pass = 0;
        int16_t width = 0;
        uint8_t font = 0;
        uint8_t length = 0;
        char text[kWordBytes] = {};
    };
    static uint32_t hashOf(int32_t font, const char* word, int32_t length);

    // The slot of the word last looked up in vain, which already holds the word (null when
    // there is nothing to store).
    WidthSlot* missed_ = nullptr;

    std::vector<Font> fonts_;
    std::unique_ptr<WidthSlot[]> slots_;  // made at the first width stored
    uint16_t pass_ = 1;                   // slots of this pass carry it
};
