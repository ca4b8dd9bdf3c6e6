/*
 * Turns the raw text of attributes into numbers, flags and colours. Words go through keyword(),
 * which searches a small table and falls back to a default. Lengths take their leading number
 * first and their unit from the text behind it, while comma lists are cut by listEntry() and read
 * entry by entry. Most parsers accept null for a missing attribute and give it a result of its
 * own; colorValue() needs a real string.
 */
#include "parser/values.h"

#include <cctype>
#include <cstring>
#include <strings.h>

#include "layout/rgb_color.h"
#include "parser/attributes.h"

namespace {

struct Keyword {
    const char* name;
    int32_t value;
};

// The whole value must match, in either case: "left" finds LEFT, but "left " with a trailing space
// gives `otherwise`, as null does.
template <size_t N>
int32_t keyword(const char* value, const Keyword (&table)[N], int32_t otherwise) {
    if (value == nullptr) return otherwise;
    for (const Keyword& k : table) {
        if (strcasecmp(value, k.name) == 0) return k.value;
    }
    return otherwise;
}

// The text behind the leading digits and spaces of a value.
const char* behindNumber(const char* value) {
    while (*value == ' ' || (*value >= '0' && *value <= '9')) ++value;
    // For "12 pt" this is "pt"; for a plain number it is the terminator. A sign is not skipped.
    return value;
}

// The -1 lets colorValue() find the first digit as well as replace bad ones by 0.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An entry of a comma list: leading whitespace skipped, at most 23 characters, trailing
// spaces removed.
const char* listEntry(const char* p, char* entry) {
    while (*p && *p != ',' && uint8_t(*p) <= 0x20) ++p;
    size_t n = 0;
    while (*p && *p != ',') {
        // The limit leaves room for the terminator in the caller's 24 bytes. Longer entries are
        // still walked to their comma, so the next entry starts in the right place.
        if (n < 23) entry[n++] = *p;
        ++p;
    }
    while (n > 0 && entry[n - 1] == ' ') --n;
    entry[n] = 0;
    // Null ends the caller's loop. A trailing comma still yields one more, empty entry: "10,"
    // gives "10" and "".
    return *p == ',' ? p + 1 : nullptr;
}

}  // namespace

int32_t parseAlign(const char* value) {
    static const Keyword table[] = {
        {"LEFT", 1}, {"RIGHT", 2}, {"CENTER", 4}, {"JUSTIFY", 8}, {"BLEEDLEFT", 1},
        {"BLEEDRIGHT", 2}, {"TOP", 0x80}, {"MIDDLE", 0x200}, {"BOTTOM", 0x100},
    };
    return keyword(value, table, 0);
}

// Gives one of three results: no side for a missing value, a side for a known word, otherwise a
// distance. "2 in" matches no side and becomes distance 2 with unit 3. The distance case leaves
// `side` as the caller set it.
void parseClear(const char* value, LSClear* clear) {
    static const Keyword sides[] = {{"LEFT", kClearLeft}, {"RIGHT", kClearRight}, {"ALL", kClearAll}};
    if (value == nullptr) {
        clear->kind = kClearToSide;
        clear->side = 0;
        return;
    }
    int32_t side = keyword(value, sides, 0);
    if (side != 0) {
        clear->kind = kClearToSide;
        clear->side = side;
        return;
    }
    clear->kind = kClearDistance;
    parseUnitLength(value, &clear->distance, &clear->unit);
}

int32_t parseUnitKeyword(const char* value) {
    static const Keyword units[] = {{"PT", 1}, {"PI", 2}, {"IN", 3}, {"CM", 4}, {"MM", 5}, {"EN", 6}};
    return keyword(value, units, 0);
}

// A number without a known unit gets unit 0: "12 pt" gives 12 and 1, "12" gives 12 and 0.
void parseUnitLength(const char* value, int32_t* number, int32_t* unit) {
    if (value == nullptr) {
        *number = 0;
        *unit = 0;
        return;
    }
    *number = leadingInt(value);
    *unit = parseUnitKeyword(behindNumber(value));
}

void parseWidth(const char* value, int32_t* number, int32_t* unit) {
    if (value == nullptr) {
        *number = 0;
        *unit = WIDTH_UNSET;
        return;
    }
    *number = leadingInt(value);
    // Only the first character behind the number counts: "50%" is a percentage, "2*" a relative
    // width, and "100" or "100px" pixels.
    char c = *behindNumber(value);
    *unit = c == '%' ? WIDTH_PERCENT : c == '*' ? WIDTH_RELATIVE : WIDTH_PIXELS;
}

// The entry with the empty name ends the search in colorValue() and must stay last.
const LSNamedColor kNamedColors[] = {
    {"FUCHSIA", 255, 0, 255},      {"GRAY", 128, 128, 128},        {"GREEN", 0, 128, 0},
    {"LIME", 0, 255, 0},           {"MAROON", 128, 0, 0},          {"NAVY", 0, 0, 128},
    {"OLIVE", 128, 128, 0},        {"PURPLE", 128, 0, 128},        {"RED", 255, 0, 0},
    {"SILVER", 192, 192, 192},     {"TEAL", 0, 128, 128},          {"WHITE", 255, 255, 255},
    {"YELLOW", 255, 255, 0},       {"ALICEBLUE", 240, 248, 255},   {"ANTIQUEWHITE", 250, 235, 215},
    {"AQUA", 0, 255, 255},         {"AQUAMARINE", 127, 255, 212},  {"AZURE", 240, 255, 255},
    {"BEIGE", 245, 245, 220},      {"BISQUE", 255, 228, 196},      {"BLACK", 0, 0, 0},
    {"BLANCHEDALMOND", 255, 235, 205}, {"BLUE", 0, 0, 255},        {"BLUEVIOLET", 138, 43, 226},
    {"BROWN", 165, 42, 42},        {"BURLYWOOD", 222, 184, 135},   {"CADETBLUE", 95, 158, 160},
    {"CHARTREUSE", 127, 255, 0},   {"CHOCOLATE", 210, 105, 30},    {"CORAL", 255, 127, 80},
    {"CORNFLOWERBLUE", 100, 149, 237}, {"CORNSILK", 255, 248, 220}, {"CRIMSON", 220, 20, 60},
    {"CYAN", 0, 255, 255},         {"", 0, 0, 0},
};

