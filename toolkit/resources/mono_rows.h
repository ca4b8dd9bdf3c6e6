// Monochrome images of resource files, from the designer's rows to the window system's.
#pragma once

#include <cstdint>

namespace lpxload {

// The designer stores (width + 15) / 16 16-bit words per row, top row first; the window system
// wants rows of 32-bit units, bottom row first. An image of fewer bytes than whole words for
// every row, but of whole rows, holds byteCount / rows bytes a row (a bit block of an odd
// width in bytes). Converts the image of `byteCount` bytes at *image (reading no further than
// that), replacing *image with a new allocation when the rows grow. Returns the new row width
// in pixels, or 0 when memory is short (*image unchanged).
int16_t ConvertMonoRows(int16_t instance, uint8_t** image, int32_t widthPixels, int32_t rows,
                        int32_t byteCount);

}  // namespace lpxload
