// The PNG rows read through libdeflate (graphics/png_rows.cpp) against libpng reading the same
// files with the loader's transforms: every colour type and depth the path takes, each filter
// forced, odd widths, one and many IDAT chunks, small images (whose zlib header declares a
// small window). Forms the path declines, and truncated or corrupt files, must load exactly
// as with libpng alone: same result, alert and pixels.
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

#include "graphics/png_load.h"
#include "graphics/png_rows.h"
#include "lpx/memory.h"
#include "png_builder.h"

namespace imagetest {
namespace {

uint8_t sampleAt(int x, int y, int c, int seed) {
  // Smooth in places, noisy in others, so that the adaptive filter choice varies.
  const uint32_t noise = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(c + seed) * 83492791u;
  return uint8_t((x / 3) % 4 == 0 ? noise >> 11 : x * 5 + y * 3 + c * 60);
}

// A picture of the form with every sample set from sampleAt (palette images: indices within
// a palette of 2^min(depth, 8) entries with tRNS on the first three).
PngPicture makePicture(int w, int h, int type, int depth, int filters = 0, size_t idatBytes = 0) {
  PngPicture picture = pngPicture(w, h, type, depth);
  picture.filters = filters;
  picture.idatBytes = idatBytes;
  const int samples = type == PNG_COLOR_TYPE_PALETTE || type == PNG_COLOR_TYPE_GRAY ? 1
                      : type == PNG_COLOR_TYPE_GRAY_ALPHA                             ? 2
                      : type == PNG_COLOR_TYPE_RGB                                    ? 3
                                                                                      : 4;
  if (type == PNG_COLOR_TYPE_PALETTE) {
    for (int i = 0; i < (1 << depth); ++i) picture.palette.insert(picture.palette.end(), {uint8_t(i * 3), uint8_t(255 - i), uint8_t(i * 7)});
    picture.transparency = {0, 100, 200};
    picture.transparency.resize(std::min<size_t>(3, size_t(1) << depth));
  }
  for (int y = 0; y < h; ++y) {
    Bytes row(size_t((w * samples * depth + 7) / 8), 0);
    for (int x = 0; x < w; ++x) {
      for (int c = 0; c < samples; ++c) {
        const uint8_t v = sampleAt(x, y, c, depth);
        const int i = x * samples + c;
        if (depth == 16) {
          row[size_t(i * 2)] = v;
          row[size_t(i * 2 + 1)] = uint8_t(v ^ 0xA5);
        } else if (depth == 8) {
          row[size_t(i)] = v;
        } else {
          const int value = v & ((1 << depth) - 1);
          row[size_t(i * depth / 8)] |= uint8_t(value << (8 - depth - (i * depth) % 8));
        }
      }
    }
    picture.rows.push_back(row);
  }
  return picture;
}

LpxPngShape shapeOf(const PngPicture& p) { return {uint32_t(p.width), uint32_t(p.height), p.bitDepth, p.colorType}; }
size_t outputRowBytes(const PngPicture& p) { return size_t(p.width) * (p.colorType == PNG_COLOR_TYPE_PALETTE ? 1 : 4); }

// Reads the rows with libpng and the loader's transforms; false after an error. Nothing with
// a destructor lives here, since libpng's errors leave by longjmp.
bool readWithLibpng(std::FILE* file, int colorType, png_bytep* rows) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  if (colorType == PNG_COLOR_TYPE_PALETTE) {
    png_set_packing(png);
  } else {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA)) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  }
  png_read_update_info(png, info);
  png_read_image(png, rows);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// libpng's rows of the file, or empty after an error.
Bytes libpngRows(const std::string& path, const PngPicture& p) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {};
  Bytes out(outputRowBytes(p) * size_t(p.height));
  std::vector<png_bytep> rows;
  for (int y = 0; y < p.height; ++y) rows.push_back(out.data() + size_t(y) * outputRowBytes(p));
  const bool read = readWithLibpng(file, p.colorType, rows.data());
  std::fclose(file);
  return read ? out : Bytes{};
}

// The fast path's rows, or empty when it declines: read into a buffer of their own and, for
// RGBA, also inflated in place; both must agree.
Bytes fastRows(const std::string& path, const PngPicture& p) {
  const size_t rowBytes = outputRowBytes(p);
  auto read = [&](Bytes* out, bool inPlace) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    out->assign(inPlace ? Lpx_Png_Rgba_Bytes(shapeOf(p)) : rowBytes * size_t(p.height), 0);
    std::vector<uint8_t*> rows;
    for (int y = 0; y < p.height; ++y) rows.push_back(out->data() + size_t(y) * rowBytes);
    const bool done = Lpx_Png_Read_Rows(file, shapeOf(p), rows.data(), inPlace ? out->data() : nullptr);
    std::fclose(file);
    out->resize(rowBytes * size_t(p.height));
    return done;
  };
  Bytes own, inPlace;
  if (!read(&own, false)) return {};
  if (p.colorType != PNG_COLOR_TYPE_PALETTE) {
    EXPECT_TRUE(read(&inPlace, true));
    EXPECT_TRUE(inPlace == own) << "inflated in place";
  }
  return own;
}

