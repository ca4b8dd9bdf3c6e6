// The exports that show, reload, refresh and place a viewer's page.
#include "api/instance.h"
#include "api/show.h"
#include "frames/frame_load.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"

extern "C" {

// Passes each request on to the viewer's own frame cell, where the loading and painting happen;
// only the viewer pointer is checked here.
int32_t L_showHTMLBuff(LCInstance* viewer, const char* text, int32_t length) {
    if (viewer == nullptr) return -1;
    return showBuffer(*viewer->frameCell, text, length);
}

int32_t L_showHTMLFile(LCInstance* viewer, const char* name) {
    if (viewer == nullptr) return -1;
    // A null target skips the search for a named frame. Besides 0 and -1 the result can be 1, when
    // the input was truncated.
    return showFile(*viewer->frameCell, name, nullptr);
}

int32_t L_redrawHTMLWindow(LCInstance* viewer) {
    if (viewer == nullptr) return -1;
    return reloadFile(*viewer->frameCell);
}

int32_t L_refreshHTMLWindow(LCInstance* viewer) {
    if (viewer == nullptr) return -1;
    refreshCell(*viewer->frameCell);
    return 0;
}

int32_t L_posHTMLWindow(LCInstance* viewer, int16_t x, int16_t y, int16_t width, int16_t height) {
    if (viewer == nullptr) return -1;
    L_Set_Wind_Pos(viewer->frameCell->window(), 1, x, y, width, height);
    return 0;
}

}  // extern "C"
