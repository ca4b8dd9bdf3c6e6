// Li_Load_PNG with the choice of how the rows are read.
#pragma once

#include <cstdint>

#include "lpx/bitmap.h"

// What Li_Load_PNG does; with fastRows false libpng reads every image's rows itself (the
// tests compare both ways).
int16_t Lpx_Load_PNG_Rows(int16_t instance, c_bitmap* bitmap, const char* fileName, bool fastRows);