class PngRows : public ImageTest {
 protected:
  struct Loaded {
    int16_t result = 0;
    std::vector<std::string> alerts;
    int width = 0, height = 0, transparent = 0;
    Bytes pixels, palette;
    bool operator==(const Loaded&) const = default;
  };

  Loaded load(const std::string& path, bool fast) {
    clearAlerts();
    Loaded l;
    l.result = Lpx_Load_PNG_Rows(instance_, &bm_, path.c_str(), fast);
    l.alerts = alerts();
    l.width = bm_.width;
    l.height = bm_.height;
    l.transparent = bm_.transparent;
    if (bm_.data) l.pixels.assign(bm_.data, bm_.data + bm_.data_size);
    if (bm_.palette) l.palette.assign(bm_.palette, bm_.palette + bm_.palette_count * 4);
    Li_Delete_Bitmap(instance_, &bm_);
    return l;
  }

  // Both ways of loading give the same record and alerts.
  void expectSameLoad(const std::string& path, const std::string& what) {
    const Loaded withLibpng = load(path, false);
    const Loaded withFastRows = load(path, true);
    EXPECT_TRUE(withFastRows == withLibpng) << what << ": results " << withFastRows.result << " and " << withLibpng.result;
  }
};

TEST_F(PngRows, EveryFormAndFilterGivesLibpngsRows) {
  struct Form {
    int type, depth;
  } forms[] = {
      {PNG_COLOR_TYPE_PALETTE, 1}, {PNG_COLOR_TYPE_PALETTE, 2},    {PNG_COLOR_TYPE_PALETTE, 4},
      {PNG_COLOR_TYPE_PALETTE, 8}, {PNG_COLOR_TYPE_GRAY, 1},       {PNG_COLOR_TYPE_GRAY, 2},
      {PNG_COLOR_TYPE_GRAY, 4},    {PNG_COLOR_TYPE_GRAY, 8},       {PNG_COLOR_TYPE_GRAY, 16},
      {PNG_COLOR_TYPE_GRAY_ALPHA, 8}, {PNG_COLOR_TYPE_GRAY_ALPHA, 16}, {PNG_COLOR_TYPE_RGB, 8},
      {PNG_COLOR_TYPE_RGB, 16},    {PNG_COLOR_TYPE_RGBA, 8},       {PNG_COLOR_TYPE_RGBA, 16},
  };
  const int filters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH, PNG_ALL_FILTERS};
  struct Size {
    int w, h;
  } sizes[] = {{1, 1}, {5, 3}, {37, 9}, {131, 70}};
  for (const Form& form : forms) {
    for (int filter : filters) {
      for (const Size& size : sizes) {
        const PngPicture picture = makePicture(size.w, size.h, form.type, form.depth, filter, 1000);
        const std::string what = "type " + std::to_string(form.type) + " depth " + std::to_string(form.depth) +
                                 " filter " + std::to_string(filter) + " " + std::to_string(size.w) + "x" + std::to_string(size.h);
        const std::string path = writeFile("rows.png", encodePng(picture));
        const Bytes expected = libpngRows(path, picture);
        ASSERT_FALSE(expected.empty()) << what;
        const Bytes got = fastRows(path, picture);
        ASSERT_FALSE(got.empty()) << what << ": declined";
        ASSERT_TRUE(got == expected) << what;
        if (filter == PNG_ALL_FILTERS) expectSameLoad(path, what);
      }
    }
  }
  EXPECT_EQ(Li_Check_Memory(instance_), 0);
}

TEST_F(PngRows, DeclinedFormsLoadAsWithLibpng) {
  PngPicture interlaced = makePicture(40, 30, PNG_COLOR_TYPE_RGBA, 8);
  interlaced.interlaced = true;
  const PngPicture colourKey = makePicture(40, 30, PNG_COLOR_TYPE_RGB, 8);
  // An RGB tRNS colour (six bytes, which the builder's palette alpha cannot express): the
  // first pixel's colour.
  Bytes keyed = encodePng(colourKey);
  const Bytes trns = pngChunk("tRNS", {0, sampleAt(0, 0, 0, 8), 0, sampleAt(0, 0, 1, 8), 0, sampleAt(0, 0, 2, 8)});
  keyed.insert(keyed.begin() + 33, trns.begin(), trns.end());  // after the signature and IHDR
  const std::string interlacedPath = writeFile("interlaced.png", encodePng(interlaced));
  const std::string keyedPath = writeFile("keyed.png", keyed);
  for (const auto& [path, picture] : {std::pair{interlacedPath, interlaced}, std::pair{keyedPath, colourKey}}) {
    EXPECT_FALSE(Lpx_Png_Fast_Form(shapeOf(picture), picture.interlaced, path == keyedPath));
    expectSameLoad(path, path);
    EXPECT_EQ(load(path, true).result, 1) << path;
  }
}

