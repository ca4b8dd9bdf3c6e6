/*
 * Keeps viewers in fixed slots searched from 0 upwards, so the lowest free slot is reused first
 * and a null viewer never matches an empty slot.
 */
#include "api/root.h"

#include "api/instance.h"

LCRoot::LCRoot() : ownRecord(std::make_unique<LpxInstance>()) { instanceRecord = ownRecord.get(); }

LCRoot::~LCRoot() {
    for (auto& slot : viewerSlots) slot.reset();
}

int32_t LCRoot::freeSlot() const {
    for (int32_t i = 0; i < slotCount; ++i) {
        if (viewerSlots[i] == nullptr) return i;
    }
    return -1;
}

int32_t LCRoot::slotOf(const LCInstance* viewer) const {
    for (int32_t i = 0; i < slotCount; ++i) {
        if (viewer != nullptr && viewerSlots[i].get() == viewer) return i;
    }
    return -1;
}
