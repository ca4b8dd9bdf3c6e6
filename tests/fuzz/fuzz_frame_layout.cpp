// Divides windows of arbitrary sizes by arbitrary ROWS and COLS texts and checks that every
// frame lies inside the window with a size of at least 0, in row-major order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frames/frame_layout.h"
#include "parser/values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4 || size > 4096) return 0;
    // Two bytes each for the width and height (up to 65535, beyond what a window can be),
    // then ROWS, a line feed and COLS.
    const int32_t width = data[0] | data[1] << 8, height = data[2] | data[3] << 8;
    const std::string text(reinterpret_cast<const char*>(data) + 4, size - 4);
    const size_t split = text.find('\n');
    const std::string rows = text.substr(0, split), cols = split == std::string::npos ? "" : text.substr(split + 1);
    LSLength rowList[kMaxLengths], colList[kMaxLengths];
    const int32_t rowCount = parseLengthList(rows.c_str(), rowList);
    const int32_t colCount = parseLengthList(split == std::string::npos ? nullptr : cols.c_str(), colList);
    const int32_t capacity = 1 + data[0] % 64;
    LSFrameRect rects[kMaxLengths + 1];
    const int32_t n = layoutFrames(rowList, rowCount, colList, colCount, width, height, rects, capacity);
    const int32_t columns = colCount < 1 ? 1 : colCount, wanted = (rowCount < 1 ? 1 : rowCount) * columns;
    if (n != (wanted < capacity ? wanted : capacity)) __builtin_trap();
    for (int32_t i = 0; i < n; ++i) {
        const LSFrameRect& r = rects[i];
        if (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0) __builtin_trap();
        if (r.x + r.width > width || r.y + r.height > height) __builtin_trap();
        // Row-major: frames of a row share their y, a row's frames go left to right.
        if (i % columns != 0 && (r.y != rects[i - 1].y || r.x < rects[i - 1].x)) __builtin_trap();
        // The last frame of a row reaches the right edge.
        if (i % columns == columns - 1 && r.x + r.width != width) __builtin_trap();
    }
    return 0;
}
