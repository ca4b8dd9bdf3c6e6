#include "layout/toolkit_calls.h"

#include "lpx/colours.h"

LSToolkitCalls& toolkitCalls() {
    // The user colours come from the toolkit; the window services are filled in by the
    // viewer window once the toolkit has them.
    static LSToolkitCalls calls = {Li_Get_Usercolor, Li_Set_Next_Usercolor, Li_Delete_Usercolors, nullptr, nullptr};
    return calls;
}
