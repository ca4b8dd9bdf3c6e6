#include "graphics/colour_quantise.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "graphics/bitmap_internal.h"
#include "lpx/memory.h"

namespace {

constexpr int kOpaqueFrom = 128;  // alpha from which a pixel is drawn

struct Colour {
  uint8_t r, g, b;
};

uint32_t key(const uint8_t* p) { return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]; }

// The distinct colours of an image with few of them: an open-addressing set of 24-bit keys
// with each colour's palette index.
class ColourSet {
 public:
  ColourSet() { std::fill(std::begin(keys_), std::end(keys_), kEmpty); }
  // The colour's index; a new colour is added while fewer than `limit` are held. -1 when full.
  int add(const uint8_t* p, int limit, std::vector<Colour>* colours) {
    uint32_t k = key(p);
    size_t s = slot(k);
    if (keys_[s] == k) return index_[s];
    if (int(colours->size()) == limit) return -1;
    keys_[s] = k;
    index_[s] = uint8_t(colours->size());
    colours->push_back({p[0], p[1], p[2]});
    return index_[s];
  }
  int find(const uint8_t* p) const {
    size_t s = slot(key(p));
    return keys_[s] == key(p) ? index_[s] : -1;
  }

 private:
  static constexpr int kSlotBits = 10;
  static constexpr size_t kSlots = size_t{1} << kSlotBits;  // a power of two above 4 x 256
  static constexpr uint32_t kEmpty = 0xFFFFFFFFu;
  // Fibonacci hashing: the product's top bits depend on every bit of the key (its low bits
  // would depend on blue alone, and images varying in red and green would share slots).
  size_t slot(uint32_t k) const {
    size_t s = (k * 2654435761u) >> (32 - kSlotBits);
    while (keys_[s] != kEmpty && keys_[s] != k) s = (s + 1) & (kSlots - 1);
    return s;
  }
  uint32_t keys_[kSlots];
  uint8_t index_[kSlots];
};

// Whether a pixel's alpha is below one half: its top bit is clear. The pixels are read as
// words, ANDed together a block at a time.
bool anyTransparent(const uint8_t* rgba, size_t pixels) {
  static_assert(kOpaqueFrom == 128);
  constexpr uint8_t kAlphaTop[4] = {0, 0, 0, 0x80};
  uint32_t mask;
  std::memcpy(&mask, kAlphaTop, 4);
  constexpr size_t kBlock = 1024;
  for (size_t at = 0; at < pixels; at += kBlock) {
    const size_t end = std::min(pixels, at + kBlock);
    uint32_t all = 0xFFFFFFFFu;
    for (size_t i = at; i < end; ++i) {
      uint32_t word;
      std::memcpy(&word, rgba + i * 4, 4);
      all &= word;
    }
    if ((all & mask) == 0) return true;
  }
  return false;
}

// Whether the opaque pixels hold at most `limit` colours; they are then in the set.
// Runs of one colour, common in drawn pictures, are looked up once.
bool distinctColours(const uint8_t* rgba, size_t pixels, int limit, ColourSet* set, std::vector<Colour>* colours) {
  uint32_t last = 0xFFFFFFFFu;  // no 24-bit key
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t* p = rgba + i * 4;
    if (p[3] < kOpaqueFrom || key(p) == last) continue;
    if (set->add(p, limit, colours) < 0) return false;
    last = key(p);
  }
  return true;
}

// Median cut over a histogram of 5-6-5 bit cells.
constexpr int kCells = 32 * 64 * 32;
int cellOf(int r, int g, int b) { return (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3); }

// A cell's pixels and the sums of their channels' low bits (the ones the cell drops: 3 of red
// and blue, 2 of green); the cell's coordinates give the high bits.
struct Cell {
  uint32_t count = 0;
  uint32_t r = 0, g = 0, b = 0;
};

