#include "paint/links.h"

#include "api/click_prefixes.h"
#include "api/instance.h"
#include "api/show.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"

void followLink(LCFrameCell& cell, const char* href, const char* target) {
    LCInstance* instance = cell.instance;
    if (instance != nullptr && instance->clickPrefixes != nullptr) {
        char prefix[kClickPrefixBytes];
        int32_t length = matchClickPrefix(instance->clickPrefixes, href, prefix);
        if (length > 0) {
            if (instance->onClick) instance->onClick(instance, instance->userData, prefix, href + length);
            return;
        }
    }
    if (href[0] == '#') {
        if (cell.scrollToAnchor(href + 1)) {
            cell.needsLayout = 1;
            L_Full_Redraw(cell.window());
        }
        return;
    }
    // A click that loads nothing would otherwise look as if the link were dead: the client
    // is told, and the page shown stays.
    if (showFile(cell, href, target) < 0 && instance != nullptr && instance->onLoadError) {
        instance->onLoadError(instance, instance->userData, href);
    }
}
