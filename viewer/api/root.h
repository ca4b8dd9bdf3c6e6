// LCRoot: the library root a client creates first. It is bound to one toolkit instance and
// owns up to 32 viewers in fixed slots.
#pragma once

#include <cstdint>
#include <memory>

#include "VDOS2.h"

class LCRoot {
public:
    LCRoot();
    // Deletes every viewer still in a slot.
    ~LCRoot();
    LCRoot(const LCRoot&) = delete;
    LCRoot& operator=(const LCRoot&) = delete;

    // The first free slot, or -1 when all 32 are used.
    int32_t freeSlot() const;
    // The slot that holds the viewer, or -1.
    int32_t slotOf(const LCInstance* viewer) const;

    int16_t instanceNumber = 0;
    // The toolkit instance record. A root made by L_initHTML owns its record (ownRecord) and
    // started the toolkit instance itself (ownsInstance); a root made by L_initHTMLLpx uses the
    // client's record and instance and leaves both to the client.
    LpxInstance* instanceRecord = nullptr;
    std::unique_ptr<LpxInstance> ownRecord;
    int32_t ownsInstance = 0;

    int32_t slotCount = kHTMLViewersPerRoot;
    std::unique_ptr<LCInstance> viewerSlots[kHTMLViewersPerRoot];
};
