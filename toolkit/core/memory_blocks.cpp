// Blocks inside one pool: the pool check, best-fit placement, release and in-place resize.
#include <cstdio>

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

// Offset just past the data of the block at p: where a following block header may start.
int32_t footprintEnd(const unsigned char* pool, int32_t p) {
  return p + kBlockHeaderSize + roundedSize(sizeAt(pool, p));
}

// One free gap: where a new block header would go, how many data bytes it can hold and the
// blocks around it (-1 at the pool's start or end).
struct Gap {
  int32_t start;
  int32_t capacity;
  int32_t before;
  int32_t after;
};

// Calls visit(gap) for every gap in order of offset: before the first block, between
// neighbours, after the last block. Stops and returns false where the chain is not a
// well-formed ascending sequence of aligned blocks (only possible while checking is off).
template <class Visit>
bool forEachGap(const unsigned char* pool, Visit visit) {
  int32_t end = kPoolHeaderSize;
  int32_t before = -1;
  int32_t p = firstOffset(pool);
  for (int steps = 0; p != -1; ++steps) {
    if (p < end || p % 8 != 0 || !readable(p) || sizeAt(pool, p) < 0 || steps >= kWalkGuard) {
      return false;
    }
    visit(Gap{end, p - end - kBlockHeaderSize, before, p});
    end = footprintEnd(pool, p);
    before = p;
    p = nextAt(pool, p);
  }
  visit(Gap{end, kPoolSize - end - kBlockHeaderSize, before, -1});
  return true;
}

int32_t largestGap(const unsigned char* pool) {
  int32_t largest = 0;
  forEachGap(pool, [&](const Gap& g) {
    if (g.capacity > largest) largest = g.capacity;
  });
  return largest;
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

}  // namespace

int16_t checkPool(int16_t instance, unsigned char* pool) {
  if (g_checking == 0) return 0;
  int32_t p = firstOffset(pool);
  for (int visited = 0; p != -1; ++visited) {
    if (visited + 1 >= kWalkGuard) {
      // Condition 5 already stops every chain that turns back, so this is a last line only.
      Li_Sys_Message(instance, "Big Error!");
      return 5;
    }
    int16_t error = blockError(pool, p);
    if (error != 0) {
      reportBlockError(instance, pool, p, error);
      return error;
    }
    p = nextAt(pool, p);
  }
  return 0;
}

unsigned char* placeBlock(int16_t instance, unsigned char* pool, int32_t size) {
  Gap best{0, -1, -1, -1};
  // The two largest gaps, to know the pool's largest gap after the chosen one is split.
  Gap largest{0, -1, -1, -1};
  int32_t secondLargest = 0;
  bool wellFormed = forEachGap(pool, [&](const Gap& g) {
    if (g.capacity >= size && (best.capacity < 0 || g.capacity < best.capacity)) best = g;
    if (g.capacity > largest.capacity) {
      secondLargest = largest.capacity < 0 ? 0 : largest.capacity;
      largest = g;
    } else if (g.capacity > secondLargest) {
      secondLargest = g.capacity;
    }
  });
  if (!wellFormed || best.capacity < 0) {
    Li_Sys_Message(instance, "Calloc:  Fehler 1");
    return nullptr;
  }
  int32_t p = best.start;
  store16(pool + p + kBlockSizeAt, size);
  store16(pool + p + kBlockPreviousAt, best.before);
  store16(pool + p + kBlockNextAt, best.after);
  storeTag(pool + p + kBlockTagAt, kTagPool);
  if (best.before == -1) {
    store16(pool + kPoolFirstAt, p);
  } else {
    store16(pool + best.before + kBlockNextAt, p);
  }
  if (best.after != -1) store16(pool + best.after + kBlockPreviousAt, p);

  int32_t remainder = best.capacity - roundedSize(size) - kBlockHeaderSize;
  int32_t others = best.start == largest.start ? secondLargest : largest.capacity;
  int32_t newLargest = remainder > others ? remainder : others;
  store16(pool + kPoolLargestAt, newLargest < 0 ? 0 : newLargest);
  store16(pool + kPoolCountAt, load16(pool + kPoolCountAt) + 1);
  return pool + p + kBlockHeaderSize;
}

bool blockIsLinked(const unsigned char* pool, int32_t p) {
  if (p < kPoolHeaderSize || p % 8 != 0 || !readable(p)) return false;
  int32_t pv = previousAt(pool, p);
  int32_t nx = nextAt(pool, p);
  bool backOk = pv == -1 ? firstOffset(pool) == p : readable(pv) && nextAt(pool, pv) == p;
  bool forwardOk = nx == -1 || (readable(nx) && previousAt(pool, nx) == p);
  return backOk && forwardOk;
}

void unlinkBlock(unsigned char* pool, int32_t p) {
  int32_t pv = previousAt(pool, p);
  int32_t nx = nextAt(pool, p);
  storeTag(pool + p + kBlockTagAt, kTagFree);
  if (firstOffset(pool) == p) {
    store16(pool + kPoolFirstAt, nx);
  } else {
    store16(pool + pv + kBlockNextAt, nx);
  }
  if (nx != -1) store16(pool + nx + kBlockPreviousAt, pv);
  // The freed space joins the gaps on both sides; no other gap changes.
  int32_t start = pv == -1 ? kPoolHeaderSize : footprintEnd(pool, pv);
  int32_t end = nx == -1 ? kPoolSize : nx;
  raiseLargestGap(pool, end - start - kBlockHeaderSize);
}

bool resizeInPlace(unsigned char* pool, int32_t p, int32_t size) {
  int32_t nx = nextAt(pool, p);
  int32_t end = nx == -1 ? kPoolSize : nx;
  if (size >= end - p - 16) return false;
  int32_t old = sizeAt(pool, p);
  store16(pool + p + kBlockSizeAt, size);
  if (size <= old) {
    raiseLargestGap(pool, end - footprintEnd(pool, p) - kBlockHeaderSize);
  } else {
    store16(pool + kPoolLargestAt, largestGap(pool));
  }
  return true;
}

}  // namespace lpx::memory
