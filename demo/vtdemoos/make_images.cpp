// Writes the pictures of the sample pages: a GIF with a transparent background, a JPEG photo-like
// gradient and an 8-bit BMP chart. They are drawn from formulas so that the repository holds no
// binary files and every build makes the same bytes.
//
//   vtdemoos_images <directory>
#include <cmath>
#include <cstdint>
#include <cstdio>  // before jpeglib.h, which uses FILE
#include <filesystem>
#include <string>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>

namespace {

struct Rgb {
  uint8_t r, g, b;
};

// The logo: a sun in front of a transparent background, 16 colours, 64 x 64.
bool WriteGif(const std::string& path) {
  constexpr int kSize = 64;
  ColorMapObject* map = GifMakeMapObject(16, nullptr);
  if (!map) return false;
  for (int i = 0; i < 16; ++i) {
    // 0 is the transparent background; 1 ... 15 run from deep red to pale yellow.
    map->Colors[i].Red = static_cast<GifByteType>(i == 0 ? 255 : 200 + i * 3);
    map->Colors[i].Green = static_cast<GifByteType>(i == 0 ? 255 : 40 + i * 14);
    map->Colors[i].Blue = static_cast<GifByteType>(i == 0 ? 255 : i * 8);
  }
  int error = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
  if (!gif) {
    GifFreeMapObject(map);
    return false;
  }
  EGifSetGifVersion(gif, true);
  bool ok = EGifPutScreenDesc(gif, kSize, kSize, 4, 0, map) == GIF_OK;
  GraphicsControlBlock gcb{};
  gcb.TransparentColor = 0;
  gcb.DelayTime = 0;
  gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
  GifByteType ext[4];
  const size_t extLen = EGifGCBToExtension(&gcb, ext);
  ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extLen), ext) == GIF_OK;
  ok = ok && EGifPutImageDesc(gif, 0, 0, kSize, kSize, false, nullptr) == GIF_OK;
  std::vector<GifPixelType> row(kSize);
  for (int y = 0; ok && y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double dx = x - 31.5, dy = y - 31.5;
      const double r = std::sqrt(dx * dx + dy * dy);
      const double angle = std::atan2(dy, dx);
      const bool ray = r < 31 && std::fmod(angle + 7 * M_PI, M_PI / 6) < 0.12;
      int index = 0;
      if (r < 20) index = 15 - static_cast<int>(r / 2);
      else if (ray) index = 3;
      row[x] = static_cast<GifPixelType>(index);
    }
    ok = EGifPutLine(gif, row.data(), kSize) == GIF_OK;
  }
  GifFreeMapObject(map);
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  // giflib creates the file readable by its owner only; the pages are for everyone.
  std::error_code ignored;
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                               ignored);
  return ok;
}

// A landscape: sky gradient, a hill and a lake, 160 x 100, in 24-bit colour.
bool WriteJpeg(const std::string& path) {
  constexpr int kWidth = 160, kHeight = 100;
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, out);
  cinfo.image_width = kWidth;
  cinfo.image_height = kHeight;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 85, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(kWidth * 3);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double hill = 55 - 25 * std::exp(-((x - 60) * (x - 60)) / 1800.0);
      Rgb c;
      if (y > 80) c = {static_cast<uint8_t>(30 + x / 8), static_cast<uint8_t>(80 + y / 4), 170};
      else if (y > hill) c = {static_cast<uint8_t>(40 + y), static_cast<uint8_t>(110 + y / 2), 40};
      else c = {static_cast<uint8_t>(90 + y * 2), static_cast<uint8_t>(150 + y), 250};
      row[x * 3] = c.r;
      row[x * 3 + 1] = c.g;
      row[x * 3 + 2] = c.b;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return std::fclose(out) == 0;
}

void PutLe16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
void PutLe32(std::vector<uint8_t>& v, uint32_t x) {
  PutLe16(v, x & 0xFFFF);
  PutLe16(v, x >> 16);
}

// A bar chart, 120 x 80, 8 bits per pixel with a palette of 6 colours, rows bottom-up.
bool WriteBmp(const std::string& path) {
  constexpr int kWidth = 120, kHeight = 80, kColors = 6;
  const Rgb palette[kColors] = {{255, 255, 255}, {0, 0, 0},     {220, 40, 40},
                                {40, 160, 40},   {40, 80, 220}, {230, 200, 30}};
  const int heights[] = {30, 55, 70, 45, 20};
  constexpr int kStride = (kWidth + 3) / 4 * 4;
  const uint32_t dataOffset = 14 + 40 + kColors * 4;
  std::vector<uint8_t> f;
  f.push_back('B');
  f.push_back('M');
  PutLe32(f, dataOffset + kStride * kHeight);
  PutLe32(f, 0);
  PutLe32(f, dataOffset);
  PutLe32(f, 40);
  PutLe32(f, kWidth);
  PutLe32(f, kHeight);
  PutLe16(f, 1);
  PutLe16(f, 8);
  PutLe32(f, 0);
  PutLe32(f, kStride * kHeight);
  PutLe32(f, 3780);
  PutLe32(f, 3780);
  PutLe32(f, kColors);
  PutLe32(f, kColors);
  for (const Rgb& c : palette) {
    f.push_back(c.b);
    f.push_back(c.g);
    f.push_back(c.r);
    f.push_back(0);
  }
  for (int row = 0; row < kHeight; ++row) {  // row 0 is the bottom row
    for (int x = 0; x < kStride; ++x) {
      uint8_t index = 0;
      if (x >= kWidth) index = 0;
      else if (row == 4 || x == 4) index = 1;  // the axes
      else if (row > 4 && x > 8) {
        const int bar = (x - 9) / 22, inBar = (x - 9) % 22;
        if (bar < 5 && inBar < 16 && row - 4 <= heights[bar])
          index = static_cast<uint8_t>(2 + bar % 4);
      }
      f.push_back(index);
    }
  }
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool ok = std::fwrite(f.data(), 1, f.size(), out) == f.size();
  return std::fclose(out) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vtdemoos_images <directory>\n");
    return 2;
  }
  const std::string dir = argv[1];
  struct Picture {
    const char* name;
    bool (*write)(const std::string&);
  };
  const Picture pictures[] = {
      {"sonne.gif", WriteGif}, {"landschaft.jpg", WriteJpeg}, {"balken.bmp", WriteBmp}};
  bool ok = true;
  for (const Picture& p : pictures)
    if (!p.write(dir + "/" + p.name)) {
      std::fprintf(stderr, "vtdemoos_images: cannot write %s/%s\n", dir.c_str(), p.name);
      ok = false;
    }
  return ok ? 0 : 1;
}
