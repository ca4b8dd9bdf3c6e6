// Operations on the pools of the checked memory manager: the chain of pools and the blocks
// inside one pool. The exported memory functions (memory.cpp) combine them.
#pragma once

#include <cstdint>

#include "core/memory_layout.h"

namespace lpx::memory {

// Chain of pools -------------------------------------------------------------------------

// The first pool of the chain whose largest gap holds `size` bytes; a new pool appended at
// the tail when none does. Null when the system has no memory.
unsigned char* poolForRequest(int32_t size);
// The pool that contains q (pool start < q < pool start + 16384), or null.
unsigned char* poolContaining(const void* q);
// Unlinks the pool from the chain and returns it to the system.
void releasePool(int16_t instance, unsigned char* pool);

// Blocks of one pool -----------------------------------------------------------------------

// Runs the pool check while checking is on: the number of the first damage found (1 ... 7,
// shown as a system message), 0 for none or while checking is off.
int16_t checkPool(int16_t instance, unsigned char* pool);
// Places a block of `size` bytes by best fit; returns its data, or null after "Calloc:
// Fehler 1" when no gap holds it. The data is not cleared.
unsigned char* placeBlock(int16_t instance, unsigned char* pool, int32_t size);
// True if the block at offset p is linked into the pool's chain where its own links say
// (guards release and resize against pointers into the middle of a block).
bool blockIsLinked(const unsigned char* pool, int32_t p);
// Unlinks the block at offset p, marks it released and updates the largest gap. The pool
// count is the caller's.
void unlinkBlock(unsigned char* pool, int32_t p);
// Sets the size of the block at offset p in place when the pool has room after it; false
// when it has not.
bool resizeInPlace(unsigned char* pool, int32_t p, int32_t size);

// Memory-check switch (non-zero = on).
extern int16_t g_checking;

}  // namespace lpx::memory
