// Blocks inside one pool: the pool check, best-fit placement, release and in-place resize.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <tuple>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/memory_pool.h"
#include "lpx/messages.h"

namespace lpx::memory {

int16_t g_checking = 1;

namespace {

// More blocks than a pool can hold; a walk that gets this far runs in a circle.
constexpr int kWalkGuard = 10000;

int32_t firstOffset(const unsigned char* pool) { return load16(pool + kPoolFirstAt); }
int32_t sizeAt(const unsigned char* pool, int32_t p) { return load16(pool + p + kBlockSizeAt); }
int32_t previousAt(const unsigned char* pool, int32_t p) {
  return load16(pool + p + kBlockPreviousAt);
}
int32_t nextAt(const unsigned char* pool, int32_t p) { return load16(pool + p + kBlockNextAt); }

// A block header at p lies wholly inside the pool and can be read.
bool readable(int32_t p) { return p >= 0 && p <= kPoolSize - kBlockHeaderSize; }

constexpr int32_t kGapClasses = kEmptyPoolGap / 8 + 1;
constexpr size_t kClassWords = std::tuple_size_v<decltype(Pool::classesInUse)>;
static_assert(kClassWords * 64 >= static_cast<size_t>(kGapClasses));

// Counts a gap of `capacity` into its class; gaps of negative capacity (a block directly
// after its predecessor) hold nothing and are not counted.
void addGap(Pool& pool, int32_t capacity) {
  if (capacity < 0) return;
  auto k = static_cast<size_t>(capacity >> 3);
  if (pool.gapsOfClass[k]++ == 0) pool.classesInUse[k >> 6] |= uint64_t{1} << (k & 63);
}

void removeGap(Pool& pool, int32_t capacity) {
  if (capacity < 0) return;
  auto k = static_cast<size_t>(capacity >> 3);
  if (--pool.gapsOfClass[k] == 0) pool.classesInUse[k >> 6] &= ~(uint64_t{1} << (k & 63));
}

// Replaces the capacity of slot i, keeping the class counts in step.
void setCapacity(Pool& pool, size_t i, int32_t capacity) {
  removeGap(pool, pool.capacities[i]);
  pool.capacities[i] = static_cast<int16_t>(capacity);
  addGap(pool, capacity);
}

// The smallest class in use at or above k, or -1.
int32_t classAtLeast(const Pool& pool, size_t k) {
  size_t w = k >> 6;
  uint64_t bits = pool.classesInUse[w] & (~uint64_t{0} << (k & 63));
  while (bits == 0) {
    if (++w == kClassWords) return -1;
    bits = pool.classesInUse[w];
  }
  return static_cast<int32_t>(w * 64) + __builtin_ctzll(bits);
}

// The largest gap of the pool, never below 0.
int32_t largestGap(const Pool& pool) {
  for (size_t w = kClassWords; w-- > 0;) {
    uint64_t bits = pool.classesInUse[w];
    if (bits != 0) return static_cast<int32_t>(w * 64 + 63 - __builtin_clzll(bits)) * 8;
  }
  return 0;
}

void raiseLargestGap(unsigned char* pool, int32_t capacity) {
  if (capacity > load16(pool + kPoolLargestAt)) store16(pool + kPoolLargestAt, capacity);
}

// The error number of the block at p by the conditions of the pool check; the last
// condition that holds wins.
int16_t blockError(const unsigned char* pool, int32_t p) {
  if (!readable(p)) return p < kPoolHeaderSize ? 1 : 7;
  int16_t error = 0;
  int32_t size = sizeAt(pool, p);
  int32_t pv = previousAt(pool, p);
  int32_t nx = nextAt(pool, p);
  if (p < kPoolHeaderSize) error = 1;
  if (loadTag(pool + p + kBlockTagAt) != kTagPool) error = 2;
  if (nx != -1 && (!readable(nx) || previousAt(pool, nx) != p)) error = 3;
  if (pv != -1 && (!readable(pv) || nextAt(pool, pv) != p)) error = 4;
  if (nx != -1 && p >= nx) error = 5;
  if (pv != -1 && readable(pv) && p - pv < sizeAt(pool, pv) + kBlockHeaderSize) error = 6;
  if (p + size + kBlockHeaderSize > kPoolSize) error = 7;
  return error;
}

// True when none of the conditions of blockError holds: the quick test the check runs on
// every block, leaving the exact error number to blockError.
inline bool blockSound(const unsigned char* pool, int32_t p) {
  if (p < kPoolHeaderSize || !readable(p)) return false;
  int32_t size = sizeAt(pool, p);
  int32_t pv = previousAt(pool, p);
  int32_t nx = nextAt(pool, p);
  bool sound = loadTag(pool + p + kBlockTagAt) == kTagPool &&
               p + size + kBlockHeaderSize <= kPoolSize;
  if (nx != -1) sound = sound && readable(nx) && p < nx && previousAt(pool, nx) == p;
  if (pv != -1) {
    sound = sound && readable(pv) && nextAt(pool, pv) == p &&
            p - pv >= sizeAt(pool, pv) + kBlockHeaderSize;
  }
  return sound;
}

// The error number of the block at p, 0 when it is sound.
int16_t errorAt(const unsigned char* pool, int32_t p) {
  return blockSound(pool, p) ? 0 : blockError(pool, p);
}

void reportBlockError(int16_t instance, const unsigned char* pool, int32_t p, int16_t error) {
  // Up to 10 bytes of the block's data as text, never reading past the pool.
  char content[11] = {};
  int32_t data = p + kBlockHeaderSize;
  for (int i = 0; i < 10 && readable(p) && data + i < kPoolSize; ++i) {
    char c = static_cast<char>(pool[data + i]);
    if (c == '\0') break;
    content[i] = c;
  }
  const void* address = reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(pool) + data);
  char message[80];
  std::snprintf(message, sizeof message,
                "Speichertest findet Fehler %d an Adresse %p mit Inhalt:\"%s\".", error, address,
                content);
  Li_Sys_Message(instance, message);
}

// The first index whose capacity equals `wanted`, or -1. Eight capacities at a time where
// the machine has SSE2.
int32_t firstCapacity(const int16_t* capacities, int32_t count, int32_t wanted) {
  int32_t at = 0;
#ifdef __SSE2__
  const __m128i lanes = _mm_set1_epi16(static_cast<int16_t>(wanted));
  for (; at + 8 <= count; at += 8) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(capacities + at));
    int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(v, lanes));
    if (mask != 0) return at + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
  }
