// The parser of one viewer window: reads the HTML input in one pass and writes the output
// stream through the element handlers. There is no tree; the handlers keep the few pieces of
// state a document needs (styles, counters, the open link) here.
#pragma once

#include <cstdint>

#include "layout/records.h"
#include "layout/text_style.h"
#include "parser/attributes.h"
#include "parser/style_stack.h"

class LCForms;
class LCFrameCell;
class LCFrameSet;
class LCInput;
class LCOutput;
class LCStyleSheet;
class LCTable;
class LCTables;
struct LSViewColors;

inline constexpr int kTitleSize = 256;

// The page facts of a viewer window that a document sets.
struct LSPageInfo {
    char title[kTitleSize] = {};
    char baseDir[kUrlSize] = {};     // directory the document's relative names resolve against
    char secondName[kUrlSize] = {};  // TARGET of the document's BASE element
};

// Loads a picture for IMG, FIG and the BODY background, resolving `source` against `baseDir`:
// 0 loaded (or shared), 1 placeholder, -1 a file that could not be decoded.
using LFLoadImage = int32_t (*)(void* owner, const char* baseDir, const char* source, LSPicture* picture);

// Everything a parse reads and writes besides its own state; filled by the viewer window.
struct LSParseEnv {
    LCInput* input = nullptr;
    LCOutput* output = nullptr;
    LCStyleSheet* styles = nullptr;
    LSViewColors* view = nullptr;
    LSPageInfo* page = nullptr;
    LCTables* tables = nullptr;  // the document's tables; without them table tags are dropped
    LCForms* forms = nullptr;  // the document's forms; without them form tags are dropped
    const int32_t* showImages = nullptr;  // null counts as 1
    int32_t ownsWindow = 0;               // the title then starts with the viewer's name
    int16_t instance = 0;                 // toolkit instance (user colours)
    int16_t window = 0;                   // toolkit window (its name is the title)
    // Image loading; without it images are written without a picture.
    LFLoadImage loadImage = nullptr;
    void* imageOwner = nullptr;
    // Called at every document start to reset what other parts keep per document (images,
    // forms, tables, frame sets).
    void (*onDocumentStart)(void* owner) = nullptr;
    // Called after the whole input was read (a frame set the document defined is laid out
    // then).
    void (*onDocumentEnd)(void* owner) = nullptr;
    void* documentOwner = nullptr;
};

inline constexpr int kHeadingLevels = 7;
inline constexpr int kListLevels = 32;
inline constexpr int kFrameSetDepth = 32;
inline constexpr int kTableDepth = 8;

class LCParser {
public:
    explicit LCParser(const LSParseEnv& env);
    LCParser(const LCParser&) = delete;
    LCParser& operator=(const LCParser&) = delete;

    // Resets the document state and reads the whole input into the output stream. Returns 0.
    int32_t parse();

    // --- helpers of the element handlers ---

    // Reads the tag's attributes, consuming it, unless the handler was called by another one
    // (negative elementIndex).
    void readAttributes(int32_t elementIndex);
    // Consumes the rest of the tag unless called by another handler.
    void consumeTag(int32_t elementIndex);
    // Appends OUT_STYLE with a copy of the current style.
    void emitStyle();
    // Appends OUT_CLEAR with a copy of the record when it has a side.
    void emitClear(const LSClear& clear);
    // The saving start tag: saves the current style, merges `record`, emits the result; false
    // (nothing changed) when the stack is full. When the record asks for a break before, a
    // paragraph break is written after the style.
    bool saveAndMerge(const LSTextStyle& record);
    // The restoring end tag: restores the style saved last and emits it; with breakAfter a
    // paragraph break follows when the style in force before asked for one; an alignment other
    // than -1 replaces the restored one. False when nothing was saved.
    bool restore(bool breakAfter, int32_t alignment = -1);
    // A copy of a style of the sheet.
    LSTextStyle sheetStyle(int32_t id) const;
    // Writes a bullet command and a tab.
    void putBullet(int32_t kind);
    // The raw value of an attribute of the current tag, or null.
    const char* attrValue(const char* name) const;
    // Its number (getAttrInt), -1 when missing or empty.
    int32_t attrInt(const char* name) const;
    // Whether the viewer shows images (a missing flag counts as yes).
    bool imagesShown() const { return env.showImages == nullptr || *env.showImages != 0; }

    const LSParseEnv env;
    LCAttributes attributes;  // of the tag being handled
    LCStack styleStack;       // styles saved by start tags, restored by end tags

    // Per-document state, reset at every document start.
    int32_t inPre = 0;             // between PRE and its end tag
    int32_t itemOpen = 0;          // an LI, DT or DD has not been closed yet
    int32_t forcedAlignment = -1;  // overrides the alignment of merged styles (CENTER); -1 none
    LSAnchor* openAnchor = nullptr;  // the link whose end tag has not come yet
    uint32_t openAnchorNumber = 0;   // its record number in the stream
    LSTextStyle currentStyle{};      // the style in force
    LCFrameSet* frameSets[kFrameSetDepth] = {};  // open frame sets and their depth
    int32_t frameSetDepth = 0;
    // The viewer window whose document this is; frame sets divide it. Null: no frames are made.
    LCFrameCell* frameCell = nullptr;
    // Set for the document of a frame: the instance's user colours are shared with the other
    // frames on the screen, so its parse must not delete them.
    int32_t keepsUserColors = 0;
    LCTable* openTables[kTableDepth] = {};         // open tables, innermost last
    LSTextStyle openTableStyles[kTableDepth] = {}; // the style in force where each began
    // The part records (OUT_CELLEND) each open table's parts share, one per kind of part:
    // every TD of a table names the same {kind, table}, so a table keeps one record of each.
    static constexpr int kPartKinds = 10;
    uint32_t openTableParts[kTableDepth][kPartKinds] = {};
    int32_t tableDepth = 0;                        // nesting of tables
    int32_t ignoredTables = 0;  // open TABLEs that were ignored (too deep, too many, no room)
    // The face and colour each open FONT replaced, restored by its end tag. FONTs nested
    // deeper than the record holds are counted, so that their end tags restore nothing.
    struct LSFontChange {
        char face[kFaceSize];
        int32_t colour;
    };
    static constexpr int kFontDepth = 16;
    LSFontChange openFonts[kFontDepth] = {};
    int32_t fontDepth = 0;
    int32_t ignoredFonts = 0;
    int32_t headingCounters[kHeadingLevels] = {};  // numbers of H1 ... H7
    int32_t listCounters[kListLevels] = {};        // item numbers per list level
    int32_t listDepth = 0;                         // nesting of lists

    // Appends a named place (a name-only anchor) for a NAME or ID.
    void putNamedPlace(const char* name);

private:
    void startDocument();
    void dispatchTag();
    // The ID attribute of the tag at the input position (empty when it has none); the input
    // stays where it is.
    void findId(char* id);

    LCAttributes idAttributes;  // the tag read ahead for its ID
};
