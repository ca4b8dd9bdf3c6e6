/*
 * Builds and combines style records in which -1, an empty face or a first tab stop of kNoTab
 * leaves the current value alone.
 */
#include "layout/text_style.h"

#include <cstring>

LSTextStyle newStyle() {
    LSTextStyle s;
    std::memset(s.face, 0, sizeof s.face);
    s.size = s.colour = s.fontFlags = -1;
    s.breakBefore = s.breakAfter = s.alignment = s.listMarker = -1;
    s.lineGap = s.spaceBefore = s.spaceAfter = -1;
    s.leftIndent = s.rightIndent = s.firstLineOffset = -1;
    for (uint16_t& t : s.tabs) t = kNoTab;
    return s;
}

// The destination needs kFaceSize bytes. Clearing all 32 and copying at most 31 keeps the
// terminator; a null source gives an empty face. The two must not overlap, since the source would
// be wiped first.
void copyFace(char* destination, const char* source) {
    std::memset(destination, 0, kFaceSize);
    if (source) std::strncpy(destination, source, kFaceSize - 1);
}

void mergeFontPart(LSTextStyle& current, const LSTextStyle& record) {
    if (record.face[0]) copyFace(current.face, record.face);
    if (record.size != -1) current.size = record.size;
    if (record.colour != -1) current.colour = record.colour;
    if (record.fontFlags != -1) current.fontFlags = record.fontFlags;
}

// Values replace and do not add up: a left indent of 40 merged over 15 gives 40, and 0 gives 0.
void mergeStyle(LSTextStyle& current, const LSTextStyle& record, int32_t forcedAlignment) {
    mergeFontPart(current, record);
    auto take = [](int32_t& into, int32_t from) {
        if (from != -1) into = from;
    };
    take(current.breakBefore, record.breakBefore);
    take(current.breakAfter, record.breakAfter);
    take(current.alignment, record.alignment);
    take(current.listMarker, record.listMarker);
    take(current.lineGap, record.lineGap);
    take(current.spaceBefore, record.spaceBefore);
    take(current.spaceAfter, record.spaceAfter);
    take(current.leftIndent, record.leftIndent);
    take(current.rightIndent, record.rightIndent);
    take(current.firstLineOffset, record.firstLineOffset);
    // The stops are taken as a whole list, decided by the first one alone.
    if (record.tabs[0] != kNoTab) std::memcpy(current.tabs, record.tabs, sizeof current.tabs);
    // Comes last so that it wins over the record's own alignment.
    if (forcedAlignment != -1) current.alignment = forcedAlignment;
}
