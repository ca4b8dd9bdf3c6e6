// The entry point of libpm-sdl.so, the module holding the SDL2 backend.
#include "display/backend.h"

extern "C" pm::detail::Backend* pm_sdl_module_create_backend(cairo_surface_t* screen) {
  return pm::detail::CreateSdlBackend(screen).release();
}
