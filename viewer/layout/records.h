// The records that output commands refer to: anchors, images, figures, rules, clears and
// bullets. Handlers fill them; the output stream owns them while the document is shown.
#pragma once

#include <cstdint>

#include "layout/text_style.h"

struct c_bitmap;  // the toolkit's bitmap record

// Text sizes of record fields (each holds at most its size less one byte). The records keep
// their texts as the output stream's copies (LCOutput::keepText), each as long as it is.
inline constexpr int kIdSize = 72;
inline constexpr int kUrlSize = 128;

// Length units of LSClear distances and image UNITS.
enum LEUnit : int32_t { UNIT_NONE = 0, UNIT_PT = 1, UNIT_PI = 2, UNIT_IN = 3, UNIT_CM = 4, UNIT_MM = 5, UNIT_EN = 6 };
// Units of WIDTH and HEIGHT values.
enum LEWidthUnit : int32_t { WIDTH_UNSET = 0, WIDTH_PIXELS = 1, WIDTH_PERCENT = 2, WIDTH_RELATIVE = 3 };

// Clear kinds and sides (BR, P, HR CLEAR attributes).
inline constexpr int32_t kClearToSide = 1;
inline constexpr int32_t kClearDistance = 0;
inline constexpr int32_t kClearLeft = -2;
inline constexpr int32_t kClearRight = -3;
inline constexpr int32_t kClearAll = -4;

// Move the following text below floats (kind kClearToSide), or add a distance (kClearDistance).
struct LSClear {
    int32_t kind = kClearToSide;
    int32_t side = 0;      // 0 nothing to clear, kClearLeft, kClearRight, kClearAll
    int32_t unit = UNIT_NONE;
    int32_t distance = 0;  // used as pixels
};

// A list bullet.
struct LSBullet {
    int32_t kind = kBulletDefault;  // kBulletDisc, kBulletCircle or kBulletDefault
    int32_t size = 0;               // filled by the measure pass
};

// A hot rectangle of a link in document pixels. 32-bit, because documents may be taller than
// 32767 pixels and their links and named places must still be found there.
struct LSHotRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// A link (HREF) or a named place (NAME or ID only). The texts hold at most kUrlSize - 1
// bytes; they are the output stream's copies (LCOutput::keepText) and live as long as the
// record, so a page of thousands of links holds each text once and only as long as it is.
// Where the anchor lies on the page is kept by the layout (LSHotArea), for the anchors it
// lists only.
struct LSAnchor {
    const char* href = "";       // for a named place: its NAME or ID
    const char* target = "";
    int32_t nameOnly = 0;
    // Where the last full layout pass listed it among its anchors (LCViewer::anchors), or -1.
    // Only a hint: a pass trusts it when that entry of its own list names this record, so a
    // stale one (an earlier pass, another viewer of the same stream) reads as not listed. It
    // takes the record's padding, so an anchor stays 24 bytes.
    mutable int32_t listedAt = -1;
};

// An anchor as the full layout pass found it: the stream position of its start and its hot
// rectangles, one on its first line, a band for the full lines and one for its last line.
struct LSHotArea {
    const LSAnchor* anchor = nullptr;
    int32_t streamPosition = 0;
    int16_t rectCount = 0;       // 1 ... 3
    LSHotRect rects[3];
};

// What an image loader reports about a picture: the bitmap record to draw and its size.
struct LSPicture {
    c_bitmap* bitmap = nullptr;  // owned by the image list, shared between uses
    c_bitmap* entry = nullptr;   // the record that holds the pixel data
    int32_t width = 0;
    int32_t height = 0;
};

// What images and figures share: the attributes that place a picture, and the picture.
struct LSPictureRecord {
    const char* id = "";    // at most kIdSize - 1 bytes
    const char* src = "";   // at most kUrlSize - 1 bytes
    int32_t hspace = -1;
    int32_t vspace = -1;
    int32_t width = 0;
    int32_t widthUnit = WIDTH_UNSET;
    int32_t height = 0;
    int32_t heightUnit = WIDTH_UNSET;
    int32_t units = UNIT_NONE;
    int32_t align = 0;
    LSPicture picture;
    void* marginBlock = nullptr;  // the layout's block of a floating picture
};

// An inline or floating image (IMG).
struct LSImage : LSPictureRecord {
    const char* alt = "";   // at most kUrlSize - 1 bytes
    int32_t ismap = 0;
};

// A floating figure (FIG).
struct LSFigure : LSPictureRecord {};

// A horizontal rule (HR).
struct LSRule {
    const char* id = "";    // at most kIdSize - 1 bytes
    LSClear clear;
    int32_t size = -1;
    int32_t width = 0;
    int32_t widthUnit = WIDTH_UNSET;
    int32_t align = 0;
    int32_t noshade = 0;
};

// Record type numbers (the command codes that carry them, for easy reading).
template <> struct LSRecordType<LSAnchor> { static constexpr uint32_t id = 3; };
template <> struct LSRecordType<LSImage> { static constexpr uint32_t id = 5; };
template <> struct LSRecordType<LSFigure> { static constexpr uint32_t id = 6; };
template <> struct LSRecordType<LSRule> { static constexpr uint32_t id = 7; };
template <> struct LSRecordType<LSClear> { static constexpr uint32_t id = 8; };
template <> struct LSRecordType<LSBullet> { static constexpr uint32_t id = 13; };
