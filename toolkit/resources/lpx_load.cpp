// Loading a resource file from a file, from a module resource of the program or from memory.
#include <cstdio>

#include "lpx/files.h"
#include "lpx/messages.h"
#include "lpx/resources.h"
#include "resources/lpx_parse.h"
#include "util/source_mouse.h"

namespace {

// Parses an open source and closes it unless the read-error path already did (it closes the
// source itself, and a second close would release it twice).
int16_t ParseAndClose(const lpxload::Source& s, void (*close)(void* handle)) {
  lpxload::ParseOutcome outcome = lpxload::Parse(s);
  if (outcome != lpxload::ParseOutcome::ReadFailed && close) close(s.handle);
  Lpx_Show_Mouse_Form(s.instance, 0);
  return outcome == lpxload::ParseOutcome::Loaded ? 1 : 0;
}

}  // namespace

extern "C" {

int16_t Li_Lpx_Load(int16_t instance, const char* fileName) {
  Lpx_Show_Mouse_Form(instance, 2);
  std::FILE* f = fileName ? std::fopen(fileName, "rb") : nullptr;
  if (!f) {
    Lpx_Show_Mouse_Form(instance, 0);
    Li_Message(instance, 1, "[3][ | Lesefehler beim Oeffnen |        der LPX-Datei ! ][OK]");
    return 0;
  }
  return ParseAndClose({instance, LPX_SOURCE_STREAM, f},
                       [](void* h) { std::fclose(static_cast<std::FILE*>(h)); });
}

int16_t L_Lpx_Load(const char* fileName) { return Li_Lpx_Load(Li_get_current_instance(), fileName); }

int16_t L_Lpx_Load_Res(int16_t instance, int16_t resourceId) {
  Lpx_Show_Mouse_Form(instance, 2);
  LpxRcReader* reader = L_Rc_Read_Open(instance, resourceId, pm::NULLHANDLE);
  if (!reader) {
    Lpx_Show_Mouse_Form(instance, 0);
    Li_Message(instance, 1, "[3][ | Fehler beim Lesen | der LPX-Resource!][OK]");
    return 0;
  }
  return ParseAndClose({instance, LPX_SOURCE_RESOURCE, reader},
                       [](void* h) { L_Rc_Read_Close(0, static_cast<LpxRcReader*>(h)); });
}

int16_t Li_Lpx_Load_Mem(int16_t instance, const void* data, int32_t size) {
  LpxMemReader reader{static_cast<const uint8_t*>(data), data ? size : 0, 0};
  if (reader.length < 0) reader.length = 0;
  // A null block still goes through the parser, which reports it as a read error.
  return ParseAndClose({instance, LPX_SOURCE_MEMORY, data ? &reader : nullptr}, nullptr);
}

int16_t L_Lpx_Load_Mem(const void* data, int32_t size) {
  return Li_Lpx_Load_Mem(Li_get_current_instance(), data, size);
}

int16_t Li_parse_lpx(int16_t instance, int16_t sourceKind, void* source) {
  return lpxload::Parse({instance, sourceKind, source}) == lpxload::ParseOutcome::Loaded ? 1 : 0;
}

}  // extern "C"
