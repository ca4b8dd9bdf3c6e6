/*
 * Keeps text styles in three stages: a constant built-in table, a process-wide working copy that
 * can be changed, and a copy inside each style sheet. The working copy is filled from the built-in
 * table on first use, and a sheet takes its contents from the working copy when constructed or
 * reset. A changed default therefore reaches an existing sheet only at its next reset. Lookups
 * compare ids instead of indexing, and fall back to entry 0 for an unknown id.
 */
#include "layout/style_sheet.h"

#include <cstring>

namespace {

// Builds one table entry. A -1 or an empty face is stored as it stands and means "inherited" when
// the style is merged later, whereas 0 is a real value that replaces the one in effect.
LSStyleEntry row(int32_t id, const char* face, int32_t size, int32_t colour, int32_t flags,
                 int32_t before, int32_t after, int32_t align, int32_t marker, int32_t gap,
                 int32_t spaceBefore, int32_t spaceAfter, int32_t left, int32_t right,
                 int32_t first) {
    LSStyleEntry e;
    e.id = id;
    copyFace(e.style.face, face);
    e.style.size = size;
    e.style.colour = colour;
    e.style.fontFlags = flags;
    e.style.breakBefore = before;
    e.style.breakAfter = after;
    e.style.alignment = align;
    e.style.listMarker = marker;
    e.style.lineGap = gap;
    e.style.spaceBefore = spaceBefore;
    e.style.spaceAfter = spaceAfter;
    e.style.leftIndent = left;
    e.style.rightIndent = right;
    e.style.firstLineOffset = first;
    // Every built-in style carries tab stops of 0: merged, they make a tab jump to the line
    // start less the first-line offset, which is what hangs list items behind their bullets.
    for (uint16_t& t : e.style.tabs) t = 0;
    return e;
}

// Face ""  means inherited. Columns: id, face, size, colour, flags, break before, break after,
// alignment, list marker, line gap, space before, space after, left, right, first-line offset.
const LSStyleEntry kBuiltin[kStyleCount] = {
    row(0, "Tms Rmn", 12, 1, 0, 1, 0, 1, 0, 10, 7, 7, 0, 0, 0),
    row(1, "Tms Rmn", 26, -1, 0, 1, 1, 1, 0, 10, 10, 7, 0, 0, 0),
    row(2, "Tms Rmn", 22, -1, 0, 1, 1, 1, 0, 10, 10, 7, 0, 0, 0),
    row(3, "Tms Rmn", 18, -1, 0, 1, 1, 1, 0, 10, 10, 7, 0, 0, 0),
    row(4, "Tms Rmn", 18, -1, 0, 1, 1, 1, 0, 10, 6, 4, 0, 0, 0),
    row(5, "Tms Rmn", 16, -1, 1, 1, 1, 1, 0, 10, 6, 4, 0, 0, 0),
    row(6, "Tms Rmn", 16, -1, 1, 1, 1, 1, 0, 10, 6, 4, 0, 0, 0),
    row(7, "Tms Rmn", 16, -1, 1, 1, 1, 1, 0, 10, 6, 4, 0, 0, 0),
    row(8, "", -1, -1, -1, 0, 0, -1, 1, -1, 0, 0, 40, -1, -1),
    row(9, "", -1, -1, -1, 0, 0, -1, -3, -1, 0, 0, 40, -1, -1),
    row(11, "", -1, -1, -1, 0, 0, -1, 0, -1, 0, 0, 0, -1, -1),
    row(10, "", -1, -1, -1, 1, 1, -1, -1, -1, 0, 0, -1, -1, -20),
    row(12, "", -1, -1, 1, 1, 1, -1, -1, -1, 0, 0, 0, -1, 0),
    row(13, "", -1, -1, -1, 1, 1, -1, -1, -1, 0, 0, 40, -1, 0),
    row(14, "", -1, -1, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
    row(15, "", -1, -1, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
    row(16, "", -1, -1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
    row(17, "Courier", 10, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
    row(18, "", -1, -1, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
    row(19, "Courier", 10, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
    row(20, "Courier", 10, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
    row(21, "", -1, -1, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
    row(22, "", -1, -1, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
    row(23, "", -1, -1, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
    row(24, "", -1, -1, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
    row(25, "", -1, -1, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
    row(26, "", -1, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
    row(27, "", -1, -1, 16, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
    row(28, "Tms Rmn", -1, -1, 4, 1, 1, 1, 0, 10, 0, 0, 0, 0, 0),
    row(29, "", -1, -1, -1, 1, 1, -1, -1, -1, 0, 0, 15, 0, 15),
    row(30, "Tms Rmn", -1, 2, 4, 1, 1, -1, 0, 10, 0, 0, 0, 0, 0),
    row(31, "", -1, 4, 8, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1),
    row(32, "Courier", 10, -1, 0, 1, 1, 1, -1, -1, 0, 0, -1, -1, -1),
};

// Holds only zeros until restoreBuiltinStyles has run, so code here reaches it through defaults().
LSStyleEntry gDefaults[kStyleCount] = {};
bool gDefaultsReady = false;

LSStyleEntry* defaults() {
    if (!gDefaultsReady) restoreBuiltinStyles();
    return gDefaults;
}

}  // namespace

const LSStyleEntry* defaultStyles() { return defaults(); }

// Drops every change made by setDefaultStyle. Sheets already filled keep their contents until
// resetStyles.
void restoreBuiltinStyles() {
    std::memcpy(gDefaults, kBuiltin, sizeof gDefaults);
    gDefaultsReady = true;
}

// Starts from a record that changes nothing, so only the values given reach the table. For
// example, id 16 with face "Courier", size 10, flags 1 and colour 3 changes just the flags and
// colour.
void setDefaultStyle(int32_t id, const char* face, int32_t size, int32_t fontFlags, int32_t colour) {
    LSTextStyle part = newStyle();
    copyFace(part.face, face);
    part.size = size;
    part.colour = colour;
    part.fontFlags = fontFlags;
    // These styles take face and size from the text around them, so a face or size given for
    // them is not applied.
    if ((id >= 8 && id <= 16) || id == 26 || id == 27) {
        // An empty face and a size of -1 are what mergeFontPart skips; colour and flags still go
        // through.
        part.face[0] = 0;
        part.size = -1;
    } else if (id >= 21 && id <= 25) {
        part.size = -1;
    }
    // Fetching the table through defaults() fills it first, so a change made before any other use
    // is not overwritten by a later first fill.
    LSStyleEntry* table = defaults();
    LSStyleEntry* target = &table[0];
    for (int i = 0; i < kStyleCount; ++i) {
        // The id must be compared because position and id differ for two entries: index 10 holds
        // id 11 and index 11 holds id 10.
        if (table[i].id == id) {
            target = &table[i];
            break;
        }
    }
    mergeFontPart(target->style, part);
}

void LCStyleSheet::resetStyles() { std::memcpy(entries_, defaults(), sizeof entries_); }

// The pointer leads into this sheet, so writing through it alters the style for later lookups
// until resetStyles. It is never null; an unknown id can be told from id 0 only by *result.
LSTextStyle* LCStyleSheet::findStyle(int32_t id, int32_t* result) {
    for (LSStyleEntry& e : entries_) {
        if (e.id == id) {
            if (result) *result = 0;
            return &e.style;
        }
    }
    if (result) *result = -1;
    return &entries_[0].style;
}

int32_t LCStyleSheet::getStyle(int32_t id, LSTextStyle* out) const {
    for (const LSStyleEntry& e : entries_) {
        if (e.id == id) {
            *out = e.style;
            return 0;
        }
    }
    *out = entries_[0].style;
    return -1;
}
