// The cell a link's TARGET names.
#include <strings.h>

#include "frames/frame_set.h"
#include "paint/frame_cell.h"

LCFrameCell* LCFrameCell::findTarget(const char* targetName) {
    if (targetName == nullptr || targetName[0] == 0) return nullptr;
    LCFrameCell& root = rootCell(*this);
    // No new top-level window is ever opened: _blank shows in the viewer's own cell too.
    if (strcasecmp(targetName, "_blank") == 0 || strcasecmp(targetName, "_top") == 0) return &root;
    if (strcasecmp(targetName, "_self") == 0) return this;
    if (strcasecmp(targetName, "_parent") == 0) return parentSet ? &parentSet->owner : this;
    return root.frameSet ? root.frameSet->findFrame(targetName) : nullptr;
}
