// Fuzzes the resource loader from memory: any input either loads or fails with an alert,
// never reads or writes outside its buffers, and leaves nothing allocated once the loaded
// tables are released.
#include <cstddef>
#include <cstdint>

#include "lpx/instance.h"
#include "lpx/memory.h"
#include "lpx/messages.h"
#include "lpx/resources.h"

namespace {

int16_t Quiet(int16_t, LpxMessageKind, const char*, void*) { return 1; }

int16_t Instance() {
  static LpxInstance record;
  static int16_t instance = [] {
    Lpx_Set_Message_Hook(Quiet, nullptr, nullptr);
    // The sanitizers watch every access; the manager's own pool walk on each call would only
    // slow the fuzzer down.
    L_Set_Memory_Check(0);
    int16_t n = Li_init_lpx(&record);
    // A cell other than 8 x 16, so that the scaling runs as well.
    record.charWidth = 9;
    record.charHeight = 18;
    return n;
  }();
  return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int16_t instance = Instance();
  if (size > 1 << 20) return 0;
  Li_Lpx_Load_Mem(instance, data, static_cast<int32_t>(size));
  // The toolkit keeps loaded records for good; the fuzzer loads millions of files.
  Li_Lpx_Free_Tables(instance);
  return 0;
}
