// Li_Load_GIF: the GIF container. Reads the header and logical screen, the global colour
// table, then blocks up to the first image, taking the transparent colour from a graphic
// control extension on the way.
#include <cstdio>
#include <cstring>

#include "graphics/bitmap_internal.h"
#include "graphics/gif_image.h"
#include "lpx/bitmap.h"
#include "lpx/instance.h"
#include "lpx/memory.h"
#include "lpx/messages.h"

namespace {

// Walks the GIF container and fills the record, leaving the first image's data to the image
// reader. The header and logical screen come first, because they fix the depth and the global
// colour table that later blocks are checked against. A loop then dispatches on block type until
// an image, the trailer, an unknown block or the end of the file. One load state carries the file,
// record and decoder tables through all steps, while two local guard objects release the file and
// the tables on each return.
constexpr const char* kOpenFailed = "[0][GIF-Datei konnte | nicht geoeffnet werden!][OK]";
constexpr const char* kNotGif = "[0][Keine GIF-Datei!][OK]";
constexpr const char* kBadVersion = "[1][Unbekannte GIF-Version: %c%c%c][OK]";
constexpr const char* kIllegalBlock = "[0][Illegaler GIF-Block!][OK]";

constexpr int kExtension = 0x21;
constexpr int kImageDescriptor = 0x2C;
constexpr int kTrailer = 0x3B;
constexpr int kGraphicControl = 0xF9;

// The work tables of one load, taken at its start and freed at its end.
class WorkTables {
 public:
  explicit WorkTables(int16_t instance) : instance_(instance) {
    tables_.prefix = static_cast<uint16_t*>(Li_Calloc(instance, LZW_TABLE_SIZE * 2));
    tables_.suffix = static_cast<uint8_t*>(Li_Calloc(instance, LZW_TABLE_SIZE));
    tables_.stack = static_cast<uint8_t*>(Li_Calloc(instance, LZW_TABLE_SIZE));
  }
  ~WorkTables() {
    Li_Free(instance_, tables_.prefix);
    Li_Free(instance_, tables_.suffix);
    Li_Free(instance_, tables_.stack);
  }
  WorkTables(const WorkTables&) = delete;
  WorkTables& operator=(const WorkTables&) = delete;
  // A constructor cannot return failure, so this must be tested before the tables are used.
  bool ok() const { return tables_.prefix && tables_.suffix && tables_.stack; }
  const LzwTables& tables() const { return tables_; }

 private:
  int16_t instance_;
  LzwTables tables_{};
};

// Takes over an open file, so the early returns in the loader need no close of their own.
class FileCloser {
 public:
  explicit FileCloser(std::FILE* f) : f_(f) {}
  ~FileCloser() {
    if (f_) std::fclose(f_);
  }
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;

 private:
  std::FILE* f_;
};

int16_t fail(int16_t instance, const char* alert) {
  Li_Message(instance, 1, alert);
  return 0;
}

// Skips data sub-blocks up to the empty one or the end of the file.
void skipSubBlocks(GifLoad& load) {
  for (int n; (n = Gif_Byte(load)) > 0;) {
    // Seeking past the end of a file can succeed; the next byte read then reports the end and
    // stops the loop.
    if (std::fseek(load.file, n, SEEK_CUR) != 0) return;
  }
}

// An extension block after its introducer: a graphic control extension may set the
// transparent colour; every extension's data sub-blocks are skipped.
void readExtension(GifLoad& load) {
  const int label = Gif_Byte(load);
  if (label == kGraphicControl) {
    const int n = Gif_Byte(load);
    uint8_t data[255];
    // Bit 0 of the first byte says that a transparent colour is given, and the fourth byte is its
    // index, hence the need for at least 4 bytes.
    if (n > 0 && Gif_Read(load, data, static_cast<size_t>(n)) && (data[0] & 1) && n >= 4) {
      // The index is checked against the entries read so far, which before the first image means
      // the global table. With 16 entries, index 20 gives -1, no transparency.
      load.bitmap->transparent = data[3] < load.paletteCount ? data[3] : int16_t{-1};
    }
  }
  // For a graphic control its first sub-block is already consumed, so skipping resumes at the next
  // length byte.
  if (label >= 0) skipSubBlocks(load);
}

}  // namespace