// A box of the colour space and the occupied cells inside it: boxes split their range of
// `Cells::occupied` between them, so each walks its own cells rather than its volume.
struct Box {
  int lo[3], hi[3];  // inclusive cell coordinates: r 0..31, g 0..63, b 0..31
  uint64_t count = 0;
  size_t begin = 0, end = 0;  // its cells in the occupied list
};

int coordinate(uint32_t cell, int axis) {
  static const int kShift[3] = {11, 5, 0}, kMask[3] = {31, 63, 31};
  return int(cell >> kShift[axis]) & kMask[axis];
}

// Shrinks the box to the cells it holds and counts them.
void fit(Box& box, const Cell* cells, const std::vector<uint32_t>& occupied) {
  int lo[3] = {99, 99, 99}, hi[3] = {-1, -1, -1};
  uint64_t count = 0;
  for (size_t i = box.begin; i < box.end; ++i) {
    count += cells[occupied[i]].count;
    for (int c = 0; c < 3; ++c) {
      const int at = coordinate(occupied[i], c);
      lo[c] = std::min(lo[c], at);
      hi[c] = std::max(hi[c], at);
    }
  }
  box.count = count;
  if (count == 0) return;
  std::memcpy(box.lo, lo, sizeof lo);
  std::memcpy(box.hi, hi, sizeof hi);
}

// Splits the box at the median of its longest side (green counts more, blue less, as the eye
// sees them); false when it is a single cell.
bool split(Box& box, Box* other, const Cell* cells, std::vector<uint32_t>& occupied) {
  static const int kWeight[3] = {2 * 8, 3 * 4, 1 * 8};  // per cell step: bits dropped and weight
  int axis = -1, longest = 0;
  for (int c = 0; c < 3; ++c) {
    int length = (box.hi[c] - box.lo[c]) * kWeight[c];
    if (length > longest) {
      longest = length;
      axis = c;
    }
  }
  if (axis < 0) return false;
  uint64_t slice[64] = {};
  for (size_t i = box.begin; i < box.end; ++i) {
    slice[coordinate(occupied[i], axis) - box.lo[axis]] += cells[occupied[i]].count;
  }
  const size_t slices = size_t(box.hi[axis] - box.lo[axis] + 1);
  uint64_t half = box.count / 2, sum = 0;
  int cut = box.lo[axis];
  for (size_t i = 0; i + 1 < slices; ++i) {
    sum += slice[i];
    cut = box.lo[axis] + int(i);
    if (sum >= half) break;
  }
  const auto middle = std::partition(occupied.begin() + long(box.begin), occupied.begin() + long(box.end),
                                     [&](uint32_t cell) { return coordinate(cell, axis) <= cut; });
  *other = box;
  box.hi[axis] = cut;
  box.end = size_t(middle - occupied.begin());
  other->lo[axis] = cut + 1;
  other->begin = box.end;
  fit(box, cells, occupied);
  fit(*other, cells, occupied);
  return true;
}

// The histogram of the opaque pixels; a run of equal pixels is added at once.
void countCells(const uint8_t* rgba, size_t pixels, Cell* cells) {
  auto add = [cells](const uint8_t* p, uint32_t run) {
    if (p[3] < kOpaqueFrom) return;
    Cell& c = cells[cellOf(p[0], p[1], p[2])];
    c.count += run;
    c.r += (p[0] & 7u) * run;
    c.g += (p[1] & 3u) * run;
    c.b += (p[2] & 7u) * run;
  };
  auto word = [rgba](size_t i) {
    uint32_t w;
    std::memcpy(&w, rgba + i * 4, 4);
    return w;
  };
  size_t runStart = 0;
  for (size_t i = 1; i <= pixels; ++i) {
    if (i < pixels && word(i) == word(runStart)) continue;
    add(rgba + runStart * 4, uint32_t(i - runStart));
    runStart = i;
  }
}

