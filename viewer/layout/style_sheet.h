// The viewer's default text styles, shared by every viewer of the process, and the per-viewer
// style sheet copied from them at the start of every document.
#pragma once

#include <cstdint>

#include "layout/text_style.h"

inline constexpr int kStyleCount = 33;

// Style ids used by the element handlers.
enum LEStyleId : int32_t {
    STYLE_DEFAULT = 0,  // document text and P
    STYLE_H1 = 1,       // H1 ... H7 are 1 ... 7
    STYLE_OL = 8,
    STYLE_UL = 9,       // UL and MENU
    STYLE_LI = 10,
    STYLE_DL = 11,
    STYLE_DT = 12,
    STYLE_DD = 13,
    STYLE_EM = 14,      // phrase elements EM ... DEL are 14 ... 27
    STYLE_ADDRESS = 28,
    STYLE_BLOCKQUOTE = 29,
    STYLE_NOTE = 30,
    STYLE_LINK = 31,    // A with HREF
    STYLE_PRE = 32,
};

// A style with its id.
struct LSStyleEntry {
    int32_t id;
    LSTextStyle style;
};

// The default table (33 entries, stored by id except that ids 10 and 11 are swapped).
const LSStyleEntry* defaultStyles();

// Changes the font part of the default style `id` (entry 0 for an unknown id): a non-empty face
// (cut to 31 characters) and each of size, colour and font flags that is not -1. For ids 8 ... 16
// and 26, 27 face and size are ignored, for 21 ... 25 the size. Takes effect with the next
// document of every viewer.
void setDefaultStyle(int32_t id, const char* face, int32_t size, int32_t fontFlags, int32_t colour);

// Restores the built-in default table (used by tests that changed it).
void restoreBuiltinStyles();

// The style sheet of one viewer.
class LCStyleSheet {
public:
    LCStyleSheet() { resetStyles(); }

    // Copies the default table into the sheet (at the start of every document).
    void resetStyles();
    // Copies the style with that id into out and returns 0; for an unknown id copies entry 0's
    // style and returns -1.
    int32_t getStyle(int32_t id, LSTextStyle* out) const;
    // The style with that id, or entry 0's style (with *result -1) when there is none.
    LSTextStyle* findStyle(int32_t id, int32_t* result = nullptr);

private:
    LSStyleEntry entries_[kStyleCount];
};
