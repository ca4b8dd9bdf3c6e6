// Printing a viewer's page. Page printing is not part of the library yet, so every request
// fails; a busy viewer refuses before that, as it will once pages are printed.
#include "api/instance.h"
#include "paint/frame_cell.h"

extern "C" int32_t L_printHTMLWindow(LCInstance* viewer) {
    if (viewer == nullptr || viewer->frameCell->busy) return -1;
    return -1;
}
