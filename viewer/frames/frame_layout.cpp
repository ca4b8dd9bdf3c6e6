#include "frames/frame_layout.h"

#include <algorithm>

namespace {

struct LSClampedLength {
    int64_t value;
    int32_t unit;
};

// The length as the layout reads it: a value below 1 counts as 1 relative; values are kept
// small enough that no sum or product of 64 of them can overflow.
LSClampedLength clamped(const LSLength& length) {
    if (length.number < 1) return {1, WIDTH_RELATIVE};
    const int64_t limit = length.unit == WIDTH_PIXELS ? kFramePixelLimit : kFrameValueLimit;
    const int32_t unit = length.unit == WIDTH_PERCENT || length.unit == WIDTH_RELATIVE ? length.unit : WIDTH_PIXELS;
    return {std::min<int64_t>(length.number, limit), unit};
}

}  // namespace

void frameSizes(const LSLength* lengths, int32_t count, int32_t total, int32_t* sizes) {
    static const LSLength kOneRelative{1, WIDTH_RELATIVE};
    if (count < 1 || lengths == nullptr) {
        lengths = &kOneRelative;
        count = 1;
    }
    count = std::min<int32_t>(count, kMaxLengths);
    LSClampedLength entries[kMaxLengths];
    int64_t pixels = 0, percents = 0, relatives = 0;
    for (int32_t i = 0; i < count; ++i) {
        entries[i] = clamped(lengths[i]);
        if (entries[i].unit == WIDTH_PIXELS) pixels += entries[i].value;
        else if (entries[i].unit == WIDTH_PERCENT) percents += entries[i].value;
        else relatives += entries[i].value;
    }
    const int64_t available = std::max<int64_t>(0, int64_t(total) - kFrameGap * int64_t(count - 1));
    int64_t wanted[kMaxLengths];
    int64_t fixed = 0;  // pixel and percent sizes
    for (int32_t i = 0; i < count; ++i) {
        const LSClampedLength& e = entries[i];
        if (e.unit == WIDTH_PIXELS) {
            wanted[i] = e.value;
        } else if (e.unit == WIDTH_PERCENT) {
            if (relatives == 0) {
                // Without relative lengths the percentages are scaled to add up to 100 and
                // share what the pixel lengths leave.
                const int64_t scaled = e.value * 100 / percents;
                wanted[i] = std::max<int64_t>(0, available - pixels) * scaled / 100;
            } else {
                wanted[i] = e.value * available / 100;
            }
        } else {
            continue;
        }
        fixed += wanted[i];
    }
    // Relative lengths share the rest in proportion to their values (multiplied before the
    // division, so that large values do not round the share of one unit down to nothing).
    const int64_t rest = std::max<int64_t>(0, available - fixed);
    for (int32_t i = 0; i < count; ++i) {
        if (entries[i].unit == WIDTH_RELATIVE) wanted[i] = entries[i].value * rest / relatives;
    }
    int64_t left = available;
    for (int32_t i = 0; i < count; ++i) {
        const int64_t size = std::clamp<int64_t>(wanted[i], 0, left);
        sizes[i] = int32_t(size);
        left -= size;
    }
}

int32_t layoutFrames(const LSLength* rows, int32_t rowCount, const LSLength* columns, int32_t columnCount,
                     int32_t width, int32_t height, LSFrameRect* rects, int32_t capacity) {
    if (rects == nullptr || capacity < 1) return 0;
    width = std::max(width, 0);
    height = std::max(height, 0);
    const int32_t rowsUsed = rowCount < 1 || rows == nullptr ? 1 : std::min<int32_t>(rowCount, kMaxLengths);
    const int32_t columnsUsed =
        columnCount < 1 || columns == nullptr ? 1 : std::min<int32_t>(columnCount, kMaxLengths);
    int32_t rowSizes[kMaxLengths], columnSizes[kMaxLengths];
    frameSizes(rows, rowCount, height, rowSizes);
    frameSizes(columns, columnCount, width, columnSizes);
    int32_t written = 0;
    int64_t y = 0;
    for (int32_t r = 0; r < rowsUsed && written < capacity; ++r) {
        int64_t x = 0;
        const bool lastRow = r == rowsUsed - 1;
        for (int32_t c = 0; c < columnsUsed && written < capacity; ++c) {
            const bool lastColumn = c == columnsUsed - 1;
            LSFrameRect& rect = rects[written++];
            rect.x = int32_t(std::min<int64_t>(x, width));
            rect.y = int32_t(std::min<int64_t>(y, height));
            rect.width = lastColumn ? width - rect.x : columnSizes[c];
            rect.height = lastRow ? height - rect.y : rowSizes[r];
            rect.width = std::clamp(rect.width, 0, width - rect.x);
            rect.height = std::clamp(rect.height, 0, height - rect.y);
            x += int64_t(columnSizes[c]) + kFrameGap;
        }
        y += int64_t(rowSizes[r]) + kFrameGap;
    }
    return written;
}
