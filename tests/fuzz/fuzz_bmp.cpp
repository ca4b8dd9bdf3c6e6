// Fuzzes Li_Load_BMP with arbitrary files, dithering what it loads.
#include "image_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  imagefuzz::run(data, size, true, Li_Load_BMP);
  return 0;
}
