// Li_Load_PNG: PNG files through libpng. Palette images keep their palette (and the
// transparency of their tRNS entries); all others are read as RGBA and reduced to 256 colours
// (colour_quantise.cpp). libpng reads the header and the chunks before the pixels; the common
// forms then have their rows read by png_rows.cpp, and libpng reads those it declines.
//
// libpng's errors leave the decoder with longjmp. That is safe only because no object with a
// destructor lives in runDecoder: what it allocates is held in PngLoad and freed by the caller.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <png.h>

#include "graphics/bitmap_internal.h"
#include "graphics/colour_quantise.h"
#include "graphics/png_load.h"
#include "graphics/png_rows.h"
#include "lpx/bitmap.h"
#include "lpx/instance.h"
#include "lpx/memory.h"
#include "lpx/messages.h"

namespace {

constexpr const char* kOpenFailed = "[0][PNG-Datei nicht lesbar!][Ok]";
constexpr const char* kDecodeFailed = "[0][Fehler beim Dekodieren der PNG-Datei!][Ok]";

// Largest ancillary chunk the decoder keeps (text, profiles): a short file must not make it
// allocate much.
constexpr png_alloc_size_t kChunkLimit = 8 * 1024 * 1024;

struct PngLoad {
  int16_t instance = 0;
  c_bitmap* bitmap = nullptr;
  uint8_t* rgba = nullptr;  // true-colour pixels, top row first (malloc)
  png_bytep* rows = nullptr;  // row pointers for the decoder (malloc)
  int width = 0;
  int height = 0;
  bool paletted = false;
  uint8_t alpha[256] = {};  // tRNS alpha of the palette entries
  int alphaCount = 0;
};

[[noreturn]] void errorExit(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }
void silentWarning(png_structp, png_const_charp) {}

// Pixel array and row pointers of a palette image: the decoder writes straight into the
// record, the top row into the last memory row.
void preparePaletted(png_structp png, png_infop info, PngLoad* load) {
  c_bitmap* bm = load->bitmap;
  png_colorp colours = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &colours, &count) == 0 || count < 1) png_error(png, "no palette");
  if (count > 256) count = 256;
  const int32_t rowBytes = Lpx_Bitmap_Row_Bytes(load->width, 8);
  bm->data = static_cast<uint8_t*>(Li_Calloc(load->instance, rowBytes * load->height));
  if (!bm->data || !Lpx_Palette_For(load->instance, bm, count)) png_error(png, "no memory");
  for (int i = 0; i < count; ++i) {
    uint8_t* entry = bm->palette + i * 4;
    entry[0] = colours[i].red;
    entry[1] = colours[i].green;
    entry[2] = colours[i].blue;
    entry[3] = 0;
  }
  png_bytep alpha = nullptr;
  int alphaCount = 0;
  if (png_get_tRNS(png, info, &alpha, &alphaCount, nullptr) != 0 && alpha) {
    load->alphaCount = alphaCount < 256 ? alphaCount : 256;
    std::memcpy(load->alpha, alpha, size_t(load->alphaCount));
  }
  for (int r = 0; r < load->height; ++r) load->rows[r] = bm->data + int64_t(load->height - 1 - r) * rowBytes;
}

