// User colours and dithering.
//
// Colour numbers 0 ... 15 are the fixed colours, 16 ... 31 the instance's sixteen user
// colours (an RGB table in the instance record; an entry of 0, 0, 0 counts as free). When
// dithering is on for an instance, the GIF and JPEG loaders turn every image into 8 bits per
// pixel over one shared palette: a 6 x 6 x 6 colour cube at palette indices 16 ... 231
// (index 16 + 36 r + 6 g + b has the channel values 51 r, 51 g, 51 b), filled by ordered
// dithering with an 8 x 8 Bayer matrix.
#pragma once

#include <cstdint>

struct c_bitmap;

// First and last user colour number.
constexpr int16_t LPX_FIRST_USER_COLOR = 16;
constexpr int16_t LPX_LAST_USER_COLOR = 31;

extern "C" {

// User colours ----------------------------------------------------------------------------

// Stores red, green, blue (low 8 bits each) for colour number 16 ... 31; other numbers
// change nothing. Returns number - 16 in either case.
int16_t Li_Set_Usercolor(int16_t instance, int16_t number, int16_t red, int16_t green,
                         int16_t blue);
int16_t L_Set_Usercolor(int16_t number, int16_t red, int16_t green, int16_t blue);

// For 16 ... 31 the stored red, green, blue and the number; otherwise -1 in all three
// outputs and -1. Null outputs are skipped.
int16_t Li_Get_Usercolor_RGB(int16_t instance, int16_t number, int16_t* red, int16_t* green,
                             int16_t* blue);

// The colour number of an RGB value: one of the sixteen fixed values (255,255,255 -> 0,
// 0,0,0 -> 1, ... 128,0,128 -> 15), else the first user colour holding exactly that value,
// else -1.
int16_t Li_Get_Usercolor(int16_t instance, int16_t red, int16_t green, int16_t blue);

// The colour number that draws exactly this RGB value: a fixed number whose drawing colour
// it is (0 white, 1 black, 2 red, 3 green, 4 dark blue 0,0,128, 5 cyan, 6 yellow, 7 dark pink
// 128,0,128, 9 dark grey 128,128,128, 10 pink 255,0,255, 12 blue 0,0,255), else the first
// user colour holding it, else -1. Unlike Li_Get_Usercolor it never gives a number that
// draws another colour (Li_Get_Usercolor gives 11 for 0,128,0, which draws black).
int16_t Li_Get_Drawn_Usercolor(int16_t instance, int16_t red, int16_t green, int16_t blue);

// Stores the colour in the first free user colour and returns its number (16 ...); -1 when
// all sixteen are used.
int16_t Li_Set_Next_Usercolor(int16_t instance, int16_t red, int16_t green, int16_t blue);

// Frees all sixteen user colours.
void Li_Delete_Usercolors(int16_t instance);

// Dithering -------------------------------------------------------------------------------

// Builds the shared cube palette and cube map and turns dithering on for the instance.
// Returns 1.
int16_t Li_Init_Dithering(int16_t instance);
// Turns dithering off for the instance. Returns 1.
int16_t Li_Exit_Dithering(int16_t instance);

// Dithers an 8-, 24- or 32-bit source into result: result gets a new 8-bit pixel array (its
// old one is freed), the source's size fields and transparent index, and the shared
// dithering palette (256 entries, not owned by the record). dx and dy shift the threshold
// matrix (columns and memory rows). 1, or -1 for a null record, another bit depth, a pixel
// array too small for the size fields, or no memory.
int16_t Li_Dither_BMP(int16_t instance, const c_bitmap* source, c_bitmap* result, int16_t dx,
                      int16_t dy);

// The shared dithering palette (256 entries of red, green, blue, 0), built on first use.
// Records that point to it do not own their palette.
const uint8_t* Lpx_Dither_Palette(void);

}  // extern "C"
