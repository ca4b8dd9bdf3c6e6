// Drawing bitmap records into a presentation space: the raster operations of the copy modes,
// stretching, and drawing with one palette colour left transparent. The window layer finds
// the presentation space and the height of the drawing surface and calls in here.
#pragma once

#include <cstdint>

#include "lpx/bitmap.h"
#include "pm/gpi.h"

// Flags of Li_draw_bitmap_rop.
constexpr int16_t LPX_DRAW_KEEP_STATE = 0x0001;       // do not save and restore the space's state
constexpr int16_t LPX_DRAW_BACK_LEAVEALONE = 0x0002;  // background mix leave-alone
constexpr int16_t LPX_DRAW_FORE_LEAVEALONE = 0x0004;  // foreground mix leave-alone

// The raster operation of a copy mode: 1 S and D, 2 S and not D, 4 not S and D, 7 S or D,
// 8 not (S or D), 12 not S, 13 not S or D, any other plain S.
int32_t Lpx_Copy_Mode_Rop(int16_t mode);

// Draws the record's source part (src_*, src_y counted from the top row) into its target
// rectangle (dst_*, top-left origin; dst_w / dst_h 0 become src_w / src_h and are stored) of
// a surface `surfaceHeight` pixels high, with raster operation rop, stretched when the sizes
// differ. A record of fewer than 3 colours draws black and white. Returns 1, or 0 when nothing
// could be drawn.
int16_t Li_draw_bitmap_rop(pm::HPS hps, int32_t surfaceHeight, c_bitmap* bitmap, int32_t rop,
                           int16_t flags);

// What L_Draw_Bitmap does once it has the presentation space: the transparent path when the
// record has a transparent index inside its palette, format 1 and an unstretched target;
// otherwise Li_draw_bitmap_rop with the raster operation of the copy mode. Returns 1 or 0.
int16_t Li_draw_bitmap_ps(pm::HPS hps, int32_t surfaceHeight, c_bitmap* bitmap, int16_t mode);