void colorValue(const char* value, int16_t* red, int16_t* green, int16_t* blue) {
    // Only values starting with a letter are looked up as names. A name not in the table falls
    // through to the digit reading below: "DARKRED" is read as DA 00 0E, which gives 218, 0, 14.
    if (std::isalpha(uint8_t(value[0])) && uint8_t(value[0]) < 0x80) {
        for (const LSNamedColor* c = kNamedColors; c->name[0]; ++c) {
            if (strcasecmp(value, c->name) == 0) {
                *red = c->red;
                *green = c->green;
                *blue = c->blue;
                return;
            }
        }
    }
    // Three pairs from the first hexadecimal digit on; a character that is no digit, and every
    // position beyond the end, counts as 0.
    const char* p = value;
    while (*p && hexDigit(*p) < 0) ++p;
    // Positions start as 0, so short values are filled up on the right: "#FF8000" gives 255, 128,
    // 0, but "#F80" gives 248, 0, 0.
    int digits[6] = {};
    for (int i = 0; i < 6 && *p; ++i, ++p) digits[i] = hexDigit(*p) < 0 ? 0 : hexDigit(*p);
    *red = int16_t(digits[0] * 16 + digits[1]);
    *green = int16_t(digits[2] * 16 + digits[3]);
    *blue = int16_t(digits[4] * 16 + digits[5]);
}

// Returns what set() gives for the colour, or -1 with the colour reset when the value is missing.
int32_t parseColor(const char* value, LCRGBColor* colour, int16_t instance) {
    if (value == nullptr) {
        colour->reset();
        return -1;
    }
    int16_t r, g, b;
    colorValue(value, &r, &g, &b);
    return colour->set(r, g, b, instance);
}

// Fills at most kMaxLengths entries and ignores the rest. "50%,2*,100" gives 50 percent, 2
// relative and 100 pixels. An empty string is not a missing value: it still counts as one entry,
// in pixels.
int32_t parseLengthList(const char* value, LSLength out[kMaxLengths]) {
    if (value == nullptr) return 0;
    int32_t count = 0;
    const char* p = value;
    while (p != nullptr && count < kMaxLengths) {
        char entry[24];
        p = listEntry(p, entry);
        size_t n = std::strlen(entry);
        char last = n ? entry[n - 1] : 0;
        out[count].unit = last == '%' ? WIDTH_PERCENT : last == '*' ? WIDTH_RELATIVE : WIDTH_PIXELS;
        out[count].number = leadingInt(entry);
        ++count;
    }
    return count;
}

// Each entry is an optional alignment letter, in either case, and a width. "L20,40" gives
// alignment 1 with width 20, then alignment 0 with width 40.
std::vector<LSColSpec> parseColSpec(const char* value) {
    std::vector<LSColSpec> specs;
    if (value == nullptr) return specs;
    for (const char* p = value; p != nullptr;) {
        char entry[24];
        p = listEntry(p, entry);
        LSColSpec column{0, 0};
        char first = char(std::toupper(uint8_t(entry[0])));
        switch (first) {
        case 'L': column.align = 1; break;
        case 'C': column.align = 4; break;
        case 'R': column.align = 2; break;
        case 'J': column.align = 8; break;
        case 'D': column.align = 16; break;
        default: break;
        }
        // A first character that is no digit is stepped over even when it names no alignment.
        if (entry[0] >= '0' && entry[0] <= '9') column.width = leadingInt(entry);
        else if (entry[0]) column.width = leadingInt(entry + 1);
        specs.push_back(column);
    }
    return specs;
}

int32_t parseFrameSides(const char* value) {
    // The values are bits for the four sides, so HSIDES is ABOVE plus BELOW (1 + 2) and BOX is all
    // four (3 + 12).
    static const Keyword table[] = {{"ABOVE", 1}, {"BELOW", 2}, {"HSIDES", 3}, {"LHS", 4},
                                    {"RHS", 8},   {"VSIDES", 12}, {"BOX", 15}, {"BORDER", 15}};
    return keyword(value, table, 0);
}

int32_t parseRules(const char* value) {
    // ALL joins ROWS and COLS (2 + 4) and does not contain the bit of GROUPS.
    static const Keyword table[] = {{"GROUPS", 1}, {"ROWS", 2}, {"COLS", 4}, {"ALL", 6}};
    return keyword(value, table, 0);
}

int32_t parseBulletType(const char* value) {
    static const Keyword table[] = {{"DISC", kBulletDisc}, {"CIRCLE", kBulletCircle}};
    return keyword(value, table, kBulletDefault);
}

int32_t parseYesNo(const char* value) {
    static const Keyword table[] = {{"NO", 0}};
    // Everything except NO gives 3, a missing value included.
    return keyword(value, table, 3);
}

int32_t parseInputType(const char* value) {
    static const Keyword table[] = {{"CHECKBOX", 1}, {"HIDDEN", 2}, {"IMAGE", 3}, {"RADIO", 4},
                                    {"RESET", 5},    {"SUBMIT", 6}, {"TEXT", 7},  {"PASSWORD", 8}};
    // A missing or unknown type counts as TEXT.
    return keyword(value, table, 7);
}
