// Text settings applied to a presentation space, and the release of the logical font.
#pragma once

#include <cstdint>

#include "lpx/draw.h"
#include "pm/gpi.h"

// Text colour and write mode; when the text applied flag is clear also the font, its
// character box and the alignment.
void Lpx_Apply_Text(pm::HPS hps, int16_t instance, LpxSettings* s);
// Only the font part of Lpx_Apply_Text: what measuring text needs (colour and write mode do
// not change a size; every call that draws applies them itself).
void Lpx_Apply_Font(pm::HPS hps, LpxSettings* s);
// Selects the default font and deletes the logical font, when text drawing made one.
void Lpx_Release_Font(pm::HPS hps);
