/*
 * Copies snapshots into slots filled from the front; count_ alone decides which slots can be read,
 * so leftovers of an earlier pass stay hidden.
 */
#include "layout/context.h"

#include <new>

int32_t LCLineCache::store(const LSLineSnapshot& snapshot) {
    if (count_ >= kLineCacheSize) return -1;
    std::unique_ptr<LSLineSnapshot>& slot = slots_[count_];
    if (!slot) {
        slot.reset(new (std::nothrow) LSLineSnapshot);
        if (!slot) return -1;
    }
    *slot = snapshot;
    ++count_;
    replaying = false;
    return 0;
}

const LSLineSnapshot* LCLineCache::get(int32_t line) const {
    if (line < 0 || line >= count_) return nullptr;
    return slots_[line].get();
}
