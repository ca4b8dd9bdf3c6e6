// The two headers of a BMP file, read from their little-endian bytes.
#pragma once

#include <cstdint>

constexpr int BMP_FILE_HEADER_SIZE = 14;
constexpr int BMP_INFO_HEADER_SIZE = 40;
constexpr int BMP_CORE_HEADER_SIZE = 12;  // the old core header, which has other fields
constexpr uint16_t BMP_TYPE = 0x4D42;     // "BM"

struct BmpFileHeader {
  uint16_t type;
  uint32_t fileSize;    // as the header states it
  uint32_t dataOffset;  // file offset of the pixel rows
};

struct BmpInfoHeader {
  uint32_t size;  // of the information header; the palette follows it
  int32_t width;
  int32_t height;  // negative: rows stored top row first
  uint16_t planes;
  uint16_t bitCount;
  uint32_t compression;  // 0 = uncompressed
  uint32_t imageSize;
  int32_t xResolution;
  int32_t yResolution;
  uint32_t colorsUsed;
  uint32_t colorsImportant;
};

// What the loader makes of the sizes of an information header.
enum class BmpShape { Ok, BadFormat, TooLarge };

BmpFileHeader Bmp_Read_File_Header(const uint8_t* bytes);  // 14 bytes
BmpInfoHeader Bmp_Read_Info_Header(const uint8_t* bytes);  // 40 bytes

// Palette entries the file holds: colours used if non-zero, else none for 24 bits and more,
// else 1 << bit count. At most 256 are kept: pixels cannot index more.
int Bmp_Palette_Entries(const BmpInfoHeader& info);

// Checks width, height and bit count: sizes that fit the record (1 ... 32767 pixels, a
// height of either sign) and a bit count of 1, 4, 8, 16, 24 or 32; TooLarge beyond the
// loaders' pixel limit.
BmpShape Bmp_Check_Shape(const BmpInfoHeader& info);
