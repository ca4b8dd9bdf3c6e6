// Text styles: the font part (face, size, colour, flags) and the paragraph part (breaks,
// alignment, spacing, indents, tab stops) that the element handlers write into the output stream
// and the layout applies.
#pragma once

#include <cstdint>

#include "layout/record_type.h"

inline constexpr int kFaceSize = 32;
inline constexpr int kTabStops = 8;
// A tab stop of this value ends the list of stops; a first stop of it means "inherit the stops".
inline constexpr uint16_t kNoTab = 0xFFFF;

// Font flags, passed unchanged to the toolkit.
inline constexpr int32_t kFontBold = 1;
inline constexpr int32_t kFontItalic = 4;
inline constexpr int32_t kFontUnderline = 8;
inline constexpr int32_t kFontStrikeout = 16;

// Alignment and vertical placement flags (ALIGN attributes, paragraph alignment).
inline constexpr int32_t kAlignLeft = 1;
inline constexpr int32_t kAlignRight = 2;
inline constexpr int32_t kAlignCenter = 4;
inline constexpr int32_t kAlignJustify = 8;
inline constexpr int32_t kAlignTop = 0x80;
inline constexpr int32_t kAlignBottom = 0x100;
inline constexpr int32_t kAlignMiddle = 0x200;

// Bullet kinds (list marker values below 1).
inline constexpr int32_t kBulletDisc = -2;
inline constexpr int32_t kBulletDefault = -3;
inline constexpr int32_t kBulletCircle = -4;

// One text style (104 bytes of data). In a record built by a handler, -1 in a 32-bit field, an
// empty face and a first tab stop of kNoTab mean "inherited from the style in effect".
struct LSTextStyle {
    char face[kFaceSize];    // font face, zero-terminated
    int32_t size;            // points
    int32_t colour;          // toolkit colour index
    int32_t fontFlags;       // kFontBold | kFontItalic | ...
    int32_t breakBefore;     // 1: the start tag writes a paragraph break
    int32_t breakAfter;      // 1: the end tag writes a paragraph break
    int32_t alignment;       // kAlignLeft, kAlignRight, kAlignCenter, kAlignJustify
    int32_t listMarker;      // below 1: bullet kind; 1 and above: numbering format
    int32_t lineGap;         // tenths of a pixel below a wrapped or broken line
    int32_t spaceBefore;     // pixels above the first line of a paragraph
    int32_t spaceAfter;      // pixels below the last line of a paragraph
    int32_t leftIndent;      // pixels added to the left edge
    int32_t rightIndent;     // pixels taken from the right edge
    int32_t firstLineOffset; // pixels added to x at a paragraph start
    uint16_t tabs[kTabStops];  // relative to the line start; kNoTab ends the list
};

template <>
struct LSRecordType<LSTextStyle> {
    static constexpr uint32_t id = 2;
};

// A record that changes nothing when merged: empty face, every 32-bit field -1, no tab stops.
LSTextStyle newStyle();

// Merges the font part of `record` into `current`: a non-empty face, and size, colour and flags
// where they are not -1.
void mergeFontPart(LSTextStyle& current, const LSTextStyle& record);

// Merges the whole record: the font part, every paragraph field that is not -1, and the tab
// stops when the record's first stop is not kNoTab. A forcedAlignment other than -1 then
// replaces the alignment.
void mergeStyle(LSTextStyle& current, const LSTextStyle& record, int32_t forcedAlignment = -1);

// Copies a face name, cut to 31 characters.
void copyFace(char* destination, const char* source);
