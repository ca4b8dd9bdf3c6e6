// The layout state of a viewer (positions, words of the current line, floating blocks) and the
// cache of line snapshots from which repaints replay lines without measuring them again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "layout/text_style.h"

struct c_bitmap;

// A position of the layout in document pixels, with the style in force there.
struct LSLinePos {
    int32_t x = 0;
    int32_t y = 0;               // top of the line
    int32_t lineHeight = 0;      // height of the line measured so far
    int32_t raise = 0;           // line top to text top (objects aligned to the bottom or middle)
    int32_t textHeight = 0;      // height of the line's text: its largest ascent and descent
    int32_t ascent = 0;          // largest ascent of the words so far (baseline below the text top)
    int32_t descent = 0;         // largest descent of the words so far
    int32_t streamPosition = 0;  // output stream position behind the last word taken
    int32_t keepSpaces = 0;      // 1 inside preformatted text
    int32_t owner = 0;           // tag handed to margin blocks
    LSTextStyle style{};
};

// Sides of a margin block.
inline constexpr int32_t kMarginText = 0;   // the text area itself, or a table
inline constexpr int32_t kMarginRight = 1;  // a float on the right
inline constexpr int32_t kMarginLeft = 2;   // a float on the left

// A rectangle that narrows the text: the text area, a floating image or figure, a table.
struct LSMarginBlock {
    int32_t owner = 0;
    int32_t x = 0, y = 0, width = 0, height = 0;
    int32_t side = kMarginText;
    c_bitmap* bitmap = nullptr;  // the picture drawn in it, if any
    // Where that picture is drawn (document pixels), so replays can draw it again.
    int32_t pictureX = 0, pictureY = 0, pictureWidth = 0, pictureHeight = 0;
    int32_t endPosition = 0;  // a table's block: the stream position behind its content
};

// Margin blocks owned by a table cell: its content area, its floats and its nested tables.
using LCMarginStore = std::vector<std::unique_ptr<LSMarginBlock>>;

inline constexpr int kLineWords = 128;
inline constexpr int kMarginBlocks = 128;

// The part of the layout state stored for every line: enough to draw that line again.
struct LSLineSnapshot {
    LSLinePos lineStart;  // state at the start of the line
    LSLinePos current;    // state while words are added
    LSLinePos saved;      // state before the last word, to take it back
    int32_t paragraph = 1;  // the line follows a paragraph break (or is the first)
    int32_t lineBreak = 0;  // the line ended with a forced break
    int32_t ended = 0;      // the end of the stream or of the cell was reached
    uint16_t wordCount = 0;
    int16_t wordLimit = kLineWords;
    int32_t widestLine = 0;  // filled while a table cell is measured
    int32_t widestWord = 0;
    uint16_t advances[kLineWords] = {};  // advance of each word, trailing space and tab included
    LSMarginBlock* margins[kMarginBlocks] = {};  // entry 0 is the text area
    int32_t marginCount = 0;
};

// The layout state of a viewer or of a table cell.
struct LCContext {
    LSLineSnapshot line;
};

inline constexpr int kLineCacheSize = 4096;

// Snapshots of the lines of the last full layout pass, at most 4096. Storage for a snapshot is
// allocated the first time its slot is used and kept for later passes.
class LCLineCache {
public:
    // Stores the next snapshot; -1 when 4096 are stored or memory is short. Clears replaying.
    int32_t store(const LSLineSnapshot& snapshot);
    // The snapshot of a line, null beyond the stored ones.
    const LSLineSnapshot* get(int32_t line) const;
    // Forgets the lines; the storage stays.
    void reset() { count_ = 0; }

    int32_t count() const { return count_; }
    int32_t capacity() const { return kLineCacheSize; }
    bool replaying = false;  // set while a snapshot is read back

private:
    int32_t count_ = 0;
    std::unique_ptr<LSLineSnapshot> slots_[kLineCacheSize];
};
