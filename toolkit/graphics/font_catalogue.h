// The process-wide catalogue of bitmap fonts: for five faces and six sizes the system's match
// number of a bitmap font of the display, or 0.
#pragma once

#include <cstdint>

#include "pm/types.h"

constexpr int LPX_CATALOGUE_FACES = 5;
constexpr int LPX_CATALOGUE_SIZES = 6;

// The faces, in catalogue order, and the sizes in tenths of a point.
extern const char* const kLpxCatalogueFaces[LPX_CATALOGUE_FACES];
extern const int16_t kLpxCatalogueSizes[LPX_CATALOGUE_SIZES];

// The match number for the face (exact name) at points (whole points), or 0.
pm::LONG Lpx_Catalogue_Match(const char* face, int32_t points, const char** catalogueFace);
