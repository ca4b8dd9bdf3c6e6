// Li_Load_BMP: uncompressed BMP files into bitmap records. The rows are taken as they lie in
// the file (bottom row first, 4-byte padded), which is the record's own layout.
#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>

#include "graphics/bitmap_internal.h"
#include "graphics/bmp_header.h"
#include "lpx/bitmap.h"
#include "lpx/instance.h"
#include "lpx/memory.h"
#include "lpx/messages.h"

namespace {

// Alert texts in code page 850 (0x94 o-umlaut, 0x81 u-umlaut).
constexpr const char* kOpenFailed = "[1][Datei konnte nicht | ge\x94" "ffnet werden][Ok]";
constexpr const char* kWrongFormat = "[1][Datei hat falsches Format][Ok]";
constexpr const char* kCoreHeader = "[1][Dieses Format wird | monentan nicht unterst\x81tzt!][Ok]";
constexpr const char* kCompressed = "[1][Kompression wird | monentan nicht unterst\x81tzt!][Ok]";
constexpr const char* kReadError = "[1][Lesefehler Fehlercode: %ld][OK] ";
constexpr const char* kNoMemory = "[0][Zu wenig Speicher fuer Bitmap vorhanden!][OK]";

class File {
 public:
  explicit File(const char* name) : f_(name ? std::fopen(name, "rb") : nullptr) {}
  ~File() {
    if (f_) std::fclose(f_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  std::FILE* get() const { return f_; }
  bool read(void* buffer, size_t n) { return std::fread(buffer, 1, n, f_) == n; }
  bool seek(long offset) { return std::fseek(f_, offset, SEEK_SET) == 0; }
  long length() {
    long here = std::ftell(f_);
    if (std::fseek(f_, 0, SEEK_END) != 0) return -1;
    long end = std::ftell(f_);
    std::fseek(f_, here, SEEK_SET);
    return end;
  }

 private:
  std::FILE* f_;
};

int16_t fail(int16_t instance, const char* alert) {
  Li_Message(instance, 1, alert);
  return 0;
}

// Reads the palette entries (blue, green, red, reserved in the file) as red, green, blue,
// reserved. False on a short read or without memory.
bool readPalette(int16_t instance, File& file, c_bitmap* bitmap, int entries) {
  if (entries == 0) {
    bitmap->palette_count = 0;
    return true;
  }
  uint8_t* palette = Lpx_Palette_For(instance, bitmap, entries);
  if (!palette) return false;
  uint8_t raw[256 * 4];
  if (!file.read(raw, static_cast<size_t>(entries) * 4)) return false;
  for (int i = 0; i < entries; ++i) {
    palette[i * 4 + 0] = raw[i * 4 + 2];
    palette[i * 4 + 1] = raw[i * 4 + 1];
    palette[i * 4 + 2] = raw[i * 4 + 0];
    palette[i * 4 + 3] = raw[i * 4 + 3];
  }
  return true;
}

}  // namespace

extern "C" {

int16_t Li_Load_BMP(int16_t instance, c_bitmap* bitmap, const char* fileName) {
  File file(fileName);
  if (!file.get() || !bitmap) return fail(instance, kOpenFailed);

  uint8_t bytes[BMP_FILE_HEADER_SIZE + BMP_INFO_HEADER_SIZE];
  if (!file.read(bytes, BMP_FILE_HEADER_SIZE)) return fail(instance, kWrongFormat);
  const BmpFileHeader header = Bmp_Read_File_Header(bytes);
  if (header.type != BMP_TYPE) return fail(instance, kWrongFormat);

  uint8_t* infoBytes = bytes + BMP_FILE_HEADER_SIZE;
  if (!file.read(infoBytes, 4)) return fail(instance, kWrongFormat);
  if (Lpx_Le32(infoBytes) == BMP_CORE_HEADER_SIZE) return fail(instance, kCoreHeader);
  if (!file.seek(BMP_FILE_HEADER_SIZE) || !file.read(infoBytes, BMP_INFO_HEADER_SIZE)) {
    return fail(instance, kWrongFormat);
  }
  const BmpInfoHeader info = Bmp_Read_Info_Header(infoBytes);
  if (info.compression != 0) return fail(instance, kCompressed);
  switch (Bmp_Check_Shape(info)) {
    case BmpShape::Ok: break;
    case BmpShape::BadFormat: return fail(instance, kWrongFormat);
    case BmpShape::TooLarge: return fail(instance, kNoMemory);
  }

  // The palette follows the information header, whatever its size (later versions of the
  // header are longer than the 40 bytes read).
  if (info.size < BMP_INFO_HEADER_SIZE || !file.seek(BMP_FILE_HEADER_SIZE + static_cast<long>(info.size))) {
    return fail(instance, kWrongFormat);
  }
  if (!readPalette(instance, file, bitmap, Bmp_Palette_Entries(info))) {
    bitmap->palette_count = 0;
    return 0;
  }

  const int16_t width = static_cast<int16_t>(info.width);
  const bool topDown = info.height < 0;
  const int16_t height = static_cast<int16_t>(topDown ? -info.height : info.height);
  const int32_t rowBytes = Lpx_Bitmap_Row_Bytes(width, info.bitCount);
  const int32_t imageBytes = rowBytes * height;

  // Pixel bytes: from the data offset to the end the header states. Writers that leave the
  // file size 0 get the real end of the file instead.
  const long fileLength = file.length();
  int64_t pixelBytes = static_cast<int64_t>(header.fileSize) - header.dataOffset;
  if (header.fileSize < header.dataOffset) pixelBytes = fileLength - static_cast<int64_t>(header.dataOffset);
  if (pixelBytes < 0 || fileLength < 0 || header.dataOffset > static_cast<uint64_t>(fileLength)) {
    return fail(instance, kWrongFormat);
  }
  // More bytes than the file holds cannot be read; say so before allocating for them.
  char alert[64];
  if (pixelBytes > fileLength - static_cast<int64_t>(header.dataOffset) || !file.seek(static_cast<long>(header.dataOffset))) {
    std::snprintf(alert, sizeof alert, kReadError, static_cast<long>(errno));
    return fail(instance, alert);
  }

  Li_Free(instance, bitmap->data);
  bitmap->data = static_cast<uint8_t*>(
      Li_Calloc(instance, static_cast<int32_t>(std::max<int64_t>(imageBytes, pixelBytes))));
  if (!bitmap->data) return 0;
  errno = 0;
  if (!file.read(bitmap->data, static_cast<size_t>(pixelBytes))) {
    std::snprintf(alert, sizeof alert, kReadError, static_cast<long>(errno));
    return fail(instance, alert);
  }

  bitmap->width = width;
  bitmap->height = height;
  bitmap->colors = info.bitCount < 16 ? static_cast<int16_t>(1 << info.bitCount) : 0;
  bitmap->planes = static_cast<int16_t>(info.planes);
  bitmap->bits = static_cast<int16_t>(info.bitCount);
  bitmap->format = 1;
  bitmap->data_size = imageBytes;
  bitmap->transparent = -1;
  if (topDown) Li_konvert_c_bitmap(instance, bitmap);
  return 1;
}

int16_t L_Load_BMP(c_bitmap* bitmap, const char* fileName) {
  return Li_Load_BMP(Li_get_current_instance(), bitmap, fileName);
}

}  // extern "C"
