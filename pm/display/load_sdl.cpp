// The SDL2 backend through its module: loaded the first time a display is asked for.
#include <cstdio>

#include "base/modules.h"
#include "display/backend.h"

namespace pm::detail {

std::unique_ptr<Backend> LoadSdlBackend(cairo_surface_t* screen) {
  using Create = Backend* (*)(cairo_surface_t*);
  static std::string error;
  static const Create create =
      reinterpret_cast<Create>(LoadModuleEntry("libpm-sdl.so", "pm_sdl_module_create_backend", &error));
  if (create == nullptr) {
    std::fprintf(stderr, "pm: no display: %s\n", error.c_str());
    return nullptr;
  }
  return std::unique_ptr<Backend>(create(screen));
}

}  // namespace pm::detail
