/*
 * Binds the toolkit table to the library's own functions; all callers share one instance, so a
 * replaced entry affects everyone.
 */
#include "layout/toolkit_calls.h"

#include "lpx/colours.h"
#include "lpx/windows.h"

namespace {

void setWindowName(int16_t window, const char* name) { L_Set_Wind_Name(window, name); }

void eraseBackground(int16_t window, int16_t flag) { L_Erase_Bkg_Wind(window, flag); }

}  // namespace

LSToolkitCalls& toolkitCalls() {
    // Keep the member order: the first two share a signature, so swapping them still compiles.
    static LSToolkitCalls calls = {Li_Get_Drawn_Usercolor, Li_Set_Next_Usercolor, Li_Delete_Usercolors, setWindowName,
                                   eraseBackground};
    return calls;
}
