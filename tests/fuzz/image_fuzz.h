// Shared set-up of the image loader fuzz targets: one toolkit instance whose messages are
// swallowed, and the input handed to a loader as a file (a memory file, no disk traffic).
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "lpx/bitmap.h"
#include "lpx/colours.h"
#include "lpx/instance.h"
#include "lpx/memory.h"
#include "lpx/messages.h"

namespace imagefuzz {

inline int16_t quiet(int16_t, LpxMessageKind, const char*, void*) { return 1; }

struct Session {
  LpxInstance record{};
  int16_t instance = -1;
  int fd = -1;
  std::string path;

  Session() {
    instance = Li_init_lpx(&record);
    Lpx_Set_Message_Hook(&quiet, nullptr, nullptr);
    fd = memfd_create("lpx-image-fuzz", 0);
    path = "/proc/self/fd/" + std::to_string(fd);
  }

  // Replaces the memory file's content; the name stays the same.
  const char* file(const uint8_t* data, size_t size) {
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
    return path.c_str();
  }
};

inline Session& session() {
  static Session s;
  return s;
}

// Loads the input with `load`, then checks that what a successful load produced is a
// record that can be walked: its rows inside the pixel array and the palette as large as
// announced (reading the last byte of each makes the address sanitizer check the extent).
// Small images are then dithered as the loaders do when dithering is on; large ones are
// not, since dithering an unoptimised build's 16-million-pixel image takes longer than
// the fuzzer's time limit per input.
template <typename Loader>
void run(const uint8_t* data, size_t size, bool dither, Loader load) {
  Session& s = session();
  c_bitmap bm{};
  const int16_t result = load(s.instance, &bm, s.file(data, size));
  if (result == 1 && bm.data) {
    const int64_t rows = int64_t{Lpx_Bitmap_Row_Bytes(bm.width, bm.bits)} * bm.height;
    if (bm.width < 0 || bm.height < 0 || rows > bm.data_size) std::abort();
    volatile uint8_t sink = 0;
    if (rows > 0) sink = sink ^ bm.data[0] ^ bm.data[rows - 1];
    if (bm.palette_count > 0) sink = sink ^ bm.palette[bm.palette_count * 4 - 1];
    if (dither && int64_t{bm.width} * bm.height <= 1 << 20) {
      c_bitmap dithered{};
      Li_Dither_BMP(s.instance, &bm, &dithered, 0, 0);
      Li_Delete_Bitmap(s.instance, &dithered);
    }
  }
  Li_Delete_Bitmap(s.instance, &bm);
  if (Li_Check_Memory(s.instance) != 0) std::abort();
}

}  // namespace imagefuzz
