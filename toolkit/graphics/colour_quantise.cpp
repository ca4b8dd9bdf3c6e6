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
  static constexpr size_t kSlots = 1024;  // a power of two above 4 x 256
  static constexpr uint32_t kEmpty = 0xFFFFFFFFu;
  size_t slot(uint32_t k) const {
    size_t s = (k * 2654435761u) & (kSlots - 1);
    while (keys_[s] != kEmpty && keys_[s] != k) s = (s + 1) & (kSlots - 1);
    return s;
  }
  uint32_t keys_[kSlots];
  uint8_t index_[kSlots];
};

// Whether the opaque pixels hold at most `limit` colours; they are then in the set.
bool distinctColours(const uint8_t* rgba, size_t pixels, int limit, ColourSet* set, std::vector<Colour>* colours) {
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t* p = rgba + i * 4;
    if (p[3] >= kOpaqueFrom && set->add(p, limit, colours) < 0) return false;
  }
  return true;
}

// Median cut over a histogram of 5-6-5 bit cells.
constexpr int kCells = 32 * 64 * 32;
int cellOf(int r, int g, int b) { return (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3); }

struct Cell {
  uint32_t count = 0;
  uint64_t r = 0, g = 0, b = 0;
};

struct Box {
  int lo[3], hi[3];  // inclusive cell coordinates: r 0..31, g 0..63, b 0..31
  uint64_t count = 0;
};

int cellIndex(int r, int g, int b) { return r << 11 | g << 5 | b; }

// Shrinks the box to the cells it holds and counts them.
void fit(Box& box, const Cell* cells) {
  int lo[3] = {99, 99, 99}, hi[3] = {-1, -1, -1};
  uint64_t count = 0;
  for (int r = box.lo[0]; r <= box.hi[0]; ++r) {
    for (int g = box.lo[1]; g <= box.hi[1]; ++g) {
      for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
        uint32_t n = cells[cellIndex(r, g, b)].count;
        if (n == 0) continue;
        count += n;
        const int at[3] = {r, g, b};
        for (int c = 0; c < 3; ++c) {
          lo[c] = std::min(lo[c], at[c]);
          hi[c] = std::max(hi[c], at[c]);
        }
      }
    }
  }
  box.count = count;
  if (count == 0) return;
  std::memcpy(box.lo, lo, sizeof lo);
  std::memcpy(box.hi, hi, sizeof hi);
}

// Splits the box at the median of its longest side (green counts more, blue less, as the eye
// sees them); false when it is a single cell.
bool split(Box& box, Box* other, const Cell* cells) {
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
  std::vector<uint64_t> slice(size_t(box.hi[axis] - box.lo[axis] + 1), 0);
  for (int r = box.lo[0]; r <= box.hi[0]; ++r) {
    for (int g = box.lo[1]; g <= box.hi[1]; ++g) {
      for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
        const int at[3] = {r, g, b};
        slice[size_t(at[axis] - box.lo[axis])] += cells[cellIndex(r, g, b)].count;
      }
    }
  }
  uint64_t half = box.count / 2, sum = 0;
  int cut = box.lo[axis];
  for (size_t i = 0; i + 1 < slice.size(); ++i) {
    sum += slice[i];
    cut = box.lo[axis] + int(i);
    if (sum >= half) break;
  }
  *other = box;
  box.hi[axis] = cut;
  other->lo[axis] = cut + 1;
  fit(box, cells);
  fit(*other, cells);
  return true;
}

