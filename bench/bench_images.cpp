// Image loading side by side with the reference decoders, on the same files:
//   GIF:  Li_Load_GIF (our LZW decoder, row placement and packing) against giflib's
//         DGifSlurp;
//   BMP:  Li_Load_BMP against a plain fread of the file and a copy of its pixels;
//   JPEG: Li_Load_JPG (RGB, two-pass quantisation to 256 colours) against libjpeg's own
//         RGB decode without quantisation;
//   PNG:  Li_Load_PNG of a true-colour picture (rows inflated by libdeflate, reduced to 256
//         colours by median cut and dithered) against libpng's own RGBA decode; and of a
//         drawing (RGBA, white ground, flat boxes, anti-aliased lines: a screenshot's mix).
// The test images are made at start-up (giflib's and libjpeg's encoders) in a scratch
// directory.
#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "lpx/bitmap.h"
#include "lpx/instance.h"
#include "lpx/messages.h"

#include <jpeglib.h>
#include <png.h>

namespace {

// The writers, the pixel counts and the GIF check all use this size. One image is 786432 pixels,
// which is what the item rates count.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A photo-like picture: smooth gradients with some texture, so that LZW and JPEG see the
// kind of data web pages carry.
uint8_t channel(int x, int y, int c) {
  // The two waves reach 127.5 plus or minus 120, so values run from 7.5 to 247.5 and the clamp
  // only guards later changes. The result depends on nothing but x, y and c, so every run encodes
  // the same picture.
  const double v = 127.5 + 90 * std::sin(x * 0.011 * (c + 1) + y * 0.007) +
                   30 * std::sin((x ^ y) * 0.05 + c);
  return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
}

// Created on the first call and kept for the whole run. The process id keeps runs at the same time
// apart; main deletes the directory at the end.
std::filesystem::path scratch() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("lpx-bench-images-" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

// colors must be a power of two from 2 to 256: giflib makes colour maps only of such sizes, and
// the ramp divides by colors - 1.
std::string writeGif(const char* name, int colors) {
  const std::string path = (scratch() / name).string();
  int error = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
  std::vector<GifColorType> table(static_cast<size_t>(colors));
  for (int i = 0; i < colors; ++i) {
    // Dividing by colors - 1 lets the ramp end at exactly 255. For two colours the entries are (0,
    // 0, 255) and (255, 7, 0).
    table[i] = {static_cast<GifByteType>(i * 255 / (colors - 1)), static_cast<GifByteType>((i * 7) & 255),
                static_cast<GifByteType>(255 - i * 255 / (colors - 1))};
  }
  ColorMapObject* map = GifMakeMapObject(colors, table.data());
  EGifPutScreenDesc(gif, kWidth, kHeight, 8, 0, map);
  // No local colour map is passed, so the picture uses the one given with the screen. giflib needs
  // the screen description first, then the image description, then the lines from top to bottom.
  EGifPutImageDesc(gif, 0, 0, kWidth, kHeight, false, nullptr);
  std::vector<GifPixelType> line(kWidth);
  for (int y = 0; y < kHeight; ++y) {
    // Scales a level of 0 to 255 to a palette index below colors: with two colours 127 gives 0 and
    // 128 gives 1.
    for (int x = 0; x < kWidth; ++x) line[x] = static_cast<GifPixelType>(channel(x, y, 0) * colors / 256);
    EGifPutLine(gif, line.data(), kWidth);
  }
  EGifCloseFile(gif, &error);
  // giflib took its own copy of the map for the file, so this one is released separately.
  GifFreeMapObject(map);
  return path;
}

std::string writeBmp() {
  const std::string path = (scratch() / "image.bmp").string();
  // BMP rows are padded to a multiple of four bytes. Here 3072 already is one; a width of 5 would
  // give 15 bytes, padded to 16.
  const int rowBytes = (kWidth * 3 + 3) & ~3;
  std::vector<uint8_t> file(54 + static_cast<size_t>(rowBytes) * kHeight, 0);
  // Copies the value in the host's byte order, so a valid file depends on a little-endian host.
  auto le32 = [&](size_t at, uint32_t v) { std::memcpy(&file[at], &v, 4); };
  file[0] = 'B';
  file[1] = 'M';
  le32(2, static_cast<uint32_t>(file.size()));
  // The pixels start after the 14-byte file header and the 40-byte info header. Fields not set
  // here stay zero, among them the compression, which means uncompressed rows.
  le32(10, 54);
  le32(14, 40);
  le32(18, kWidth);
  // A positive height means the rows are stored bottom-up, so y = 0 is the lowest row of the
  // picture.
  le32(22, kHeight);
  file[26] = 1;
  file[28] = 24;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      for (int c = 0; c < 3; ++c) file[54 + static_cast<size_t>(y) * rowBytes + x * 3 + c] = channel(x, y, c);
    }
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(file.data(), 1, file.size(), f);
  std::fclose(f);
  return path;
}

std::string writeJpeg() {
  const std::string path = (scratch() / "image.jpg").string();
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  // The standard handler ends the process on a fatal error, so the calls below have no results to
  // check. err has to live as long as c, which points to it.
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  jpeg_stdio_dest(&c, f);
  c.image_width = kWidth;
  c.image_height = kHeight;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  // The defaults are chosen from in_color_space, so that must be set before; the quality comes
  // after, or the defaults would overwrite it.
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 85, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<JSAMPLE> row(kWidth * 3);
  // jpeg_write_scanlines advances next_scanline, which both ends the loop and serves as the y of
  // the row being made.
  while (c.next_scanline < c.image_height) {
    for (int x = 0; x < kWidth; ++x) {
      for (int k = 0; k < 3; ++k) row[x * 3 + k] = channel(x, static_cast<int>(c.next_scanline), k);
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  // Finishing writes out the buffered rest of the data, so the file may be closed only after it.
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::fclose(f);
  return path;
}

std::string writePng() {
  const std::string path = (scratch() / "image.png").string();
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 3);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      for (int c = 0; c < 3; ++c) pixels[(static_cast<size_t>(y) * kWidth + x) * 3 + c] = channel(x, y, c);
    }
  }
  // libpng's simplified interface expects a zeroed structure with its version filled in.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kWidth;
  image.height = kHeight;
  image.format = PNG_FORMAT_RGB;
  // The stride of 0 stands for tightly packed rows, top row first, which is how pixels is filled.
  png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
  return path;
}

