// The rectangles of a frame set: the ROWS and COLS lengths divide a window's work area into a
// grid of frames, 6 pixels apart, that reach its right and bottom edges.
#pragma once

#include <cstdint>

#include "parser/values.h"

// A frame's place in the work area of the window it divides (top-left origin).
struct LSFrameRect {
    int32_t x = 0, y = 0, width = 0, height = 0;
};

// Pixels between neighbouring frames.
inline constexpr int32_t kFrameGap = 6;
// Largest pixel length, and largest percent or relative value, taken from a ROWS or COLS value.
inline constexpr int64_t kFramePixelLimit = 32767;
inline constexpr int64_t kFrameValueLimit = 10000;

// Sizes of `count` frames along one side of `total` pixels: pixel lengths keep their value,
// percent lengths share what the pixel ones leave (scaled to 100 % when there is no relative
// length), relative lengths share the rest. No length (count 0) is one relative length. The
// lengths given are not changed. Every size is at least 0 and at most what the frames before
// it left; the sizes are written to sizes[0 ... max(count, 1) - 1].
void frameSizes(const LSLength* lengths, int32_t count, int32_t total, int32_t* sizes);

// The rectangles of a rows x columns grid in a work area of width x height, in row-major
// order: the last frame of every row reaches the right edge, every frame of the last row the
// bottom edge. At most `capacity` rectangles are written; returns how many were.
int32_t layoutFrames(const LSLength* rows, int32_t rowCount, const LSLength* columns, int32_t columnCount,
                     int32_t width, int32_t height, LSFrameRect* rects, int32_t capacity);