// Decodes the file into load. False after a libpng error or a refused size (libpng's memory
// is then released; what load holds is the caller's to free).
bool runDecoder(std::FILE* file, PngLoad* load, bool fastRows) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, errorExit, silentWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_set_user_limits(png, 32767, 32767);
  png_set_chunk_malloc_max(png, kChunkLimit);
  png_read_info(png, info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, type = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &type, nullptr, nullptr, nullptr);
  // Refused before anything is decoded, like the other loaders' images above 4096 x 4096.
  if (width == 0 || height == 0 || int64_t(width) * int64_t(height) > LPX_MAX_IMAGE_PIXELS) {
    png_error(png, "too large");
  }
  load->width = int(width);
  load->height = int(height);
  load->paletted = type == PNG_COLOR_TYPE_PALETTE;
  if (load->paletted) {
    png_set_packing(png);  // 1, 2 and 4 bits to one byte per pixel
  } else {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
      png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    }
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const LpxPngShape shape{width, height, depth, type};
  load->rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height));
  if (!load->rows) png_error(png, "no memory");
  if (load->paletted) {
    if (png_get_rowbytes(png, info) != width) png_error(png, "unexpected row size");
    preparePaletted(png, info, load);
  } else {
    if (png_get_rowbytes(png, info) != size_t(width) * 4) png_error(png, "unexpected row size");
    // Room for the fast path to inflate the pixel data in place.
    load->rgba = static_cast<uint8_t*>(std::malloc(Lpx_Png_Rgba_Bytes(shape)));
    if (!load->rgba) png_error(png, "no memory");
    for (png_uint_32 r = 0; r < height; ++r) load->rows[r] = load->rgba + size_t(r) * width * 4;
  }
  if (fastRows && Lpx_Png_Fast_Form(shape, png_get_interlace_type(png, info) != PNG_INTERLACE_NONE,
                                    png_get_valid(png, info, PNG_INFO_tRNS) != 0)) {
    // libpng has read up to the first IDAT's data; it goes on from there when the rows are
    // declined.
    const long at = std::ftell(file);
    if (at >= 0 && Lpx_Png_Read_Rows(file, shape, load->rows, load->paletted ? nullptr : load->rgba)) {
      png_destroy_read_struct(&png, &info, nullptr);
      return true;
    }
    if (at < 0 || std::fseek(file, at, SEEK_SET) != 0) png_error(png, "file position lost");
  }
  png_read_image(png, load->rows);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// After a palette image was read: indices beyond the palette become 0, and the entries whose
// tRNS alpha is below one half become one transparent index, the first of them. Its colour
// must not be black, which would make the record draw opaque.
void finishPaletted(PngLoad& load) {
  c_bitmap* bm = load.bitmap;
  const int count = bm->palette_count;
  int transparent = -1;
  uint8_t map[256];
  for (int i = 0; i < 256; ++i) {
    map[i] = i < count ? uint8_t(i) : 0;
    if (i < count && i < load.alphaCount && load.alpha[i] < 128) {
      if (transparent < 0) transparent = i;
      map[i] = uint8_t(transparent);
    }
  }
  const int32_t rowBytes = Lpx_Bitmap_Row_Bytes(load.width, 8);
  for (int y = 0; y < load.height; ++y) {
    uint8_t* row = bm->data + int64_t(y) * rowBytes;
    for (int x = 0; x < load.width; ++x) row[x] = map[row[x]];
  }
  if (transparent >= 0) {
    uint8_t* key = bm->palette + transparent * 4;
    if (key[0] == 0 && key[1] == 0 && key[2] == 0) std::memcpy(key, LPX_TRANSPARENT_KEY, 3);
  }
  bm->width = int16_t(load.width);
  bm->height = int16_t(load.height);
  bm->colors = 256;
  bm->planes = 1;
  bm->bits = 8;
  bm->format = 1;
  bm->data_size = rowBytes * load.height;
  bm->transparent = int16_t(transparent);
}

}  // namespace

int16_t Lpx_Load_PNG_Rows(int16_t instance, c_bitmap* bitmap, const char* fileName, bool fastRows) {
  std::FILE* file = fileName && bitmap ? std::fopen(fileName, "rb") : nullptr;
  if (!file) {
    Li_Message(instance, 1, kOpenFailed);
    return -1;
  }
  Li_Delete_Bitmap(instance, bitmap);
  PngLoad load;
  load.instance = instance;
  load.bitmap = bitmap;
  uint8_t signature[8] = {};
  bool decoded = std::fread(signature, 1, 8, file) == 8 && png_sig_cmp(signature, 0, 8) == 0;
  if (decoded) {
    std::rewind(file);
    LpxBusyPointer busy(instance, true);
    decoded = runDecoder(file, &load, fastRows);
    if (decoded && load.paletted) finishPaletted(load);
    if (decoded && !load.paletted) decoded = Lpx_Quantise_Rgba(instance, load.rgba, load.width, load.height, bitmap);
  }
  std::fclose(file);
  std::free(load.rgba);
  std::free(load.rows);
  if (!decoded) {
    Li_Message(instance, 1, kDecodeFailed);
    Li_Delete_Bitmap(instance, bitmap);
    return 0;
  }
  return Lpx_Dither_Loaded(instance, bitmap);
}

extern "C" {

int16_t Li_Load_PNG(int16_t instance, c_bitmap* bitmap, const char* fileName) {
  return Lpx_Load_PNG_Rows(instance, bitmap, fileName, true);
}

int16_t L_Load_PNG(c_bitmap* bitmap, const char* fileName) {
  return Li_Load_PNG(Li_get_current_instance(), bitmap, fileName);
}

}  // extern "C"
