// Reading one GIF image: its descriptor, local colour table, LZW data and the placement of
// the decoded rows into the record (bottom row first).
#include "graphics/gif_image.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

#include "graphics/bitmap_internal.h"
#include "graphics/gif_rows.h"
#include "lpx/memory.h"
#include "lpx/messages.h"

namespace {

// Turns one image of the file into a bottom-up pixel array owned by the record. The descriptor
// gives size and flags, an optional local colour table replaces the palette, and the LZW data is
// expanded into a scratch buffer of one byte per pixel before the rows are reordered and packed.
// The record's depth must be set beforehand, because it limits the colour table and decides the
// packing. The container's code also uses the colour table reader for the global table, and the
// entry count left in the load state tells the image reader whether a palette exists.
constexpr const char* kWrongColors = "[0][Falsche Farbinformation im Image Descriptor][OK]";
constexpr const char* kNoColorTable = "[0][Dieses GIF-Bild besitzt keine Farbtabelle!][OK]";
constexpr const char* kNoMemory = "[0][Zu wenig Speicher fuer Bitmap vorhanden!][OK]";
constexpr const char* kNoRowTable = "[0][Zu wenig Speicher f\x81r Zuordnungstabelle vorhanden!][OK]";
constexpr const char* kReadLoop = "[0][Fehler in Leseschleife!][OK]";
constexpr const char* kBadCode = "[1][Ungueltiger LZW-Code %d!][OK]";
constexpr const char* kBadLzw = "[0][Fehler im LZW-Teil des GIF-Bildes!][OK]";

bool fail(GifLoad& load, const char* alert) {
  Li_Message(load.instance, 1, alert);
  return false;
}

// Decodes the image data (minimum code size, then sub-blocks) into pixels.
bool decode(GifLoad& load, uint8_t* pixels, size_t size, uint64_t expected) {
  const int minCodeSize = Gif_Byte(load);
  if (minCodeSize < 0) return fail(load, GIF_ALERT_PREMATURE_END);
  if (minCodeSize > LZW_MAX_MIN_CODE_SIZE) return fail(load, kBadLzw);
  LzwDecoder lzw(load.tables, minCodeSize, pixels, size);
  uint8_t block[255];
  for (;;) {
    const int n = Gif_Byte(load);
    if (n <= 0) break;  // the terminating empty sub-block, or the end of the file
    const size_t got = std::fread(block, 1, static_cast<size_t>(n), load.file);
    // A short sub-block is reported, but the bytes that did arrive are still decoded before the
    // loop ends below.
    if (got < static_cast<size_t>(n)) Li_Message(load.instance, 1, kReadLoop);
    int code = 0;
    const LzwDecoder::Step step = lzw.feed(block, got, &code);
    if (step == LzwDecoder::Step::End) return lzw.lastCodeOk();
    if (step == LzwDecoder::Step::BadCode) {
      char alert[64];
      std::snprintf(alert, sizeof alert, kBadCode, code);
      // A bad code does not end the loop: the next sub-block is still fed, and the result depends
      // on a later end code or on the pixel count.
      Li_Message(load.instance, 1, alert);
    }
    if (got < static_cast<size_t>(n)) break;
  }
  // Reached only when the sub-blocks stop without an end code; the output must then be exactly
  // width x height pixels.
  if (lzw.produced() != expected) return fail(load, kBadLzw);
  return true;
}

// Writes the decoded rows into the record's pixel array, bottom display row first.
bool placeRows(GifLoad& load, const uint8_t* pixels, int width, int height, bool interlaced) {
  c_bitmap* bm = load.bitmap;
  const int32_t rowBytes = Lpx_Bitmap_Row_Bytes(width, bm->bits);
  int32_t* decodedRow = nullptr;
  // Images that are not interlaced need no table, since their decoded order is already the display
  // order.
  if (interlaced && height > 0) {
    decodedRow = static_cast<int32_t*>(Li_Calloc(load.instance, height * int32_t{sizeof(int32_t)}));
    if (!decodedRow) return fail(load, kNoRowTable);
    Gif_Interlace_Rows(decodedRow, height);
  }
  uint8_t* out = bm->data;
  // The output pointer moves forward while the display row falls. For an interlaced image of 10
  // rows, display row 9 comes from decoded row 9, then display row 8 from decoded row 1.
  for (int display = height - 1; display >= 0; --display, out += rowBytes) {
    const int32_t row = decodedRow ? decodedRow[display] : display;
    Gif_Pack_Row(pixels + static_cast<int64_t>(row) * width, width, bm->bits, out);
  }
  Li_Free(load.instance, decodedRow);
  return true;
}

}  // namespace

