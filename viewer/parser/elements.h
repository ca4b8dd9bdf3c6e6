// The element table: every known element with its start and end handler, and the dispatch of
// a tag to them.
#pragma once

#include <cstdint>

class LCParser;

// A handler gets the parser and the row number of its element; a negative row number means it
// was called by another handler and must not consume the rest of the tag.
using LFElementHandler = int32_t (*)(LCParser& parser, int32_t elementIndex);

struct LSElement {
    char name[12];
    LFElementHandler start;
    LFElementHandler end;  // null: the end tag is treated like an unknown tag
    int32_t style;         // style id used by the handler, or -1
};

// The 77 elements, row 0 "DEFAULT" (never matched by name) first, ended by an empty name.
// NOFRAMES, the usual spelling, stands beside NOFRAME so that no-frames content never shows.
extern const LSElement kElements[];
inline constexpr int kElementCount = 77;

// Row of A, whose handler makes named places of its own.
inline constexpr int32_t kAnchorRow = 2;

// The row number a handler was called with, whether by the dispatcher or by another handler.
inline int32_t elementRow(int32_t elementIndex) { return elementIndex < 0 ? -elementIndex : elementIndex; }

// Row number of an element name (any case), or -1.
int32_t findElement(const char* name);