// A drawing like the screenshots in documentation: mostly white, flat boxes with dark
// frames, and grey shades where lines are smoothed; RGBA, adaptive filters.
std::string writePngDrawing() {
  const std::string path = (scratch() / "drawing.png").string();
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
      // The drawing repeats in tiles of 160 x 96: six whole columns and part of a seventh, in
      // eight rows.
      const int bx = x % 160, by = y % 96;
      uint8_t v[3] = {255, 255, 255};
      if (bx >= 20 && bx < 140 && by >= 16 && by < 80) {
        const bool frame = bx == 20 || bx == 139 || by == 16 || by == 79;
        // The divisions give the tile's column (0 to 6) and row (0 to 7), so each box has one flat
        // colour of 56. The largest values are 242 and 223, within a byte.
        const uint8_t fill[3] = {static_cast<uint8_t>(200 + x / 160 * 7), 220, static_cast<uint8_t>(160 + y / 96 * 9)};
        for (int c = 0; c < 3; ++c) v[c] = frame ? 40 : fill[c];
      } else if (std::abs(bx - by - 30) < 3) {
        // A diagonal band outside the boxes, five pixels wide: 80 in the middle, then 130 and 180
        // towards the edges, plus 0 to 15 by x. The sum stays at or below 195.
        const uint8_t shade = static_cast<uint8_t>(80 + 50 * std::abs(bx - by - 30) + (x & 15));
        v[0] = v[1] = v[2] = shade;
      }
      std::memcpy(p, v, 3);
      p[3] = 255;
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kWidth;
  image.height = kHeight;
  image.format = PNG_FORMAT_RGBA;
  png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
  return path;
}

// Takes the toolkit's messages without showing them, so nothing is printed or waited for during a
// timed load.
int16_t quiet(int16_t, LpxMessageKind, const char*, void*) { return 1; }

