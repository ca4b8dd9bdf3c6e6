// Parsers for attribute values: keywords, lengths with units, widths, colours and lists. Every
// parser takes the raw value text, which is null for a missing attribute.
#pragma once

#include <cstdint>
#include <vector>

#include "layout/records.h"

class LCRGBColor;

// ALIGN: LEFT/BLEEDLEFT 1, RIGHT/BLEEDRIGHT 2, CENTER 4, JUSTIFY 8, TOP 0x80, MIDDLE 0x200,
// BOTTOM 0x100 (the whole value is one keyword); anything else and a missing value give 0.
int32_t parseAlign(const char* value);

// CLEAR: missing gives kind 1 side 0; LEFT, RIGHT, ALL give kind 1 and side -2, -3, -4; any
// other value is a distance (kind 0) read with parseUnitLength, the side left as it was.
void parseClear(const char* value, LSClear* clear);

// A number with a unit behind its leading digits and spaces: PT 1, PI 2, IN 3, CM 4, MM 5, EN 6,
// anything else or nothing 0.
void parseUnitLength(const char* value, int32_t* number, int32_t* unit);
// The unit keyword alone (the UNITS attribute of images).
int32_t parseUnitKeyword(const char* value);

// WIDTH and HEIGHT: the number and, after its digits and spaces, '%' percent (2), '*' relative
// (3), anything else pixels (1). Missing gives 0 with unit 0.
void parseWidth(const char* value, int32_t* number, int32_t* unit);

// A colour name (34 names, any case) or hexadecimal RGB, mapped to a toolkit colour of
// `instance`. Returns the colour number (-1 when it cannot be mapped); a missing value resets
// the colour to "none" and returns -1.
int32_t parseColor(const char* value, LCRGBColor* colour, int16_t instance);
// The RGB value a colour text stands for (no mapping); used by parseColor.
void colorValue(const char* value, int16_t* red, int16_t* green, int16_t* blue);

// One named colour.
struct LSNamedColor {
    const char* name;
    int16_t red, green, blue;
};
// The 34 named colours, ended by a row with an empty name.
extern const LSNamedColor kNamedColors[];

// A length of a FRAMESET ROWS or COLS list.
struct LSLength {
    int32_t number;
    int32_t unit;  // 1 pixels, 2 percent, 3 relative
};
inline constexpr int kMaxLengths = 64;
// Comma-separated lengths, at most 64; returns the count written to out.
int32_t parseLengthList(const char* value, LSLength out[kMaxLengths]);

// A TABLE COLSPEC entry.
struct LSColSpec {
    int32_t width;
    int32_t align;  // L 1, C 4, R 2, J 8, D 16, or 0
};
// One entry per comma-separated part of the value (none for a missing value).
std::vector<LSColSpec> parseColSpec(const char* value);

// TABLE FRAME: ABOVE 1, BELOW 2, HSIDES 3, LHS 4, RHS 8, VSIDES 12, BOX and BORDER 15; else 0.
int32_t parseFrameSides(const char* value);
// TABLE RULES: GROUPS 1, ROWS 2, COLS 4, ALL 6; else 0.
int32_t parseRules(const char* value);
// UL TYPE: DISC -2, CIRCLE -4; else -3.
int32_t parseBulletType(const char* value);
// FRAME SCROLLING: NO 0; else 3.
int32_t parseYesNo(const char* value);
// INPUT TYPE: CHECKBOX 1, HIDDEN 2, IMAGE 3, RADIO 4, RESET 5, SUBMIT 6, TEXT 7, PASSWORD 8;
// else 7.
int32_t parseInputType(const char* value);
