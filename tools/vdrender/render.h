// Rendering a page through the toolkit and the viewer on a headless screen, to PNG and to PDF.
#pragma once

#include <string>

#include "options.h"

namespace vdrender {

// Shows options.input in a viewer, writes what it paints to options.output (when given) and
// prints it into options.pdf (when given). Returns true, or false with *message saying what
// failed.
bool render(const Options& options, std::string* message);

}  // namespace vdrender
