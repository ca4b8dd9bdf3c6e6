// The resource file parser behind the loads.
#pragma once

#include "resources/lpx_source.h"

namespace lpxload {

enum class ParseOutcome {
  Loaded,       // everything read; the init function was called
  Refused,      // wrong magic or version: alert shown, the source is still open
  ReadFailed,   // read error: alert shown and the source closed (Li_read_error)
};

ParseOutcome Parse(const Source& s);

}  // namespace lpxload