std::vector<Colour> medianCut(const uint8_t* rgba, size_t pixels, int limit) {
  std::unique_ptr<Cell[]> cells(new (std::nothrow) Cell[kCells]);
  std::vector<Colour> palette;
  if (!cells) return palette;
  countCells(rgba, pixels, cells.get());
  std::vector<uint32_t> occupied;
  for (uint32_t i = 0; i < uint32_t(kCells); ++i) {
    if (cells[i].count) occupied.push_back(i);
  }
  std::vector<Box> boxes;
  Box all{{0, 0, 0}, {31, 63, 31}, 0, 0, occupied.size()};
  fit(all, cells.get(), occupied);
  if (all.count == 0) return palette;
  boxes.push_back(all);
  while (int(boxes.size()) < limit) {
    // The most populous box that can still be split.
    int best = -1;
    for (size_t i = 0; i < boxes.size(); ++i) {
      const Box& b = boxes[i];
      bool splittable = b.lo[0] < b.hi[0] || b.lo[1] < b.hi[1] || b.lo[2] < b.hi[2];
      if (splittable && (best < 0 || b.count > boxes[size_t(best)].count)) best = int(i);
    }
    if (best < 0) break;
    Box other{};
    if (!split(boxes[size_t(best)], &other, cells.get(), occupied)) break;
    boxes.push_back(other);
  }
  for (const Box& box : boxes) {
    uint64_t n = 0, r = 0, g = 0, b = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
      const uint32_t at = occupied[i];
      const Cell& c = cells[at];
      n += c.count;
      r += c.r + uint64_t(c.count) * uint64_t(coordinate(at, 0) << 3);
      g += c.g + uint64_t(c.count) * uint64_t(coordinate(at, 1) << 2);
      b += c.b + uint64_t(c.count) * uint64_t(coordinate(at, 2) << 3);
    }
    if (n) palette.push_back({uint8_t(r / n), uint8_t(g / n), uint8_t(b / n)});
  }
  return palette;
}

// The nearest palette entry of each 5-6-5 cell, found the first time a cell is asked for (for
// the colour asked then). Nearest means the least weighted distance 2 dr^2 + 3 dg^2 + db^2, the
// lowest index among equals. The colour space is cut into 8 x 16 x 8 regions of 32 x 16 x 32
// values; in a region asked often only its candidates are searched: the entries whose least
// distance to the region is at most the least of the entries' greatest distances (any entry
// nearest to some point, or as near as the nearest, passes that test).
// A cell's answer holds the entry's colour too (index | red << 8 | green << 16 | blue << 24),
// which spares the ditherer a look-up on its path from pixel to pixel.
class NearestColour {
 public:
  explicit NearestColour(const std::vector<Colour>& palette) : palette_(palette) {
    for (size_t i = 0; i < palette.size(); ++i) byGreen_.push_back({palette[i].g, palette[i].r, palette[i].b, int(i)});
    std::sort(byGreen_.begin(), byGreen_.end(), [](const Entry& a, const Entry& b) { return a.g < b.g || (a.g == b.g && a.index < b.index); });
    for (size_t i = 0; i < palette.size(); ++i) {
      channels_[0][i] = palette[i].r;
      channels_[1][i] = palette[i].g;
      channels_[2][i] = palette[i].b;
    }
    // Not yet asked: entry 0 with a colour other than its own, which no answer can be.
    unset_ = answer(0) ^ 0xFFFFFF00u;
    cache_.assign(kCells, unset_);
  }
  uint32_t operator()(int r, int g, int b) {
    uint32_t& cached = cache_[size_t(cellOf(r, g, b))];
    if (cached == unset_) cached = answer(search(r, g, b));
    return cached;
  }
  static uint8_t index(uint32_t answer) { return uint8_t(answer); }
  static int channel(uint32_t answer, int c) { return int(answer >> (8 + 8 * c) & 0xFF); }

 private:
  struct Entry {
    int g, r, b, index;
  };
  static constexpr int kRegionShift[3] = {5, 4, 5};  // region sides 32, 16, 32
  static constexpr int kWeight[3] = {2, 3, 1};
  // Searches in a region by walking the green order before its candidates are listed: a
  // drawing asks a few cells of many regions, a photograph many cells of each.
  static constexpr int kWalksPerRegion = 8;

