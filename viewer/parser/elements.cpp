#include "parser/elements.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "frames/frame_handlers.h"
#include "layout/style_sheet.h"
#include "parser/handlers.h"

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

// The rows of the table sorted by name (the table's own order is kept for its row numbers).
struct SortedElements {
    int32_t rows[kElementCount];
    int32_t count = 0;
    SortedElements() {
        for (int32_t i = 1; kElements[i].name[0]; ++i) rows[count++] = i;
        std::stable_sort(rows, rows + count,
                         [](int32_t a, int32_t b) { return std::strcmp(kElements[a].name, kElements[b].name) < 0; });
    }
};

}  // namespace

int32_t findElement(const char* name) {
    static const SortedElements sorted;
    // Table names are upper case and shorter than their field: the name in upper case, then a
    // binary search.
    char upper[sizeof kElements[0].name];
    size_t length = 0;
    for (; name[length]; ++length) {
        if (length + 1 >= sizeof upper) return -1;
        upper[length] = char(std::toupper(uint8_t(name[length])));
    }
    upper[length] = '\0';
    const int32_t* end = sorted.rows + sorted.count;
    const int32_t* it = std::lower_bound(sorted.rows, end, upper, [](int32_t row, const char* key) {
        return std::strcmp(kElements[row].name, key) < 0;
    });
    return it != end && std::strcmp(kElements[*it].name, upper) == 0 ? *it : -1;
}
