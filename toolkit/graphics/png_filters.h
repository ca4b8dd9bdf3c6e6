// The five PNG row filters undone (none, sub, up, average, Paeth).
#pragma once

#include <cstddef>
#include <cstdint>

// Undoes filter `type` on one row in place: `row` holds its rowBytes filtered bytes, `prior`
// the row above unfiltered (zeros above the first row). `pixelBytes` is the bytes of one
// complete pixel, 1 for pixels smaller than a byte. False for a type other than 0 ... 4.
bool Lpx_Png_Unfilter(int type, uint8_t* row, const uint8_t* prior, size_t rowBytes, int pixelBytes);