  // The weighted distance of a difference in red, green and blue: 2 dr^2 + 3 dg^2 + db^2.
  static long distance(long dr, long dg, long db) {
    return kWeight[0] * dr * dr + kWeight[1] * dg * dg + kWeight[2] * db * db;
  }

  [[gnu::noinline]] int search(int r, int g, int b) {
    const int region = (r >> 5) * 128 + (g >> 4) * 8 + (b >> 5);
    if (regions_[size_t(region)].empty() && ++asked_[size_t(region)] < kWalksPerRegion) return walk(r, g, b);
    const int at[3] = {r, g, b};
    const std::vector<uint8_t>& list = candidates(region, at);
    long bestDistance = -1;
    int best = 0;
    for (uint8_t i : list) {  // in order of index: the first of equals stays
      const Colour& e = palette_[i];
      const long d = distance(e.r - r, e.g - g, e.b - b);
      if (bestDistance < 0 || d < bestDistance) {
        bestDistance = d;
        best = i;
      }
    }
    return best;
  }

  // The entries in order of green outwards from the colour's green, each side only while
  // 3 dg^2 alone can still match the best distance found.
  int walk(int r, int g, int b) const {
    const int n = int(byGreen_.size());
    // The first entry whose green is at least the colour's.
    int up = int(std::lower_bound(byGreen_.begin(), byGreen_.end(), g, [](const Entry& e, int v) { return e.g < v; }) -
                 byGreen_.begin());
    int down = up - 1;
    long bestDistance = -1;
    int best = 0;
    auto consider = [&](const Entry& e) {
      const long d = distance(e.r - r, e.g - g, e.b - b);
      if (bestDistance < 0 || d < bestDistance || (d == bestDistance && e.index < best)) {
        bestDistance = d;
        best = e.index;
      }
    };
    auto within = [&](const Entry& e) {
      return bestDistance < 0 || distance(0, e.g - g, 0) <= bestDistance;
    };
    while (up < n || down >= 0) {
      if (up < n) {
        if (within(byGreen_[size_t(up)])) {
          consider(byGreen_[size_t(up)]);
          ++up;
        } else {
          up = n;
        }
      }
      if (down >= 0) {
        if (within(byGreen_[size_t(down)])) {
          consider(byGreen_[size_t(down)]);
          --down;
        } else {
          down = -1;
        }
      }
    }
    return best;
  }

  const std::vector<uint8_t>& candidates(int region, const int* at) {
    std::vector<uint8_t>& list = regions_[size_t(region)];
    if (!list.empty()) return list;
    int lo[3], hi[3];
    for (int c = 0; c < 3; ++c) {
      lo[c] = at[c] >> kRegionShift[c] << kRegionShift[c];
      hi[c] = lo[c] + (1 << kRegionShift[c]) - 1;
    }
    // Each entry's least and greatest distance to the region, a channel at a time over all
    // entries (plain loops over int arrays, which the compiler turns into vector code).
    const int n = int(palette_.size());
    int least[256] = {}, most[256] = {};
    for (int c = 0; c < 3; ++c) {
      const int* v = channels_[c];
      const int w = kWeight[c], l = lo[c], h = hi[c];
      for (int i = 0; i < n; ++i) {
        const int outside = std::max(0, std::max(l - v[i], v[i] - h));
        const int far = std::max(v[i] - l, h - v[i]);
        least[i] += w * outside * outside;
        most[i] += w * far * far;
      }
    }
    const int bound = *std::min_element(most, most + n);  // the least greatest distance
    for (int i = 0; i < n; ++i) {
      if (least[i] <= bound) list.push_back(uint8_t(i));
    }
    return list;
  }

  uint32_t answer(int i) const {
    const Colour& c = palette_[size_t(i)];
    return uint32_t(i) | uint32_t(c.r) << 8 | uint32_t(c.g) << 16 | uint32_t(c.b) << 24;
  }

