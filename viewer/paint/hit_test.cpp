/*
 * Both lookups scan the same hot area list from the start, and nameOnly splits it between them:
 * hitTest skips flagged entries, findNamedAnchor considers no others.
 */
#include "paint/hit_test.h"

#include <cstring>

#include "layout/viewer.h"

namespace {

bool contains(const LSHotRect& r, int32_t x, int32_t y) {
    // With left 10 and right 20, x matches from 10 to 19, so rectangles that merely touch never
    // both claim a point.
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void copyField(char* out, const char* text) {
    std::strncpy(out, text, kUrlSize - 1);
    // strncpy adds no terminator when the text fills the whole count.
    out[kUrlSize - 1] = 0;
}

}  // namespace

int32_t hitTest(const LCViewer& viewer, int32_t x, int32_t y, char* href, char* target) {
    const LCList<LSHotArea>& anchors = viewer.anchors();
    for (int32_t i = 0; i < anchors.count(); ++i) {
        const LSHotArea* a = anchors.get(i);
        if (a->anchor == nullptr || a->anchor->nameOnly) continue;
        for (int16_t r = 0; r < a->rectCount && r < 3; ++r) {
            if (!contains(a->rects[r], x, y)) continue;
            copyField(href, a->anchor->href);
            copyField(target, a->anchor->target);
            return 0;
        }
    }
    return -1;
}

const LSHotArea* findNamedAnchor(const LCViewer& viewer, const char* name) {
    if (name == nullptr || name[0] == 0) return nullptr;
    const LCList<LSHotArea>& anchors = viewer.anchors();
    for (int32_t i = 0; i < anchors.count(); ++i) {
        const LSHotArea* a = anchors.get(i);
        // Case matters; of two places with the same name, the earlier entry wins.
        if (a->anchor != nullptr && a->anchor->nameOnly && std::strncmp(a->anchor->href, name, kUrlSize) == 0) {
            return a;
        }
    }
    return nullptr;
}