// A file of the chunks given after the signature and an RGB IHDR of w x h, 8 bits.
Bytes fileOf(int w, int h, const std::vector<Bytes>& chunks) {
  Bytes file = pngSignature();
  Bytes ihdr;
  for (int v : {w, h}) {
    for (int shift = 24; shift >= 0; shift -= 8) ihdr.push_back(uint8_t(v >> shift));
  }
  ihdr.insert(ihdr.end(), {8, PNG_COLOR_TYPE_RGB, 0, 0, 0});
  const Bytes header = pngChunk("IHDR", ihdr);
  file.insert(file.end(), header.begin(), header.end());
  for (const Bytes& chunk : chunks) file.insert(file.end(), chunk.begin(), chunk.end());
  return file;
}

Bytes deflated(const Bytes& raw) {
  uLongf size = compressBound(uLong(raw.size()));
  Bytes out(size);
  compress2(out.data(), &size, raw.data(), uLong(raw.size()), 6);
  out.resize(size);
  return out;
}

TEST_F(PngRows, TruncatedAndCorruptFilesLoadAsWithLibpng) {
  const PngPicture picture = makePicture(120, 90, PNG_COLOR_TYPE_RGB, 8, PNG_ALL_FILTERS, 4096);
  const Bytes good = encodePng(picture);
  ASSERT_FALSE(fastRows(writeFile("good.png", good), picture).empty());
  std::vector<std::pair<std::string, Bytes>> cases;
  for (size_t cut : {size_t(40), size_t(60), good.size() / 3, good.size() / 2, good.size() - 30, good.size() - 12, good.size() - 4}) {
    cases.push_back({"cut at " + std::to_string(cut), Bytes(good.begin(), good.begin() + long(cut))});
  }
  Bytes flipped = good;
  flipped[good.size() / 2] ^= 0x10;  // a CRC error in an IDAT
  cases.push_back({"flipped bit", flipped});

  // Pixel data with correct CRCs but wrong inside.
  const int w = 120, h = 90;
  Bytes raw(size_t(h) * (1 + w * 3));
  for (size_t i = 0; i < raw.size(); ++i) raw[i] = uint8_t(i % (1 + w * 3) == 0 ? i / (1 + w * 3) % 5 : i * 7);
  const Bytes end = pngChunk("IEND", {});
  auto withData = [&](const Bytes& zlib) { return fileOf(w, h, {pngChunk("IDAT", zlib), end}); };
  cases.push_back({"valid", withData(deflated(raw))});
  Bytes badFilter = raw;
  badFilter[size_t(40) * (1 + w * 3)] = 5;
  cases.push_back({"filter type 5", withData(deflated(badFilter))});
  cases.push_back({"short stream", withData(deflated(Bytes(raw.begin(), raw.end() - 500)))});
  Bytes longer = raw;
  longer.insert(longer.end(), 300, 1);
  cases.push_back({"long stream", withData(deflated(longer))});
  Bytes badAdler = deflated(raw);
  badAdler.back() ^= 1;
  cases.push_back({"wrong Adler-32", withData(badAdler)});
  Bytes trailing = deflated(raw);
  trailing.insert(trailing.end(), {1, 2, 3});
  cases.push_back({"bytes after the stream", withData(trailing)});
  Bytes damaged = deflated(raw);
  for (size_t i = 20; i < damaged.size(); i += 97) damaged[i] ^= 0x33;
  cases.push_back({"damaged stream", withData(damaged)});
  const Bytes whole = deflated(raw);
  const Bytes half1(whole.begin(), whole.begin() + long(whole.size() / 2)), half2(whole.begin() + long(whole.size() / 2), whole.end());
  cases.push_back({"split IDATs", fileOf(w, h, {pngChunk("IDAT", half1), pngChunk("IDAT", half2), end})});
  cases.push_back({"chunk between IDATs", fileOf(w, h, {pngChunk("IDAT", half1), pngChunk("tEXt", {'a', 0, 'b'}), pngChunk("IDAT", half2), end})});
  cases.push_back({"no IEND", fileOf(w, h, {pngChunk("IDAT", whole)})});
  Bytes badTail = pngChunk("tEXt", {'a', 0, 'b'});
  badTail[9] ^= 1;
  cases.push_back({"bad chunk after the pixels", fileOf(w, h, {pngChunk("IDAT", whole), badTail, end})});
  cases.push_back({"no IDAT", fileOf(w, h, {end})});

  int loaded = 0;
  for (const auto& [what, file] : cases) {
    const std::string path = writeFile("case.png", file);
    expectSameLoad(path, what);
    loaded += load(path, true).result == 1 ? 1 : 0;
  }
  // Not every case fails: the valid and split streams load, the cut and wrong ones do not.
  EXPECT_GE(loaded, 3);
  EXPECT_LT(loaded, int(cases.size()) - 5);
  EXPECT_EQ(Li_Check_Memory(instance_), 0);
}

}  // namespace
}  // namespace imagetest
