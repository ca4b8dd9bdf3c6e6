// Rendering a page through the toolkit and the viewer on a headless screen, to PNG.
#pragma once

#include <string>

#include "options.h"

namespace vdrender {

// Shows options.input in a viewer and writes what it paints to options.output. Returns true,
// or false with *message saying what failed.
bool renderToPng(const Options& options, std::string* message);

}  // namespace vdrender
