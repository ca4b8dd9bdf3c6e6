// Sending a window's drawing settings to its presentation space: colours on every primitive,
// the rest only when its applied flag is clear.
#pragma once

#include <cstdint>

#include "lpx/draw.h"
#include "pm/gpi.h"

// The RGB value (0xRRGGBB) a colour number draws in for the instance.
pm::LONG Lpx_Color_RGB(int16_t instance, int16_t number);

// Write mode (when its flag is clear): background white and the mixes of the mode.
void Lpx_Apply_Writemode(pm::HPS hps, LpxSettings* s);
// Line colour, write mode, and (when the flag is clear) line width and type.
void Lpx_Apply_Line(pm::HPS hps, int16_t instance, LpxSettings* s);
// Write mode, fill colour, and (when the flag is clear) the solid pattern.
void Lpx_Apply_Fill(pm::HPS hps, int16_t instance, LpxSettings* s);
// The colour of one primitive kind (PRIM_LINE, PRIM_AREA, PRIM_CHAR) set to a colour number.
void Lpx_Apply_Color(pm::HPS hps, int16_t instance, pm::LONG primitive, int16_t number);
