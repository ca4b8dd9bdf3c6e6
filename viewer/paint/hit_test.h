// Finding links and named places among the anchors of the last full layout pass.
#pragma once

#include <cstdint>

class LCViewer;
struct LSHotArea;

// The link under a document point: copies its HREF and TARGET (kUrlSize bytes each, always
// zero-terminated) and returns 0. Links are tried in document order and their hot rectangles
// in order, the first containing the point wins (right and bottom edges excluded); named
// places never match. -1 when no link is there (the outputs are then left alone).
int32_t hitTest(const LCViewer& viewer, int32_t x, int32_t y, char* href, char* target);

// Where the named place (NAME or ID of an A without HREF) with exactly that name lies, or null;
// also null for a null or empty name.
const LSHotArea* findNamedAnchor(const LCViewer& viewer, const char* name);
