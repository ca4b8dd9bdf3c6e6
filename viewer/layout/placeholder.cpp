// The picture shown for an image that cannot be had: a small framed landscape.
#include <cstring>

#include "layout/url.h"
#include "lpx/bitmap.h"

namespace {

constexpr int kWidth = 12, kHeight = 16;

// Palette indices, top row first.
const char* const kRows[kHeight] = {
    "000000000000", "022222222220", "021111111120", "021333333120", "021333377120", "021333377120",
    "021333333120", "021336333120", "021366633120", "021666663120", "021666666120", "021444444120",
    "021444444120", "021111111120", "022222222220", "000000000000",
};

// Black, light grey, white, blue, red, dark blue, green, yellow, then greys.
const uint8_t kPalette[16][3] = {
    {0, 0, 0},       {192, 192, 192}, {255, 255, 255}, {0, 0, 255},     {255, 0, 0},     {0, 0, 128},
    {0, 160, 0},     {255, 255, 0},   {128, 128, 128}, {96, 96, 96},    {160, 160, 160}, {224, 224, 224},
    {64, 64, 64},    {32, 32, 32},    {208, 208, 208}, {240, 240, 240},
};

struct Placeholder {
    uint8_t pixels[kWidth * kHeight];
    uint8_t palette[16 * 4];
    c_bitmap record;

    Placeholder() {
        // Rows bottom-up; 12 bytes a row are already a multiple of 4.
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) pixels[(kHeight - 1 - y) * kWidth + x] = uint8_t(kRows[y][x] - '0');
        }
        for (int i = 0; i < 16; ++i) {
            std::memcpy(&palette[i * 4], kPalette[i], 3);
            palette[i * 4 + 3] = 0;
        }
        std::memset(&record, 0, sizeof record);
        record.data = pixels;
        record.width = kWidth;
        record.height = kHeight;
        record.colors = 256;
        record.planes = 1;
        record.bits = 8;
        record.src_w = kWidth;
        record.src_h = kHeight;
        record.format = 1;
        record.data_size = kWidth * kHeight;
        record.transparent = -1;
        record.palette_count = 16;
        record.palette = palette;
    }
};

}  // namespace

const c_bitmap& placeholderBitmap() {
    static Placeholder placeholder;
    return placeholder.record;
}
