// The chain of 16 KB pools: taking pools from the system, choosing one for a request,
// finding the pool of a pointer and returning empty pools.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/memory_pool.h"
#include "lpx/messages.h"

namespace lpx::memory {
namespace {

unsigned char* g_head = nullptr;
unsigned char* g_tail = nullptr;
// Every live pool by address, so that finding the pool of a pointer is a binary search
// instead of a walk along the chain, and so that a damaged chain link is never followed.
std::vector<unsigned char*> g_pools;

bool isPool(const unsigned char* p) {
  return std::binary_search(g_pools.begin(), g_pools.end(), p);
}

unsigned char* createPool() {
  auto* pool = static_cast<unsigned char*>(std::calloc(1, kPoolSize));
  if (pool == nullptr) return nullptr;
  g_pools.insert(std::upper_bound(g_pools.begin(), g_pools.end(), pool), pool);
  store16(pool + kPoolCountAt, 0);
  store16(pool + kPoolLargestAt, kEmptyPoolGap);
  store16(pool + kPoolFirstAt, -1);
  storePtr(pool + kPoolPreviousAt, g_tail);
  storePtr(pool + kPoolNextAt, nullptr);
  if (g_tail != nullptr) storePtr(g_tail + kPoolNextAt, pool);
  if (g_head == nullptr) g_head = pool;
  g_tail = pool;
  return pool;
}

// The pool whose next link is `pool`, walking only through live pools; null for the head
// or a pool that is not in the chain.
unsigned char* predecessorOf(const unsigned char* pool) {
  unsigned char* p = g_head;
  for (size_t steps = 0; p != nullptr && steps < g_pools.size(); ++steps) {
    unsigned char* next = loadPtr(p + kPoolNextAt);
    if (next == pool) return p;
    if (!isPool(next)) return nullptr;
    p = next;
  }
  return nullptr;
}

}  // namespace

unsigned char* firstPool() { return g_head; }

unsigned char* nextPool(const unsigned char* pool) {
  unsigned char* next = loadPtr(pool + kPoolNextAt);
  return isPool(next) ? next : nullptr;
}

int poolCount() {
  int n = 0;
  for (unsigned char* p = g_head; p != nullptr; p = nextPool(p)) ++n;
  return n;
}

unsigned char* poolForRequest(int32_t size) {
  for (unsigned char* p = g_head; p != nullptr; p = nextPool(p)) {
    if (load16(p + kPoolLargestAt) >= size) return p;
  }
  return createPool();
}

unsigned char* poolContaining(const void* q) {
  auto* at = static_cast<const unsigned char*>(q);
  // The last pool starting at or below q.
  auto it = std::upper_bound(g_pools.begin(), g_pools.end(), at);
  if (it == g_pools.begin()) return nullptr;
  unsigned char* pool = *(it - 1);
  return at > pool && at < pool + kPoolSize ? pool : nullptr;
}

void releasePool(int16_t instance, unsigned char* pool) {
  unsigned char* previous = loadPtr(pool + kPoolPreviousAt);
  unsigned char* next = nextPool(pool);
  if (previous == nullptr && pool != g_head) {
    // The pool's back link is lost. Unlink it where it really stands so that the chain
    // never keeps a link to returned memory.
    Li_Sys_Message(instance, "Free:  Fehler 2");
  }
  unsigned char* real = pool == g_head ? nullptr : predecessorOf(pool);
  if (pool == g_head) {
    g_head = next;
  } else if (real != nullptr) {
    storePtr(real + kPoolNextAt, next);
  }
  if (next != nullptr) storePtr(next + kPoolPreviousAt, real);
  if (pool == g_tail) g_tail = real;
  if (g_head == nullptr) g_tail = nullptr;
  g_pools.erase(std::lower_bound(g_pools.begin(), g_pools.end(), pool));
  std::free(pool);
}

}  // namespace lpx::memory
