// Hints: every 200 ms the status line names what the tool bar control under the mouse does.
#pragma once

namespace vtdemoos {

// The timer function of the instance: writes the hint of the control under the mouse, or the
// status text anywhere else, when it differs from the text written last.
void HintTimer();

}  // namespace vtdemoos
