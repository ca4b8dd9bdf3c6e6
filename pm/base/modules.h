// Modules of pm: the parts that bring in large libraries of their own (SDL2 for the display,
// CUPS for printing) are shared objects beside libpm, loaded the first time they are needed,
// so that a program that never opens a window or a printer does not load those libraries.
#pragma once

#include <string>

namespace pm::detail {

// Loads the module `file` (for example "libpm-sdl.so") from the directory libpm itself was
// loaded from, else through the library search path, and finds its entry point `entry`. The
// module stays loaded until the process ends. Null, with the reason in *error, when it cannot
// be loaded or has no such entry point.
void* LoadModuleEntry(const char* file, const char* entry, std::string* error);

}  // namespace pm::detail
