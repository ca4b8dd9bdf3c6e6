// The main window: the program's own frame whose client belongs to the class named after the
// program title, and the sizer that lays out the viewer and the tool bar inside it.
#pragma once

#include <cstdint>

#include "pm/types.h"

namespace vtdemoos {

// The class of the main client: the program title, or "LPX-Tools" for a program without one.
const char* MainWindowClass(const char* title);

// The procedure of the main client.
pm::MRESULT MainWindowProc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2);

// Size changes of the main window: the viewer window fills the space between tool bar and
// status line; the logo and the history list move with the tool bar's width.
void MainWindowSizer(int16_t window, int16_t* width, int16_t* height);

}  // namespace vtdemoos
