// The layout state of a viewer (positions, words of the current line, floating blocks) and the
// cache of line snapshots from which repaints replay lines without measuring them again.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "layout/text_style.h"

struct c_bitmap;

// A position of the layout in document pixels, with the style in force there. The line cache
// keeps only what the draw pass reads of a line (LSCachedLine): a field drawLine comes to read
// must be stored and restored there too.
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

// What a replay needs of one line: the line start's position and stream position, the
// measured height and end, the flags and the style in force at its start (a number in the
// cache's table of styles, which lines share); the word advances come with it (restore). The
// margin blocks in force are the first marginCount of the pass's list: blocks are only added
// while a pass runs, so every line's list is a prefix of the last one.
struct LSCachedLine {
    int32_t x = 0, y = 0;          // line start
    int32_t streamPosition = 0;    // of the line start
    int32_t endX = 0;              // x behind the measured words
    int32_t savedY = 0;            // y of the state the line ended with
    uint32_t style = 0;            // the line start's style, in the table of styles
    // Measured heights (a line is never 32767 pixels high; taller values are cut there).
    int16_t lineHeight = 0, raise = 0, textHeight = 0, ascent = 0, descent = 0;
    int16_t savedLineHeight = 0;   // height of the state the line ended with
    uint16_t wordCount = 0;
    uint8_t marginCount = 0;
    uint8_t flags = 0;             // kLineParagraph | kLineBreak | kLineEnded | kLineKeepSpaces
};

// What a replay reads of every line to know whether it is to be drawn.
struct LSLineBand {
    int32_t savedY = 0;            // as in LSCachedLine
    int16_t savedLineHeight = 0;
    uint8_t flags = 0;
};

inline constexpr uint8_t kLineParagraph = 1;
inline constexpr uint8_t kLineBreak = 2;
inline constexpr uint8_t kLineEnded = 4;
inline constexpr uint8_t kLineKeepSpaces = 8;

// The lines of the last full layout pass, as many as the document has. A long page has
// thousands of lines, each much like the one before: a line is kept as the differences from
// the line before it, in a few bytes of variable length (most values fit in one), its advances
// behind it, in blocks that never move. Every 16th line is kept whole, so a line is found from
// the nearest of those; reading the lines in order reads each line once. What a replay asks
// of every line (its band) is kept apart, 8 bytes a line, so it reads no other.
class LCLineCache {
public:
    LCLineCache();
    ~LCLineCache();
    LCLineCache(const LCLineCache&) = delete;
    LCLineCache& operator=(const LCLineCache&) = delete;

    // Stores what a replay needs of the line the snapshot describes (just measured); -1 when
    // memory is short. Clears replaying.
    int32_t store(const LSLineSnapshot& snapshot);
    // The stored line, null beyond the stored ones. The record is the cache's own and holds
    // that line until line() or restore() is asked for another one.
    const LSCachedLine* line(int32_t index) const { return find(index) ? &cursor_.line : nullptr; }
    // The band of a stored line, null beyond the stored ones.
    const LSLineBand* band(int32_t index) const {
        return index >= 0 && index < count_ ? &bands_[size_t(index)] : nullptr;
    }
    // Puts a stored line back into a snapshot, ready for drawLine: positions, flags, words and
    // the margin count (the margin list itself is left as it is). False beyond the stored ones.
    bool restore(int32_t index, LSLineSnapshot* snapshot) const;
    // Forgets the lines and gives their storage back.
    void reset();

    int32_t count() const { return count_; }
    bool replaying = false;  // set while a line is read back

private:
    // Where a line's bytes begin.
    struct LSLinePlace {
        uint32_t block = 0;
        uint32_t offset = 0;
    };
    uint32_t styleNumber(const LSTextStyle& style);
    // Reads line `index` into the cursor; false beyond the stored lines.
    bool find(int32_t index) const;
    // Reads the line at the cursor's next place, after the cursor's line.
    void readNext() const;

    std::vector<std::unique_ptr<uint8_t[]>> blocks_;
    std::vector<uint32_t> blockEnds_;         // bytes in use of each block
    std::vector<LSLinePlace> wholeLines_;     // lines 0, 16, 32 ...: kept whole
    std::deque<LSLineBand> bands_;
    int32_t count_ = 0;
    LSCachedLine last_;                       // the line stored last
    // The line read last (what line() hands out), where its advances are and where the next
    // line begins.
    mutable struct {
        int32_t index = -1;
        LSCachedLine line;
        LSLinePlace advances, next;
    } cursor_;
    std::vector<LSTextStyle> styles_;
    struct StyleIndex;
    std::unique_ptr<StyleIndex> styleIndex_;  // styles by their bytes, to share them
};