  const std::vector<Colour>& palette_;
  std::vector<Entry> byGreen_;  // the palette ordered by green
  int channels_[3][256] = {};  // the entries' red, green and blue
  uint32_t unset_;
  std::vector<uint32_t> cache_;
  std::vector<std::vector<uint8_t>> regions_ = std::vector<std::vector<uint8_t>>(8 * 16 * 8);  // by region
  std::vector<uint8_t> asked_ = std::vector<uint8_t>(8 * 16 * 8, 0);  // searches walked, by region
};

// Floyd-Steinberg over one row: a pixel's error goes 7/16 to the next pixel and 3/16, 5/16
// and 1/16 to the pixels below left, below and below right (see-through pixels pass none on).
// Each pixel of the next row gets its sum written once, when the pixel above right is done:
// `below` holds what the pixel below left of the next one has from the two before it.
// The state is kept in plain locals: the chain from one pixel's error to the next pixel's
// colour sets the speed, and the byte stores to `out` would make the compiler reload anything
// held in memory.
void ditherRow(const uint8_t* in, uint8_t* out, int width, const int* fromAbove, int* toBelow, NearestColour& nearest,
               uint8_t transparentIndex) {
  int last0 = 0, last1 = 0, last2 = 0, below0 = 0, below1 = 0, below2 = 0;
  // The colour last looked up and its answer: in even areas a pixel often wants the same.
  uint32_t lastWant = 0xFFFFFFFFu, got = 0;
  int x = 0;
  while (x < width) {
    const uint8_t* p = in + size_t(x) * 4;
    const int* above = fromAbove + size_t(x + 1) * 3;
    int error0 = 0, error1 = 0, error2 = 0;
    // Whether the pixel got its own colour and passes nothing on: then each pixel after it
    // repeating it and getting nothing from above does the same (no error reaches it, so it
    // wants the colour this one wanted). See-through pixels always pass nothing on.
    bool quiet = true;
    if (p[3] < kOpaqueFrom) {
      out[x] = transparentIndex;
    } else {
      const int want0 = std::clamp(p[0] + (above[0] + last0 * 7) / 16, 0, 255);
      const int want1 = std::clamp(p[1] + (above[1] + last1 * 7) / 16, 0, 255);
      const int want2 = std::clamp(p[2] + (above[2] + last2 * 7) / 16, 0, 255);
      const uint32_t wanted = uint32_t(want0) | uint32_t(want1) << 8 | uint32_t(want2) << 16;
      if (wanted != lastWant) {
        got = nearest(want0, want1, want2);
        lastWant = wanted;
      }
      out[x] = NearestColour::index(got);
      error0 = want0 - NearestColour::channel(got, 0);
      error1 = want1 - NearestColour::channel(got, 1);
      error2 = want2 - NearestColour::channel(got, 2);
      quiet = (error0 | error1 | error2) == 0 && want0 == p[0] && want1 == p[1] && want2 == p[2];
    }
    int* done = toBelow + size_t(x) * 3;  // the pixel below left
    done[0] = below0 + error0 * 3;
    done[1] = below1 + error1 * 3;
    done[2] = below2 + error2 * 3;
    below0 = last0 + error0 * 5;
    below1 = last1 + error1 * 5;
    below2 = last2 + error2 * 5;
    last0 = error0;
    last1 = error1;
    last2 = error2;
    ++x;
    if (!quiet) continue;
    // A run passing no error on: each pixel hands on what the ones before it left.
    const uint8_t index = out[x - 1];
    const bool seeThrough = p[3] < kOpaqueFrom;
    uint32_t colour;
    std::memcpy(&colour, p, 4);
    for (; x < width; ++x) {
      const uint8_t* q = in + size_t(x) * 4;
      if (seeThrough) {
        if (q[3] >= kOpaqueFrom) break;
      } else {
        uint32_t next;
        std::memcpy(&next, q, 4);
        const int* from = fromAbove + size_t(x + 1) * 3;
        if (next != colour || (from[0] | from[1] | from[2]) != 0) break;
      }
      out[x] = index;
      done = toBelow + size_t(x) * 3;
      done[0] = below0;
      done[1] = below1;
      done[2] = below2;
      below0 = last0;
      below1 = last1;
      below2 = last2;
      last0 = last1 = last2 = 0;
    }
  }
  toBelow[size_t(width) * 3] = below0;
  toBelow[size_t(width) * 3 + 1] = below1;
  toBelow[size_t(width) * 3 + 2] = below2;
}