#endif
  for (; at < count; ++at) {
    if (capacities[at] == wanted) return at;
  }
  return -1;
}

// Best fit: the index of the smallest capacity that holds size, the lowest index among
// equals, or -1; *capacity receives it. Capacities are multiples of 8, so the smallest that
// holds size is the smallest class in use from round8(size) / 8 on, and the gap is the
// first of exactly that capacity.
int32_t bestFit(const Pool& pool, int32_t size, int32_t* capacity) {
  int32_t k = classAtLeast(pool, static_cast<size_t>(roundedSize(size) >> 3));
  if (k < 0) return -1;
  *capacity = k * 8;
  return firstCapacity(pool.capacities.data(), static_cast<int32_t>(pool.capacities.size()),
                       *capacity);
}

}  // namespace

Pool::Pool(unsigned char* start)
    : base(start),
      offsets{kPoolSize},
      capacities{kEmptyPoolGap},
      gapsOfClass(kGapClasses, 0),
      classesInUse{} {
  addGap(*this, kEmptyPoolGap);
}

int16_t walkPool(int16_t instance, const Pool& index) {
  const unsigned char* pool = index.base;
  // The walk follows the chain as the pool stores it. While the chain agrees with the pool's
  // block index, the next block is taken from the index, so the loads of successive block
  // headers do not wait for each other; at the first disagreement the walk goes on by the
  // chain alone. Either way the same blocks are checked in the same order.
  const std::vector<int16_t>& offsets = index.offsets;
  const size_t blocks = offsets.size() - 1;  // without the closing entry
  int32_t p = firstOffset(pool);
  int visited = 0;
  if (blocks > 0 && p == offsets[0]) {
    for (size_t i = 0; i < blocks; ++i, ++visited) {
      p = offsets[i];
      int16_t error = errorAt(pool, p);
      if (error != 0) {
        reportBlockError(instance, pool, p, error);
        return error;
      }
      int32_t next = nextAt(pool, p);
      int32_t expected = i + 1 < blocks ? offsets[i + 1] : -1;
      if (next != expected) {
        p = next;
        ++visited;
        break;
      }
      p = next;
    }
  }
  for (; p != -1; ++visited) {
    if (visited + 1 >= kWalkGuard) {
      // Condition 5 already stops every chain that turns back, so this is a last line only.
      Li_Sys_Message(instance, "Big Error!");
      return 5;
    }
    int16_t error = errorAt(pool, p);
    if (error != 0) {
      reportBlockError(instance, pool, p, error);
      return error;
    }
    p = nextAt(pool, p);
  }
  return 0;
}

