// Rectangles, coordinate conversion, byte and word access, byte-order swapping, rounding and
// number formatting shared by the whole toolkit and its clients.
#pragma once

#include <cstdint>

// A rectangle in work-area coordinates (origin top left, y down). It covers x1 ... x2 - 1 and
// y1 ... y2 - 1: the right and bottom edges lie just outside.
struct LpxRect {
  int16_t x1;
  int16_t y1;
  int16_t x2;
  int16_t y2;
};

// Number format descriptor for L_ftoa: bits 0-3 kind (1 exponential, 2 fixed, else automatic),
// bits 4-7 field width, bits 8-11 decimals, bits 12-15 non-zero = always show the sign.
constexpr uint16_t LPX_FORMAT_EXPONENTIAL = 1;
constexpr uint16_t LPX_FORMAT_FIXED = 2;
// Automatic kind, width 4, 4 decimals: the descriptor L_Get_Format uses.
constexpr uint16_t LPX_FORMAT_DEFAULT = 0x0440;

extern "C" {

// Rectangles ------------------------------------------------------------------------------

// Sets r to (x, y, x + w, y + h); returns y + h.
int16_t L_Set_Rect(LpxRect* r, int16_t x, int16_t y, int16_t w, int16_t h);
// Reads r back as position and size (x1, y1, x2 - x1, y2 - y1); returns the height.
int16_t L_Get_Rect(int16_t* x, int16_t* y, int16_t* w, int16_t* h, const LpxRect* r);
// Grows r by dx on the left and on the right and by dy at top and bottom (negative shrinks);
// returns dy.
int16_t L_Size_Rect(LpxRect* r, int16_t dx, int16_t dy);
// 1 if the point (x in the low 16 bits, y in the high 16 bits) lies in r, both edges
// included (x1 <= x <= x2, y1 <= y <= y2), else 0.
int16_t L_Pt_In_Rect(int32_t point, const LpxRect* r);
// 1 if (x, y) lies in r with the right and bottom edges excluded, else 0.
int16_t L_XY_In_Rect(int16_t x, int16_t y, const LpxRect* r);
// 1 if inner's top-left corner and its last pixel (x2 - 1, y2 - 1) both lie in outer (by the
// rule of L_Pt_In_Rect), else 0.
int16_t L_Rect_In_Rect(const LpxRect* inner, const LpxRect* outer);
// out = the overlap of a and b, written even when empty; 1 if it is not empty, else 0.
// out may be a or b.
int16_t L_Rect_Intersect(LpxRect* out, const LpxRect* a, const LpxRect* b);
// out = the smallest rectangle holding a and b. out may be a or b.
void L_Rect_Union(LpxRect* out, const LpxRect* a, const LpxRect* b);

// Conversion between window-local (work-area) and global coordinates, by the work area of
// the window record. A window number without a record changes nothing (the window table
// reports the bad number).
void L_Global2Local(int16_t window, LpxRect* r);
void L_Local2Global(int16_t window, LpxRect* r);
void L_GlobalXYLocal(int16_t window, int16_t* x, int16_t* y);
void L_LocalXYGlobal(int16_t window, int16_t* x, int16_t* y);

// Bytes and words -------------------------------------------------------------------------

// Swaps the two bytes at p (a big-endian file word to machine order or back); returns the
// byte that was first.
uint8_t L_Flip_Word(void* p);
// Reverses the four bytes at p.
void L_Flip_Long(void* p);
// Bits 8-15 and bits 0-7 of v.
int16_t L_Hi(int16_t v);
int16_t L_Lo(int16_t v);
// *p becomes its low byte + v * 256.
void L_Set_Hi(int16_t* p, int16_t v);
// *p becomes v + its high byte * 256 (v is not masked, so bits above 7 add in).
void L_Set_Lo(int16_t* p, int16_t v);
// Bits 16-31 (unsigned) and bits 0-15 (signed) of v.
uint16_t L_Hiword(int32_t v);
int16_t L_Loword(int32_t v);
// *p becomes (its low word as a signed 16-bit value) + v * 65536.
void L_Set_Hiword(int32_t* p, int32_t v);
// *p becomes its high word * 65536 + (v as a signed 16-bit value).
void L_Set_Loword(int32_t* p, int32_t v);

// Rounding --------------------------------------------------------------------------------

// Halves away from zero: 2.5 -> 3, -2.5 -> -3.
int32_t L_Round(float x);
// L_Round as a 16-bit value.
int16_t L_Sround(float x);
// Towards minus infinity (a value within 1e-15 of an integer counts as that integer).
int16_t L_Rounddn(float x);
// Towards plus infinity (likewise with the 1e-15 tolerance).
int16_t L_Roundup(float x);

// Text ------------------------------------------------------------------------------------

// 1 if every character of text is a decimal digit (also for ""), else 0.
int16_t L_Is_Number(const char* text);
// Formats x by the descriptor *format (see LPX_FORMAT_*) left-aligned into out; an exponent
// is written short (1.2346e5, 1e-5, 2e0). out must hold 64 bytes: a fixed-point value near the
// float range with 9 decimals is about 50 characters long.
void L_ftoa(char* out, float x, const uint16_t* format);
// x (used as a 32-bit float) in the default format, at most 10 characters, in a buffer shared
// by the whole process that the next call overwrites.
char* L_Get_Format(double x);

}  // extern "C"
