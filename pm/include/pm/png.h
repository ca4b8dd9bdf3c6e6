// Writing PNG files: pm's one PNG writer, used for screenshots and by programs that render
// images larger than the screen.
#pragma once

#include <functional>
#include <string>

#include "pm/types.h"

namespace pm {

// Fills one row of an image: rgb holds the row's pixels as 0xRRGGBB, left to right. Returns
// false to abandon the file.
using PngRowSource = std::function<bool(LONG row, ULONG* rgb)>;

// Writes a width x height 8-bit RGB PNG to path, asking source for the rows top first, one at
// a time, so an image of any height needs the memory of one row. False (and no file left
// behind) when the sizes are not positive, the file cannot be written or the source gives up.
bool WritePng(const std::string& path, LONG width, LONG height, const PngRowSource& source);

}  // namespace pm