void finishRecord(c_bitmap* bm, int width, int height, int32_t rowBytes, int16_t transparentIndex) {
  bm->width = int16_t(width);
  bm->height = int16_t(height);
  bm->colors = 256;
  bm->planes = 1;
  bm->bits = 8;
  bm->format = 1;
  bm->data_size = rowBytes * height;
  bm->transparent = transparentIndex;
}

}  // namespace

bool Lpx_Quantise_Rgba(int16_t instance, const uint8_t* rgba, int width, int height, c_bitmap* bm) {
  Li_Delete_Bitmap(instance, bm);
  const size_t pixels = size_t(width) * size_t(height);
  const bool transparent = anyTransparent(rgba, pixels);
  const int limit = transparent ? 255 : 256;

  std::vector<Colour> palette;
  ColourSet set;
  const bool exact = distinctColours(rgba, pixels, limit, &set, &palette);
  if (!exact) palette = medianCut(rgba, pixels, limit);
  if (palette.empty()) palette.push_back({0, 0, 0});  // all transparent, or memory short
  const int opaqueCount = int(palette.size());
  const int count = opaqueCount + (transparent ? 1 : 0);

  const int32_t rowBytes = Lpx_Bitmap_Row_Bytes(width, 8);
  bm->data = static_cast<uint8_t*>(Li_Calloc(instance, rowBytes * height));
  if (!bm->data || !Lpx_Palette_For(instance, bm, count)) {
    Li_Delete_Bitmap(instance, bm);
    return false;
  }
  for (int i = 0; i < opaqueCount; ++i) {
    uint8_t* entry = bm->palette + i * 4;
    entry[0] = palette[size_t(i)].r;
    entry[1] = palette[size_t(i)].g;
    entry[2] = palette[size_t(i)].b;
    entry[3] = 0;
  }
  const uint8_t transparentIndex = uint8_t(opaqueCount);
  if (transparent) std::memcpy(bm->palette + opaqueCount * 4, LPX_TRANSPARENT_KEY, 3);

  if (exact) {
    uint32_t last = 0xFFFFFFFFu;
    uint8_t lastIndex = 0;
    for (int y = 0; y < height; ++y) {
      uint8_t* out = bm->data + int64_t(height - 1 - y) * rowBytes;
      const uint8_t* in = rgba + size_t(y) * size_t(width) * 4;
      for (int x = 0; x < width; ++x) {
        const uint8_t* p = in + size_t(x) * 4;
        if (p[3] < kOpaqueFrom) {
          out[x] = transparentIndex;
        } else {
          if (key(p) != last) {
            last = key(p);
            lastIndex = uint8_t(set.find(p));
          }
          out[x] = lastIndex;
        }
      }
    }
    finishRecord(bm, width, height, rowBytes, transparent ? int16_t(transparentIndex) : int16_t(-1));
    return true;
  }

  NearestColour nearest(palette);
  // Pixel x of a row is at x + 1 in the rows of errors; entry 0 takes what goes below left of
  // the first.
  const size_t rowErrors = size_t(width + 1) * 3;
  std::vector<int> errors(rowErrors * 2, 0);
  int* fromAbove = errors.data();
  int* toBelow = errors.data() + rowErrors;
  for (int y = 0; y < height; ++y) {
    ditherRow(rgba + size_t(y) * size_t(width) * 4, bm->data + int64_t(height - 1 - y) * rowBytes, width, fromAbove,
              toBelow, nearest, transparentIndex);
    std::swap(fromAbove, toBelow);
  }
  finishRecord(bm, width, height, rowBytes, transparent ? int16_t(transparentIndex) : int16_t(-1));
  return true;
}
