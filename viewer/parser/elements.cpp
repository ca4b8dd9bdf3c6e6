/*
 * Holds the table that ties element names to their handlers and style ids, and finds a row by
 * name. findElement turns the name into upper case and looks it up in a hash index, which is built
 * from the table at the first call and not changed afterwards. The result is a row number rather
 * than a pointer, so the order of the rows matters to whoever keeps such numbers.
 */
#include "parser/elements.h"

#include <algorithm>
#include <cstring>

#include "frames/frame_handlers.h"
#include "layout/style_sheet.h"
#include "parser/handlers.h"

// Lookup does not depend on alphabetical order. A new row goes just before the empty one, and
// kElementCount must grow with it; a row put in near the top would shift A away from kAnchorRow.
const LSElement kElements[] = {
    {"DEFAULT", handleSkip, nullptr, -1},
    {"!--", handleComment, nullptr, -1},
    {"A", handleAnchor, handleAnchorEnd, STYLE_LINK},
    {"ABBREV", handlePhrase, handlePhraseEnd, 25},
    {"ACRONYM", handlePhrase, handlePhraseEnd, 24},
    {"ADDRESS", handleBlock, handleBlockEnd, STYLE_ADDRESS},
    {"AU", handlePhrase, handlePhraseEnd, 22},
    {"B", handleFontStyle, handleFontStyleEnd, -1},
    {"BASE", handleBase, nullptr, -1},
    {"BIG", handleFontStyle, handleFontStyleEnd, -1},
    {"BODY", handleBody, nullptr, -1},
    {"BQ", handleBlock, handleBlockEnd, STYLE_BLOCKQUOTE},
    {"BLOCKQUOTE", handleBlock, handleBlockEnd, STYLE_BLOCKQUOTE},
    {"BR", handleLineBreak, nullptr, -1},
    {"CAPTION", handleTablePart, handleTablePartEnd, -1},
    {"CENTER", handleFontStyle, handleFontStyleEnd, -1},
    {"CITE", handlePhrase, handlePhraseEnd, 15},
    {"CODE", handlePhrase, handlePhraseEnd, 17},
    {"COL", handleTablePart, handleTablePartEnd, -1},
    {"COLGROUP", handleTablePart, handleTablePartEnd, -1},
    {"DD", handleDefinitionItem, handleItemEnd, STYLE_DD},
    {"DEL", handlePhrase, handlePhraseEnd, 27},
    {"DFN", handlePhrase, handlePhraseEnd, 21},
    {"DL", handleDefinitionList, handleListEnd, STYLE_DL},
    {"DT", handleDefinitionItem, handleItemEnd, STYLE_DT},
    {"EM", handlePhrase, handlePhraseEnd, 14},
    {"FIG", handleFigure, handleFigureEnd, -1},
    {"FONT", handleFont, handleFontEnd, -1},
    {"FORM", handleForm, handleFormEnd, -1},
    {"FRAME", handleFrame, nullptr, -1},
    {"FRAMESET", handleFrameSet, handleFrameSetEnd, -1},
    {"H1", handleHeading, handleHeadingEnd, 1},
    {"H2", handleHeading, handleHeadingEnd, 2},
    {"H3", handleHeading, handleHeadingEnd, 3},
    {"H4", handleHeading, handleHeadingEnd, 4},
    {"H5", handleHeading, handleHeadingEnd, 5},
    {"H6", handleHeading, handleHeadingEnd, 6},
    {"H7", handleHeading, handleHeadingEnd, 7},
    {"HR", handleRule, nullptr, -1},
    {"HTML", handleSkip, handleSkip, -1},
    {"I", handleFontStyle, handleFontStyleEnd, -1},
    {"IMG", handleImage, nullptr, -1},
    {"INPUT", handleInput, nullptr, -1},
    {"INS", handlePhrase, handlePhraseEnd, 26},
    {"KBD", handlePhrase, handlePhraseEnd, 19},
    {"LI", handleListItem, handleItemEnd, STYLE_LI},
    {"MENU", handleUnorderedList, handleListEnd, STYLE_UL},
    {"NOFRAME", handleNoFrames, nullptr, -1},
    {"NOFRAMES", handleNoFrames, nullptr, -1},
    {"NOTE", handleBlock, handleBlockEnd, STYLE_NOTE},
    {"OL", handleOrderedList, handleListEnd, STYLE_OL},
    {"P", handleParagraph, handleBlockEnd, STYLE_DEFAULT},
    {"PERSON", handlePhrase, handlePhraseEnd, 23},
    {"PRE", handlePre, handlePreEnd, STYLE_PRE},
    {"S", handleFontStyle, handleFontStyleEnd, -1},
    {"SAMP", handlePhrase, handlePhraseEnd, 18},
    {"SELECT", handleSelect, nullptr, -1},
    {"STRONG", handlePhrase, handlePhraseEnd, 16},
    {"SMALL", handleFontStyle, handleFontStyleEnd, -1},
    {"SUB", handleFontStyle, handleFontStyleEnd, -1},
    {"SUP", handleFontStyle, handleFontStyleEnd, -1},
    {"T", handleFontStyle, handleFontStyleEnd, -1},
    {"TABLE", handleTable, handleTableEnd, -1},
    {"TBODY", handleTablePart, handleTablePartEnd, -1},
    {"TD", handleTablePart, handleTablePartEnd, -1},
    {"TFOOT", handleTablePart, handleTablePartEnd, -1},
    {"THEAD", handleTablePart, handleTablePartEnd, -1},
    {"TEXTAREA", handleTextArea, nullptr, -1},
    {"TH", handleTablePart, handleTablePartEnd, -1},
    {"TR", handleTablePart, handleTablePartEnd, -1},
    {"TT", handleFontStyle, handleFontStyleEnd, -1},
    {"TITLE", handleTitle, nullptr, -1},
    {"U", handleFontStyle, handleFontStyleEnd, -1},
    {"UL", handleUnorderedList, handleListEnd, STYLE_UL},
    {"VAR", handlePhrase, handlePhraseEnd, 20},
    // Behind the original 74 rows, so that their row numbers stay.
    {"SCRIPT", handleRawText, nullptr, -1},
    {"STYLE", handleRawText, nullptr, -1},
    {"", nullptr, nullptr, -1},
};

