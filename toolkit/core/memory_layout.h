// Byte layout of the checked memory manager's pools and blocks, shared by the manager and
// its tests (which inspect and deliberately damage pools).
//
// A pool is 16384 bytes: a pool header, then blocks at increasing offsets, each an 8-byte
// block header and its data. Gaps between blocks are the free space. Block offsets and
// footprints are multiples of 8, so every data pointer is 8-byte aligned.
#pragma once

#include <cstdint>
#include <cstring>

namespace lpx::memory {

constexpr int32_t kPoolSize = 16384;
constexpr int32_t kMaxPoolRequest = 4096;  // larger requests get a system allocation
constexpr uint16_t kTagPool = 0x4242;      // "BB": an allocated pool block
constexpr uint16_t kTagLarge = 0x4243;     // "CB": a large block
constexpr uint16_t kTagFree = 0xFFFF;      // a released pool block

// Pool header: count (int16 at 0), largest gap (int16 at 2), first block offset (int16 at 4,
// -1 = none), two bytes of padding, previous pool (pointer at 8), next pool (pointer at 16).
// The chain links are pointer-wide, which makes the header 24 bytes.
constexpr int32_t kPoolHeaderSize = 24;
constexpr int32_t kPoolCountAt = 0;
constexpr int32_t kPoolLargestAt = 2;
constexpr int32_t kPoolFirstAt = 4;
constexpr int32_t kPoolPreviousAt = 8;
constexpr int32_t kPoolNextAt = 16;

// Block header: size (int16 at 0), previous block offset (int16 at 2, -1 = first), next
// block offset (int16 at 4, -1 = last), tag (uint16 at 6, right before the data).
constexpr int32_t kBlockHeaderSize = 8;
constexpr int32_t kBlockSizeAt = 0;
constexpr int32_t kBlockPreviousAt = 2;
constexpr int32_t kBlockNextAt = 4;
constexpr int32_t kBlockTagAt = 6;

// Data bytes an empty pool can hold in one block.
constexpr int32_t kEmptyPoolGap = kPoolSize - kPoolHeaderSize - kBlockHeaderSize;

// Large block: the data is preceded by a 6-byte header, size (int32 at data - 6) and tag
// (uint16 at data - 2). The system allocation starts 8 bytes before the data so that the
// data stays 8-byte aligned; its first two bytes are unused.
constexpr int32_t kLargeHeaderSize = 6;
constexpr int32_t kLargeOffset = 8;

// Bytes of pool a block of `size` data bytes takes beyond its header.
constexpr int32_t roundedSize(int32_t size) { return (size + 7) & ~7; }

// Unaligned-safe access to the 16-bit and pointer fields of the layout.
inline int16_t load16(const unsigned char* at) {
  int16_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
inline void store16(unsigned char* at, int32_t v) {
  auto w = static_cast<int16_t>(v);
  std::memcpy(at, &w, sizeof w);
}
inline uint16_t loadTag(const unsigned char* at) {
  uint16_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
inline void storeTag(unsigned char* at, uint16_t v) { std::memcpy(at, &v, sizeof v); }
inline unsigned char* loadPtr(const unsigned char* at) {
  unsigned char* v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
inline void storePtr(unsigned char* at, unsigned char* v) { std::memcpy(at, &v, sizeof v); }

// The head of the pool chain (null while no pool block is allocated) and a pool's successor.
unsigned char* firstPool();
unsigned char* nextPool(const unsigned char* pool);
// Number of pools in the chain.
int poolCount();

}  // namespace lpx::memory