unsigned char* placeBlock(int16_t instance, Pool& pool, int32_t size) {
  // The manager's hot path: the best gap of the pool (see bestFit).
  int32_t best = 0;
  const int32_t found = bestFit(pool, size, &best);
  if (found < 0) {
    Li_Sys_Message(instance, "Calloc:  Fehler 1");
    return nullptr;
  }
  const auto at = static_cast<size_t>(found);

  unsigned char* base = pool.base;
  const int32_t following = pool.offsets[at];
  const int32_t p = following - best - kBlockHeaderSize;  // the start of the gap
  const int32_t before = at > 0 ? pool.offsets[at - 1] : -1;
  const int32_t after = following < kPoolSize ? following : -1;
  store16(base + p + kBlockSizeAt, size);
  store16(base + p + kBlockPreviousAt, before);
  store16(base + p + kBlockNextAt, after);
  storeTag(base + p + kBlockTagAt, kTagPool);
  if (before == -1) {
    store16(base + kPoolFirstAt, p);
  } else {
    store16(base + before + kBlockNextAt, p);
  }
  if (after != -1) store16(base + after + kBlockPreviousAt, p);
  setCapacity(pool, at, best - kBlockHeaderSize - roundedSize(size));
  auto index = static_cast<std::ptrdiff_t>(at);
  pool.offsets.insert(pool.offsets.begin() + index, static_cast<int16_t>(p));
  pool.capacities.insert(pool.capacities.begin() + index, -kBlockHeaderSize);

  // Only splitting the largest gap can change the largest.
  if (best >= load16(base + kPoolLargestAt)) store16(base + kPoolLargestAt, largestGap(pool));
  store16(base + kPoolCountAt, load16(base + kPoolCountAt) + 1);
  return base + p + kBlockHeaderSize;
}

int32_t blockIndex(const Pool& pool, int32_t p) {
  // A binary search without branches on the data (release and resize run it every time):
  // the first entry at or above p. The closing entry at 16384 bounds it and is no block.
  const int16_t* first = pool.offsets.data();
  const int16_t* at = first;
  size_t n = pool.offsets.size();
  while (n > 1) {
    size_t half = n / 2;
    at = at[half - 1] < p ? at + half : at;
    n -= half;
  }
  return *at == p && p < kPoolSize ? static_cast<int32_t>(at - first) : -1;
}

void unlinkBlock(Pool& pool, int32_t index) {
  unsigned char* base = pool.base;
  auto i = static_cast<size_t>(index);
  const int32_t p = pool.offsets[i];
  const int32_t following = pool.offsets[i + 1];
  const int32_t pv = i > 0 ? pool.offsets[i - 1] : -1;
  const int32_t nx = following < kPoolSize ? following : -1;
  storeTag(base + p + kBlockTagAt, kTagFree);
  if (pv == -1) {
    store16(base + kPoolFirstAt, nx);
  } else {
    store16(base + pv + kBlockNextAt, nx);
  }
  if (nx != -1) store16(base + nx + kBlockPreviousAt, pv);
  // The freed space joins the gaps on both sides; no other gap changes.
  int32_t merged = following - p + pool.capacities[i];
  removeGap(pool, pool.capacities[i]);
  setCapacity(pool, i + 1, merged);
  raiseLargestGap(base, merged);
  pool.offsets.erase(pool.offsets.begin() + index);
  pool.capacities.erase(pool.capacities.begin() + index);
}

bool resizeInPlace(Pool& pool, int32_t index, int32_t size) {
  unsigned char* base = pool.base;
  auto i = static_cast<size_t>(index);
  const int32_t p = pool.offsets[i];
  const int32_t following = pool.offsets[i + 1];
  if (size >= following - p - 16) return false;
  int32_t old = sizeAt(base, p);
  store16(base + p + kBlockSizeAt, size);
  int32_t after = following - p - kBlockHeaderSize - roundedSize(size) - kBlockHeaderSize;
  setCapacity(pool, i + 1, after);
  if (size <= old) {
    raiseLargestGap(base, after);
  } else {
    store16(base + kPoolLargestAt, largestGap(pool));
  }
  return true;
}

}  // namespace lpx::memory