namespace {

// FNV-1a of a name already in upper case.
uint32_t nameHash(const char* name, size_t length) {
    uint32_t h = 2166136261u;
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed. The product
    // wraps at 32 bits, as the hash expects.
    for (size_t i = 0; i < length; ++i) h = (h ^ uint8_t(name[i])) * 16777619u;
    return h;
}

// The rows of the table by the hash of their names (the table's own order is kept for its row
// numbers): open addressing in slots more than three times as many as names, so a tag name is
// found by one hash and mostly one comparison. A name that occurs twice finds its first row.
struct ElementIndex {
    // The 76 indexed names leave most slots empty. At least one must stay empty, since an empty
    // slot is what ends the search for an unknown name.
    static constexpr uint32_t kSlots = 256;
    int16_t slots[kSlots];

    ElementIndex() {
        // The slots must all be marked empty before the loop, because find already runs on the
        // half-built index.
        std::fill(slots, slots + kSlots, int16_t(-1));
        // Starting at row 1 keeps "DEFAULT" out, so a tag of that name counts as unknown. The
        // empty name of the last row ends the loop.
        for (int16_t row = 1; kElements[row].name[0]; ++row) {
            const char* name = kElements[row].name;
            if (find(name, std::strlen(name)) >= 0) continue;
            // Takes the first free slot from the hash onwards, going from 255 back to 0. find
            // walks the same path, so both must step alike.
            uint32_t at = nameHash(name, std::strlen(name)) % kSlots;
            while (slots[at] >= 0) at = (at + 1) % kSlots;
            slots[at] = row;
        }
    }

    // Needs upper to be terminated, for strcmp, and length to be its exact length, for the hash.
    // Names are not removed from the index, so the first empty slot proves that the name is
    // absent.
    int32_t find(const char* upper, size_t length) const {
        for (uint32_t at = nameHash(upper, length) % kSlots; slots[at] >= 0; at = (at + 1) % kSlots) {
            if (std::strcmp(kElements[slots[at]].name, upper) == 0) return slots[at];
        }
        return -1;
    }
};

}  // namespace

int32_t findElement(const char* name) {
    // Built once, when control first passes here; C++ makes other threads wait until that is done.
    static const ElementIndex index;
    // Table names are upper case (ASCII) and shorter than their field.
    char upper[sizeof kElements[0].name];
    size_t length = 0;
    for (; name[length]; ++length) {
        // Leaves room for the terminator: with a 12-byte field, 11 characters still fit and a
        // twelfth gives -1. No row can hold a longer name, so nothing is missed.
        if (length + 1 >= sizeof upper) return -1;
        const char c = name[length];
        // Written out for ASCII so that the locale has no influence; other bytes pass unchanged
        // and match no name.
        upper[length] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    // An empty name gets this far too and gives -1, since no empty name is in the index.
    upper[length] = '\0';
    return index.find(upper, length);
}