std::vector<Colour> medianCut(const uint8_t* rgba, size_t pixels, int limit) {
  std::unique_ptr<Cell[]> cells(new (std::nothrow) Cell[kCells]);
  std::vector<Colour> palette;
  if (!cells) return palette;
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t* p = rgba + i * 4;
    if (p[3] < kOpaqueFrom) continue;
    Cell& c = cells[cellOf(p[0], p[1], p[2])];
    ++c.count;
    c.r += p[0];
    c.g += p[1];
    c.b += p[2];
  }
  std::vector<Box> boxes;
  Box all{{0, 0, 0}, {31, 63, 31}, 0};
  fit(all, cells.get());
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
    if (!split(boxes[size_t(best)], &other, cells.get())) break;
    boxes.push_back(other);
  }
  for (const Box& box : boxes) {
    uint64_t n = 0, r = 0, g = 0, b = 0;
    for (int x = box.lo[0]; x <= box.hi[0]; ++x) {
      for (int y = box.lo[1]; y <= box.hi[1]; ++y) {
        for (int z = box.lo[2]; z <= box.hi[2]; ++z) {
          const Cell& c = cells[cellIndex(x, y, z)];
          n += c.count;
          r += c.r;
          g += c.g;
          b += c.b;
        }
      }
    }
    if (n) palette.push_back({uint8_t(r / n), uint8_t(g / n), uint8_t(b / n)});
  }
  return palette;
}

// The nearest palette entry of each 5-6-5 cell, found the first time a cell is asked for.
class NearestColour {
 public:
  explicit NearestColour(const std::vector<Colour>& palette) : palette_(palette), cache_(kCells, -1) {}
  uint8_t operator()(int r, int g, int b) {
    int cell = cellOf(r, g, b);
    if (cache_[size_t(cell)] < 0) {
      int best = 0;
      long bestDistance = -1;
      for (size_t i = 0; i < palette_.size(); ++i) {
        long dr = palette_[i].r - r, dg = palette_[i].g - g, db = palette_[i].b - b;
        long d = 2 * dr * dr + 3 * dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
          bestDistance = d;
          best = int(i);
        }
      }
      cache_[size_t(cell)] = int16_t(best);
    }
    return uint8_t(cache_[size_t(cell)]);
  }

 private:
  const std::vector<Colour>& palette_;
  std::vector<int16_t> cache_;
};

}  // namespace

bool Lpx_Quantise_Rgba(int16_t instance, const uint8_t* rgba, int width, int height, c_bitmap* bm) {
  Li_Delete_Bitmap(instance, bm);
  const size_t pixels = size_t(width) * size_t(height);
  bool transparent = false;
  for (size_t i = 0; i < pixels && !transparent; ++i) transparent = rgba[i * 4 + 3] < kOpaqueFrom;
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

  NearestColour nearest(palette);
  // Floyd-Steinberg errors of this row and the next, one entry either side to spare.
  std::vector<int> error(size_t(width + 2) * 3 * 2, 0);
  int* thisRow = error.data();
  int* nextRow = error.data() + size_t(width + 2) * 3;
  for (int y = 0; y < height; ++y) {
    uint8_t* out = bm->data + int64_t(height - 1 - y) * rowBytes;
    const uint8_t* in = rgba + size_t(y) * size_t(width) * 4;
    std::fill(nextRow, nextRow + size_t(width + 2) * 3, 0);
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = in + size_t(x) * 4;
      if (p[3] < kOpaqueFrom) {
        out[x] = transparentIndex;
        continue;
      }
      if (exact) {
        out[x] = uint8_t(set.find(p));
        continue;
      }
      int want[3];
      for (int c = 0; c < 3; ++c) want[c] = std::clamp(p[c] + thisRow[size_t(x + 1) * 3 + size_t(c)] / 16, 0, 255);
      uint8_t index = nearest(want[0], want[1], want[2]);
      out[x] = index;
      const uint8_t* got = bm->palette + index * 4;
      for (int c = 0; c < 3; ++c) {
        int e = want[c] - got[c];
        thisRow[size_t(x + 2) * 3 + size_t(c)] += e * 7;
        nextRow[size_t(x) * 3 + size_t(c)] += e * 3;
        nextRow[size_t(x + 1) * 3 + size_t(c)] += e * 5;
        nextRow[size_t(x + 2) * 3 + size_t(c)] += e;
      }
    }
    std::swap(thisRow, nextRow);
  }
  bm->width = int16_t(width);
  bm->height = int16_t(height);
  bm->colors = 256;
  bm->planes = 1;
  bm->bits = 8;
  bm->format = 1;
  bm->data_size = rowBytes * height;
  bm->transparent = transparent ? int16_t(transparentIndex) : int16_t(-1);
  return true;
}
