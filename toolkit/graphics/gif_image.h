// State of one GIF load, shared by the block parser (gif_load.cpp) and the image reader
// (gif_image.cpp).
#pragma once

#include <cstdint>
#include <cstdio>

#include "graphics/lzw_decoder.h"
#include "lpx/bitmap.h"

// Shown when the file ends inside a header, a colour table or before the first image.
constexpr const char* GIF_ALERT_PREMATURE_END = "[0][Vorzeitiges Ende der GIF-Datei!][OK]";

struct GifLoad {
  int16_t instance;
  std::FILE* file;
  c_bitmap* bitmap;
  LzwTables tables;
  int paletteCount;  // entries of the colour table read so far, 0 while there is none
};

// The next byte of the file, -1 at its end.
inline int Gif_Byte(GifLoad& load) { return std::getc(load.file); }
// Reads n bytes; false when the file ends first.
inline bool Gif_Read(GifLoad& load, void* buffer, size_t n) {
  return std::fread(buffer, 1, n, load.file) == n;
}

// Reads entries colour table entries (red, green, blue) into the record's palette as red,
// green, blue, 0. False when the file ends or memory is short (palette_count is then 0).
bool Gif_Read_Color_Table(GifLoad& load, int entries);

// Reads the image that follows an image descriptor byte into the record. False (after its
// alert) when it cannot be read.
bool Gif_Read_Image(GifLoad& load);
