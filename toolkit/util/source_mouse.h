// The mouse form the file services show while they work (2: busy, 0: arrow).
#pragma once

#include <cstdint>

// Sets the instance's mouse form through Li_Set_Mouse when the mouse services are linked in;
// otherwise records the form in the instance record, where they would keep it.
void Lpx_Show_Mouse_Form(int16_t instance, int16_t form);
