// Fuzzes Li_Load_PNG (our glue around libpng and the colour reduction) with arbitrary files;
// the last input byte's low bit also dithers the decoded image.
#include "image_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  imagefuzz::run(data, size, size > 0 && (data[size - 1] & 1), Li_Load_PNG);
  return 0;
}