// Sets up the toolkit once, on first use, and returns the same instance afterwards. The record is
// static because the instance is initialised on it and is used until the program ends.
int16_t toolkit() {
  static LpxInstance record{};
  static const int16_t instance = [] {
    const int16_t i = Li_init_lpx(&record);
    Lpx_Set_Message_Hook(&quiet, nullptr, nullptr);
    return i;
  }();
  return instance;
}

using Loader = int16_t (*)(int16_t, c_bitmap*, const char*);

// The path is worked out by the caller and the instance fetched before the loop, so neither
// writing the test file nor starting the toolkit is timed.
void loadWithToolkit(benchmark::State& state, Loader load, const std::string& path) {
  const int16_t instance = toolkit();
  for (auto _ : state) {
    c_bitmap bm{};
    // A load counts as successful only if it returns 1 and has also set the pixel data.
    if (load(instance, &bm, path.c_str()) != 1 || !bm.data) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(bm.data);
    // The release belongs to the timed work, as closing the file does on giflib's side, and keeps
    // memory from growing with the iterations.
    Li_Delete_Bitmap(instance, &bm);
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// This and the functions like it write their file on the first call and then hand back the stored
// path. main's check already makes the two GIFs; the other files appear when a benchmark first
// asks for them.
const std::string& gif256() {
  static const std::string p = writeGif("colors256.gif", 256);
  return p;
}
const std::string& gif2() {
  static const std::string p = writeGif("colors2.gif", 2);
  return p;
}
const std::string& bmpFile() {
  static const std::string p = writeBmp();
  return p;
}
const std::string& jpegFile() {
  static const std::string p = writeJpeg();
  return p;
}

const std::string& pngFile() {
  static const std::string p = writePng();
  return p;
}

const std::string& pngDrawing() {
  static const std::string p = writePngDrawing();
  return p;
}

// Opening, decoding the whole file to one byte per pixel and closing are all timed, to match the
// work in loadWithToolkit.
void giflibSlurp(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif || DGifSlurp(gif) != GIF_OK) state.SkipWithError("giflib failed");
    benchmark::DoNotOptimize(gif->SavedImages[0].RasterBits);
    DGifCloseFile(gif, &error);
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_Gif256_Toolkit(benchmark::State& s) { loadWithToolkit(s, Li_Load_GIF, gif256()); }
void BM_Gif256_Giflib(benchmark::State& s) { giflibSlurp(s, gif256()); }
void BM_Gif2_Toolkit(benchmark::State& s) { loadWithToolkit(s, Li_Load_GIF, gif2()); }
void BM_Gif2_Giflib(benchmark::State& s) { giflibSlurp(s, gif2()); }

void BM_Bmp24_Toolkit(benchmark::State& s) { loadWithToolkit(s, Li_Load_BMP, bmpFile()); }
void BM_Bmp24_FreadCopy(benchmark::State& state) {
  const std::string& path = bmpFile();
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    std::vector<uint8_t> file(static_cast<size_t>(size));
    if (std::fread(file.data(), 1, file.size(), f) != file.size()) state.SkipWithError("read failed");
    std::fclose(f);
    // Skips the 54 header bytes that writeBmp puts in front. The rows are copied as stored, with
    // no conversion, so this is close to the least a loader could do.
    std::vector<uint8_t> pixels(file.begin() + 54, file.end());
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_Jpeg_Toolkit(benchmark::State& s) { loadWithToolkit(s, Li_Load_JPG, jpegFile()); }
void BM_Jpeg_LibjpegRgb(benchmark::State& state) {
  const std::string& path = jpegFile();
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    jpeg_decompress_struct d;
    jpeg_error_mgr err;
    d.err = jpeg_std_error(&err);
    jpeg_create_decompress(&d);
    jpeg_stdio_src(&d, f);
    jpeg_read_header(&d, TRUE);
    // Must be set after the header is read, which picks a default, and before decompression
    // starts, which fixes the output format and the output sizes used below.
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    std::vector<JSAMPLE> pixels(static_cast<size_t>(d.output_width) * d.output_height * 3);
    while (d.output_scanline < d.output_height) {
      // output_scanline moves on with each read, so every row lands directly behind the one before
      // it.
      JSAMPROW row = pixels.data() + static_cast<size_t>(d.output_scanline) * d.output_width * 3;
      jpeg_read_scanlines(&d, &row, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    std::fclose(f);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_Png_Toolkit(benchmark::State& s) { loadWithToolkit(s, Li_Load_PNG, pngFile()); }
void BM_PngDrawing_Toolkit(benchmark::State& s) { loadWithToolkit(s, Li_Load_PNG, pngDrawing()); }
void libpngRgba(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) state.SkipWithError("libpng failed");
    // Set after the begin call, which fills in the file's own format, and before PNG_IMAGE_SIZE,
    // which depends on it: 1024 x 768 x 4 gives 3145728 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // Drawing and photo both come out as four bytes per pixel here, while the toolkit also has to
    // reduce its pixels to a palette.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) state.SkipWithError("libpng failed");
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
void BM_Png_LibpngRgba(benchmark::State& s) { libpngRgba(s, pngFile()); }
void BM_PngDrawing_LibpngRgba(benchmark::State& s) { libpngRgba(s, pngDrawing()); }

// Each toolkit entry is followed by its reference on the same file, so the pairs stand together in
// the table.
BENCHMARK(BM_Gif256_Toolkit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gif256_Giflib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gif2_Toolkit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gif2_Giflib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bmp24_Toolkit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bmp24_FreadCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jpeg_Toolkit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jpeg_LibjpegRgb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Png_Toolkit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Png_LibpngRgba)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngDrawing_Toolkit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngDrawing_LibpngRgba)->Unit(benchmark::kMillisecond);

// Both GIF decoders must give the same pixels, or the comparison means nothing.
bool sameGifPixels(const std::string& path) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (!gif || DGifSlurp(gif) != GIF_OK) return false;
  c_bitmap bm{};
  const bool loaded = Li_Load_GIF(toolkit(), &bm, path.c_str()) == 1;
  const GifByteType* raster = gif->SavedImages[0].RasterBits;
  const int32_t rowBytes = Lpx_Bitmap_Row_Bytes(bm.width, bm.bits);
  bool same = loaded && bm.width == kWidth && bm.height == kHeight;
  // same is part of both loop conditions: a failed load or a wrong size means no pixel is read,
  // and the first difference ends the comparison.
  for (int y = 0; same && y < kHeight; ++y) {
    // The toolkit's rows are read bottom-up while giflib's raster runs top-down, so y = 0 is
    // compared with the toolkit's row 767.
    const uint8_t* row = bm.data + static_cast<size_t>(kHeight - 1 - y) * rowBytes;
    for (int x = 0; same && x < kWidth; ++x) {
      // Unpacks one palette index, with the leftmost pixel in the highest bits. For x = 5, four
      // bits per pixel take the low half of byte 2, and one bit per pixel takes bit 2 of byte 0.
      const int v = bm.bits == 8 ? row[x] : bm.bits == 4 ? (row[x / 2] >> (x % 2 ? 0 : 4)) & 15
                                                          : (row[x / 8] >> (7 - x % 8)) & 1;
      // Compares palette indices, not colours; the colour tables play no part in the result.
      same = v == raster[static_cast<size_t>(y) * kWidth + x];
    }
  }
  Li_Delete_Bitmap(toolkit(), &bm);
  DGifCloseFile(gif, &error);
  return same;
}

}  // namespace

int main(int argc, char** argv) {
  // Runs before any benchmark and covers both palette sizes, so the 256-colour and the two-colour
  // decoding are each checked.
  if (!sameGifPixels(gif256()) || !sameGifPixels(gif2())) {
    std::fprintf(stderr, "bench_images: the GIF decoders disagree\n");
    return 1;
  }
  // Takes the library's own options out of argv, so it has to come before the benchmarks run.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  // With the error_code form a failed clean-up throws nothing and leaves the exit status at 0.
  std::filesystem::remove_all(scratch(), ignored);
  return 0;
}