extern "C" {

int16_t Li_Load_GIF(int16_t instance, c_bitmap* bitmap, const char* fileName) {
  // A null name or record takes the same path as a file that cannot be opened.
  std::FILE* file = fileName && bitmap ? std::fopen(fileName, "rb") : nullptr;
  if (!file) return fail(instance, kOpenFailed);
  FileCloser closer(file);
  WorkTables work(instance);
  if (!work.ok()) return 0;
  // The load state copies the table pointers without owning them, so the guard object must outlive
  // it.
  GifLoad load{instance, file, bitmap, work.tables(), 0};

  uint8_t header[13];
  // Only the signature and version are read first, so a very short file is reported as no GIF
  // rather than as cut off.
  if (!Gif_Read(load, header, 6) || std::memcmp(header, "GIF", 3) != 0) return fail(instance, kNotGif);
  if (std::memcmp(header + 3, "87a", 3) != 0 && std::memcmp(header + 3, "89a", 3) != 0) {
    char alert[64];
    std::snprintf(alert, sizeof alert, kBadVersion, header[3], header[4], header[5]);
    return fail(instance, alert);
  }
  if (!Gif_Read(load, header + 6, 7)) return fail(instance, GIF_ALERT_PREMATURE_END);

  LpxBusyPointer busy(instance, false);
  const uint8_t flags = header[10];
  const int sizeField = (flags & 7) + 1;
  // Records have 1, 4 or 8 bits, so the size field is rounded up: a value of 3 means 8 table
  // entries but gives 4 bits and 16 colours.
  const int16_t bits = sizeField == 1 ? 1 : sizeField <= 4 ? 4 : 8;
  const int width = Lpx_Le16(header + 6);
  const int height = Lpx_Le16(header + 8);
  // These are the logical screen's dimensions; the image reader replaces them with the image's
  // own.
  bitmap->width = static_cast<int16_t>(width);
  bitmap->height = static_cast<int16_t>(height);
  bitmap->bits = bits;
  bitmap->colors = static_cast<int16_t>(1 << bits);
  bitmap->planes = 1;
  bitmap->format = 1;
  bitmap->transparent = -1;
  // Rows are rounded up to 16 bits: width 10 at 4 bits is 40 bits, so 3 words or 6 bytes.
  bitmap->data_size = static_cast<int32_t>(int64_t{height} * ((bits * width + 15) / 16) * 2);

  if ((flags & 0x80) && !Gif_Read_Color_Table(load, 1 << sizeField)) return 0;

  bool imageRead = false;
  for (bool done = false; !done;) {
    switch (const int block = Gif_Byte(load)) {
      case EOF:
        Li_Message(instance, 1, GIF_ALERT_PREMATURE_END);
        done = true;
        break;
      case 0:
        // Zero bytes between blocks are skipped.
        break;
      case kExtension:
        readExtension(load);
        break;
      case kImageDescriptor:
        if (!Gif_Read_Image(load)) return 0;
        imageRead = true;
        done = true;
        break;
      case kTrailer:
        done = true;
        break;
      default:
        (void)block;
        Li_Message(instance, 1, kIllegalBlock);
        done = true;
        break;
    }
  }
  // Without an image there are no new pixels to dither, and the result is 1.
  if (imageRead) return Lpx_Dither_Loaded(instance, bitmap);
  return 1;
}

int16_t L_Load_GIF(c_bitmap* bitmap, const char* fileName) {
  return Li_Load_GIF(Li_get_current_instance(), bitmap, fileName);
}

}  // extern "C"
