// The menu bar (menu 0): information, loading, printing, settings and the end of the program.
#pragma once

#include <cstdint>

namespace vtdemoos {

// The menu callback of the instance: (title index, entry index).
void MenuHandler(int16_t title, int16_t entry);

}  // namespace vtdemoos