bool Gif_Read_Color_Table(GifLoad& load, int entries) {
  uint8_t* palette = Lpx_Palette_For(load.instance, load.bitmap, entries);
  if (!palette) {
    load.paletteCount = 0;
    return false;
  }
  // Both callers derive the entry count from a three-bit field, so it is at most 1 << 8 = 256 and
  // fits here.
  uint8_t rgb[256 * 3];
  if (!Gif_Read(load, rgb, static_cast<size_t>(entries) * 3)) {
    load.paletteCount = 0;
    load.bitmap->palette_count = 0;
    return fail(load, GIF_ALERT_PREMATURE_END);
  }
  for (int i = 0; i < entries; ++i) {
    palette[i * 4 + 0] = rgb[i * 3 + 0];
    palette[i * 4 + 1] = rgb[i * 3 + 1];
    palette[i * 4 + 2] = rgb[i * 3 + 2];
    palette[i * 4 + 3] = 0;
  }
  load.paletteCount = entries;
  return true;
}

bool Gif_Read_Image(GifLoad& load) {
  c_bitmap* bm = load.bitmap;
  uint8_t d[9];
  // The first four bytes, the image's position on the logical screen, are read but not used.
  if (!Gif_Read(load, d, sizeof d)) return fail(load, GIF_ALERT_PREMATURE_END);
  const int width = Lpx_Le16(d + 4);
  const int height = Lpx_Le16(d + 6);
  const uint8_t flags = d[8];

  if (flags & 0x80) {
    const int entries = 1 << ((flags & 7) + 1);
    // The depth comes from the logical screen, so a 4-bit record takes at most 16 entries and
    // refuses a local table of 32.
    if ((1 << bm->bits) < entries) return fail(load, kWrongColors);
    if (!Gif_Read_Color_Table(load, entries)) return false;
  } else if (load.paletteCount == 0) {
    return fail(load, kNoColorTable);
  }

  // Images beyond what a record can describe, or beyond the loaders' limit, are refused as
  // the allocation they would need.
  const int64_t pixelsCount = static_cast<int64_t>(width) * height;
  if (width > 32767 || height > 32767 || pixelsCount > LPX_MAX_IMAGE_PIXELS) {
    return fail(load, kNoMemory);
  }
  bm->width = static_cast<int16_t>(width);
  bm->height = static_cast<int16_t>(height);
  const int32_t rowBytes = Lpx_Bitmap_Row_Bytes(width, bm->bits);
  // One size serves both buffers: the scratch buffer needs a byte per pixel at every depth, the
  // record needs its full row bytes for each row.
  const int32_t size = static_cast<int32_t>(std::max<int64_t>(pixelsCount + 256, int64_t{rowBytes} * height));
  bm->data_size = size;
  // The record's earlier pixel array is released here, so on entry the pointer must be null or a
  // block that Li_Free accepts.
  Li_Free(load.instance, bm->data);
  bm->data = static_cast<uint8_t*>(Li_Calloc(load.instance, size));
  auto* pixels = static_cast<uint8_t*>(Li_Calloc(load.instance, size));
  if (!bm->data || !pixels) {
    // Only the scratch buffer is freed; a pixel array that was obtained stays with the record.
    Li_Free(load.instance, pixels);
    return fail(load, kNoMemory);
  }

  // Rows are placed only after decoding succeeded, since the order of the && operands matters.
  bool ok = decode(load, pixels, static_cast<size_t>(size), static_cast<uint64_t>(pixelsCount)) &&
            placeRows(load, pixels, width, height, (flags & 0x40) != 0);
  Li_Free(load.instance, pixels);
  return ok;
}
