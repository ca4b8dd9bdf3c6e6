// Memory objects: zero-filled blocks that are known, so a bad free is refused, not a crash.
#include <cstdlib>
#include <unordered_set>

#include "pm/base.h"

namespace pm {

namespace {
std::unordered_set<void*>& Blocks() {
  static std::unordered_set<void*> blocks;
  return blocks;
}
}  // namespace

APIRET DosAllocMem(void** ppb, ULONG cb, ULONG) {
  if (!ppb || cb == 0) return ERROR_INVALID_PARAMETER;
  *ppb = nullptr;
  // calloc gives zeroed memory aligned for any type, as committed pages would be.
  void* p = std::calloc(1, cb);
  if (!p) return ERROR_NOT_ENOUGH_MEMORY;
  Blocks().insert(p);
  *ppb = p;
  return NO_ERROR;
}

APIRET DosFreeMem(void* pb) {
  auto& blocks = Blocks();
  auto it = blocks.find(pb);
  if (it == blocks.end()) return ERROR_INVALID_ADDRESS;
  blocks.erase(it);
  std::free(pb);
  return NO_ERROR;
}

APIRET DosAllocSharedMem(void** ppb, PCSZ, ULONG cb, ULONG flag) {
  return DosAllocMem(ppb, cb, flag);
}

}  // namespace pm
