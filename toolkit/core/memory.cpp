// The exported functions of the checked memory manager: pool blocks for requests of up to
// 4096 bytes, system allocations with a tagged header for larger ones.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "core/memory_pool.h"
#include "lpx/instance.h"
#include "lpx/memory.h"
#include "lpx/messages.h"

using namespace lpx::memory;

namespace {

const char kOutOfMemory[] = "Speicherplatzproblem! Aktion abgebrochen!";
const char kBadPointer[] = "[3][ | Realloc: Ungueltiger Pointer][Ok]";

// Live large blocks with their sizes. A pointer is taken as a large block only when it is
// one of these, so a foreign pointer is never read before or handed to the system's free,
// and a damaged size word cannot make a copy run past the allocation.
std::unordered_map<const void*, int32_t>& largeBlocks() {
  static std::unordered_map<const void*, int32_t> blocks;
  return blocks;
}

unsigned char* allocateLarge(int32_t size) {
  auto* base = static_cast<unsigned char*>(std::calloc(1, static_cast<size_t>(size) + kLargeOffset));
  if (base == nullptr) return nullptr;
  unsigned char* data = base + kLargeOffset;
  std::memcpy(data - kLargeHeaderSize, &size, sizeof size);
  storeTag(data - 2, kTagLarge);
  largeBlocks().emplace(data, size);
  return data;
}

bool isLargeBlock(const unsigned char* q) {
  return largeBlocks().count(q) != 0 && loadTag(q - 2) == kTagLarge;
}

// The size recorded before the data, but never more than was allocated.
int32_t largeSize(const unsigned char* q) {
  int32_t size;
  std::memcpy(&size, q - kLargeHeaderSize, sizeof size);
  return std::clamp(size, 0, largeBlocks().at(q));
}

void freeLarge(unsigned char* q) {
  largeBlocks().erase(q);
  std::free(q - kLargeOffset);
}

// The tag of a pool pointer, or 0 when q is too close to the pool's start to have one.
uint16_t poolTag(const unsigned char* pool, const unsigned char* q) {
  return q - pool < 2 ? 0 : loadTag(q - 2);
}

int32_t blockOffset(const unsigned char* pool, const unsigned char* q) {
  return static_cast<int32_t>(q - pool) - kBlockHeaderSize;
}

// Large blocks come cleared from the system (calloc); pool blocks hold whatever was there.
bool arrivesCleared(int32_t size) { return size > kMaxPoolRequest; }

// A block of `size` bytes, cleared only when arrivesCleared says so, or null after the
// out-of-memory message. Both allocating functions clear what they do not fill themselves.
unsigned char* allocate(int16_t instance, int32_t size) {
  if (size <= 0) return nullptr;
  unsigned char* data = nullptr;
  if (size > kMaxPoolRequest) {
    data = allocateLarge(size);
  } else if (Pool* pool = poolForRequest(size)) {
    if (checkPool(instance, *pool) == 0) data = placeBlock(instance, *pool, size);
  }
  if (data == nullptr) Li_Sys_Message(instance, kOutOfMemory);
  return data;
}

// A moved block holds the old contents and zeros after them, as if it had been allocated
// cleared and then filled; only the bytes not copied are cleared.
void* moveBlock(int16_t instance, unsigned char* q, int32_t oldSize, int32_t size) {
  unsigned char* moved = allocate(instance, size);
  if (moved == nullptr) return nullptr;
  const int32_t kept = std::min(oldSize, size);
  std::memcpy(moved, q, static_cast<size_t>(kept));
  if (!arrivesCleared(size)) std::memset(moved + kept, 0, static_cast<size_t>(size - kept));
  Li_Free(instance, q);
  return moved;
}

}  // namespace

extern "C" {

void Li_init_mem(void) {
  // The header sizes are fixed by the layout (memory_layout.h); nothing is left to set up.
  // Kept so that start-up reads as the toolkit's start-up order says.
}

void* Li_Calloc(int16_t instance, int32_t size) {
  unsigned char* data = allocate(instance, size);
  if (data != nullptr && !arrivesCleared(size)) std::memset(data, 0, static_cast<size_t>(size));
  return data;
}

void* L_Calloc(int32_t size) { return Li_Calloc(Li_get_current_instance(), size); }

void Li_Free(int16_t instance, void* block) {
  auto* q = static_cast<unsigned char*>(block);
  if (q == nullptr) return;
  if (Pool* pool = findPool(q)) {
    unsigned char* base = pool->base;
    if (poolTag(base, q) != kTagPool) return;
    int32_t p = blockOffset(base, q);
    int32_t index = blockIndex(*pool, p);
    if (checkPool(instance, *pool) != 0 || index < 0) return;
    int32_t count = load16(base + kPoolCountAt) - 1;
    store16(base + kPoolCountAt, count);
    // A pool goes back to the system only when this was really its last block: a damaged
    // count must not return memory that other blocks still live in.
    bool lastBlock = pool->offsets.size() == 2;  // this block and the closing entry
    if (count <= 0 && lastBlock) {
      releasePool(instance, pool);
    } else {
      unlinkBlock(*pool, index);
    }
    return;
  }
  if (isLargeBlock(q)) freeLarge(q);
}

void L_Free(void* block) { Li_Free(Li_get_current_instance(), block); }

void* Li_Realloc(int16_t instance, void* block, int32_t size) {
  auto* q = static_cast<unsigned char*>(block);
  if (q == nullptr) return Li_Calloc(instance, size);
  if (Pool* pool = findPool(q)) {
    unsigned char* base = pool->base;
    int32_t p = blockOffset(base, q);
    int32_t index = blockIndex(*pool, p);
    if (poolTag(base, q) != kTagPool || index < 0) {
      Li_Message(instance, 1, kBadPointer);
      return nullptr;
    }
    // A negative size would corrupt the chain in place; it is refused like a failed move.
    if (size < 0) return nullptr;
    if (checkPool(instance, *pool) == 0 && resizeInPlace(*pool, index, size)) return q;
    // A damaged header must not make the copy run past the pool.
    int32_t oldSize = std::clamp<int32_t>(load16(q - kBlockHeaderSize + kBlockSizeAt), 0,
                                          static_cast<int32_t>(base + kPoolSize - q));
    return moveBlock(instance, q, oldSize, size);
  }
  if (!isLargeBlock(q)) {
    Li_Message(instance, 1, kBadPointer);
    return nullptr;
  }
  return moveBlock(instance, q, largeSize(q), size);
}

void* L_Realloc(void* block, int32_t size) {
  return Li_Realloc(Li_get_current_instance(), block, size);
}

int16_t Li_Check_Memory(int16_t instance) {
  if (g_checking == 0) return 0;
  int16_t result = 0;
  for (unsigned char* pool = firstPool(); pool != nullptr; pool = nextPool(pool)) {
    result = checkPool(instance, *poolAt(pool));
  }
  return result;
}

int16_t L_Check_Memory(void) { return Li_Check_Memory(Li_get_current_instance()); }

int16_t L_Set_Memory_Check(int16_t flag) {
  g_checking = flag;
  return flag;
}

}  // extern "C"
