// Fuzzes Li_Load_PNG (our glue around libpng, the rows read through libdeflate and the colour
// reduction) with arbitrary files. The last input byte's low bit also dithers the decoded
// image; its next bit first gives every whole chunk its right CRC, so that changed pixel data
// and headers get past the CRC checks to the inflater, the row filters and libpng's parsers.
#include <libdeflate.h>

#include <vector>

#include "image_fuzz.h"

namespace {

std::vector<uint8_t> withRightCrcs(const uint8_t* data, size_t size) {
  std::vector<uint8_t> file(data, data + size);
  size_t at = 8;
  while (size - at >= 12 && at >= 8) {
    const size_t length = size_t(file[at]) << 24 | size_t(file[at + 1]) << 16 | size_t(file[at + 2]) << 8 | file[at + 3];
    if (length > size - at - 12) break;
    const uint32_t crc = libdeflate_crc32(0, &file[at + 4], length + 4);
    for (int i = 0; i < 4; ++i) file[at + 8 + length + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
    at += length + 12;
  }
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bool dither = size > 0 && (data[size - 1] & 1);
  if (size > 8 && (data[size - 1] & 2)) {
    const std::vector<uint8_t> file = withRightCrcs(data, size);
    imagefuzz::run(file.data(), file.size(), dither, Li_Load_PNG);
  } else {
    imagefuzz::run(data, size, dither, Li_Load_PNG);
  }
  return 0;
}
