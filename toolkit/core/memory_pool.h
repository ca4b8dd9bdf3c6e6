// Operations on the pools of the checked memory manager: the chain of pools and the blocks
// inside one pool. The exported memory functions (memory.cpp) combine them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/memory_layout.h"

namespace lpx::memory {

// A live pool: its memory and its blocks in ascending order of offset, each with the
// capacity of the gap in front of it (e - start - 8 as the placement rule measures it; -8
// when the block directly follows its predecessor). A closing entry at offset 16384 holds
// the gap after the last block. The two arrays mirror the pool's block chain so that best
// fit scans a short contiguous array instead of chasing the chain through 16 KB; the chain
// in the pool stays the record that the pool check inspects.
//
// Every capacity is a multiple of 8 (offsets and footprints are), so a gap belongs to class
// capacity / 8. The pool counts its gaps of each class and keeps a bit per class that has
// any: best fit finds the smallest class that holds a request with a few bit scans, then
// the first gap of exactly that capacity; the largest gap is the highest class in use.
struct Pool {
  // A fresh pool at base: one gap, the whole pool, in front of the closing entry.
  explicit Pool(unsigned char* base);

  unsigned char* base;
  std::vector<int16_t> offsets;
  std::vector<int16_t> capacities;
  std::vector<uint16_t> gapsOfClass;     // gaps per class (negative capacities: none)
  std::array<uint64_t, 32> classesInUse;  // bit k set while gapsOfClass[k] > 0
};

// Chain of pools -------------------------------------------------------------------------

// The first pool of the chain whose largest gap holds `size` bytes; a new pool appended at
// the tail when none does. Null when the system has no memory. A Pool stays where it is
// until it is released.
Pool* poolForRequest(int32_t size);
// The pool that contains q (pool start < q < pool start + 16384), or null.
Pool* findPool(const void* q);
// The pool that starts at base, or null.
Pool* poolAt(const unsigned char* base);
// The start of the pool that contains q, or null.
unsigned char* poolContaining(const void* q);
// Unlinks the pool from the chain and returns it to the system.
void releasePool(int16_t instance, Pool* pool);

// Blocks of one pool -----------------------------------------------------------------------

// Memory-check switch (non-zero = on).
extern int16_t g_checking;

// The pool check: walks the pool's chain and returns the number of the first damage found
// (1 ... 7, shown as a system message), 0 for none.
int16_t walkPool(int16_t instance, const Pool& pool);
// Runs the pool check while checking is on, else 0. Inline so that the unchecked paths pay
// one test, not a call, for each of the checks they would make.
inline int16_t checkPool(int16_t instance, const Pool& pool) {
  return g_checking == 0 ? 0 : walkPool(instance, pool);
}
// Places a block of `size` bytes by best fit; returns its data, or null after "Calloc:
// Fehler 1" when no gap holds it. The data is not cleared.
unsigned char* placeBlock(int16_t instance, Pool& pool, int32_t size);
// The slot index of the block at offset p, or -1 when no block starts there (guards release
// and resize against pointers into the middle of a block).
int32_t blockIndex(const Pool& pool, int32_t p);
// Unlinks the block of slot `index`, marks it released and updates the largest gap. The
// pool count is the caller's.
void unlinkBlock(Pool& pool, int32_t index);
// Sets the size of the block of slot `index` in place when the pool has room after it;
// false when it has not.
bool resizeInPlace(Pool& pool, int32_t index, int32_t size);

}  // namespace lpx::memory
