/*
 * Searches the anchors of a viewer in document order, either for the link under a point or for a
 * place with a given name. The nameOnly flag splits the list between the two searches, and a named
 * place keeps its name in href.
 */
#include "paint/hit_test.h"

#include <cstring>

#include "layout/viewer.h"

namespace {

// With left 10 and right 50, x 10 is inside and x 50 is not, so touching rectangles never both
// match.
bool contains(const LSHotRect& r, int32_t x, int32_t y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void copyField(char* out, const char* text) {
    std::strncpy(out, text, kUrlSize - 1);
    out[kUrlSize - 1] = 0;
}

}  // namespace

int32_t hitTest(const LCViewer& viewer, int32_t x, int32_t y, char* href, char* target) {
    const LCList<LSAnchor*>& anchors = viewer.anchors();
    for (int32_t i = 0; i < anchors.count(); ++i) {
        const LSAnchor* a = *anchors.get(i);
        if (a == nullptr || a->nameOnly) continue;
        for (int16_t r = 0; r < a->rectCount && r < 3; ++r) {
            if (!contains(a->rects[r], x, y)) continue;
            copyField(href, a->href);
            copyField(target, a->target);
            return 0;
        }
    }
    return -1;
}

const LSAnchor* findNamedAnchor(const LCViewer& viewer, const char* name) {
    if (name == nullptr || name[0] == 0) return nullptr;
    const LCList<LSAnchor*>& anchors = viewer.anchors();
    for (int32_t i = 0; i < anchors.count(); ++i) {
        const LSAnchor* a = *anchors.get(i);
        // The comparison is case-sensitive, and the first of several equal names wins.
        if (a != nullptr && a->nameOnly && std::strncmp(a->href, name, kUrlSize) == 0) return a;
    }
    return nullptr;
}
