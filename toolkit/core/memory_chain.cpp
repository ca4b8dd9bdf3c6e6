// The chain of 16 KB pools: taking pools from the system, choosing one for a request,
// finding the pool of a pointer and returning empty pools.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/memory_pool.h"
#include "lpx/messages.h"

namespace lpx::memory {
namespace {

unsigned char* g_head = nullptr;
unsigned char* g_tail = nullptr;
// Every live pool by address, so that finding the pool of a pointer is a binary search
// instead of a walk along the chain, and so that a damaged chain link is never followed.
// g_bases[i] is g_pools[i]->base, kept beside it so the search reads one contiguous array.
std::vector<std::unique_ptr<Pool>> g_pools;
std::vector<unsigned char*> g_bases;
// The same pools in chain order (the order they were created in), so that choosing a pool
// reads the largest gaps without following the links stored in the pools.
std::vector<Pool*> g_chain;

// Index of the last pool starting at or below `at`, or -1.
std::ptrdiff_t lastPoolAtOrBelow(const unsigned char* at) {
  return std::upper_bound(g_bases.begin(), g_bases.end(), at) - g_bases.begin() - 1;
}

Pool* createPool() {
  auto* base = static_cast<unsigned char*>(std::calloc(1, kPoolSize));
  if (base == nullptr) return nullptr;
  store16(base + kPoolCountAt, 0);
  store16(base + kPoolLargestAt, kEmptyPoolGap);
  store16(base + kPoolFirstAt, -1);
  storePtr(base + kPoolPreviousAt, g_tail);
  storePtr(base + kPoolNextAt, nullptr);
  if (g_tail != nullptr) storePtr(g_tail + kPoolNextAt, base);
  if (g_head == nullptr) g_head = base;
  g_tail = base;
  auto pool = std::make_unique<Pool>(base);
  Pool* created = pool.get();
  std::ptrdiff_t at = lastPoolAtOrBelow(base) + 1;
  g_bases.insert(g_bases.begin() + at, base);
  g_pools.insert(g_pools.begin() + at, std::move(pool));
  g_chain.push_back(created);
  return created;
}

// The pool whose next link is `pool`, walking only through live pools; null for the head
// or a pool that is not in the chain.
unsigned char* predecessorOf(const unsigned char* pool) {
  unsigned char* p = g_head;
  for (size_t steps = 0; p != nullptr && steps < g_pools.size(); ++steps) {
    unsigned char* next = nextPool(p);
    if (next == pool) return p;
    p = next;
  }
  return nullptr;
}

}  // namespace

Pool* poolAt(const unsigned char* base) {
  std::ptrdiff_t i = lastPoolAtOrBelow(base);
  return i >= 0 && g_bases[static_cast<size_t>(i)] == base ? g_pools[static_cast<size_t>(i)].get()
                                                           : nullptr;
}

unsigned char* firstPool() { return g_head; }

unsigned char* nextPool(const unsigned char* pool) {
  unsigned char* next = loadPtr(pool + kPoolNextAt);
  return poolAt(next) != nullptr ? next : nullptr;
}

int poolCount() {
  int n = 0;
  for (unsigned char* p = g_head; p != nullptr; p = nextPool(p)) ++n;
  return n;
}

Pool* poolForRequest(int32_t size) {
  for (Pool* pool : g_chain) {
    if (load16(pool->base + kPoolLargestAt) >= size) return pool;
  }
  return createPool();
}

Pool* findPool(const void* q) {
  auto* at = static_cast<const unsigned char*>(q);
  std::ptrdiff_t i = lastPoolAtOrBelow(at);
  if (i < 0) return nullptr;
  unsigned char* base = g_bases[static_cast<size_t>(i)];
  return at > base && at < base + kPoolSize ? g_pools[static_cast<size_t>(i)].get() : nullptr;
}

unsigned char* poolContaining(const void* q) {
  Pool* pool = findPool(q);
  return pool != nullptr ? pool->base : nullptr;
}

void releasePool(int16_t instance, Pool* pool) {
  unsigned char* base = pool->base;
  unsigned char* previous = loadPtr(base + kPoolPreviousAt);
  unsigned char* next = nextPool(base);
  if (previous == nullptr && base != g_head) {
    // The pool's back link is lost. Unlink it where it really stands so that the chain
    // never keeps a link to returned memory.
    Li_Sys_Message(instance, "Free:  Fehler 2");
  }
  unsigned char* real = base == g_head ? nullptr : predecessorOf(base);
  if (base == g_head) {
    g_head = next;
  } else if (real != nullptr) {
    storePtr(real + kPoolNextAt, next);
  }
  if (next != nullptr) storePtr(next + kPoolPreviousAt, real);
  if (base == g_tail) g_tail = real;
  if (g_head == nullptr) g_tail = nullptr;
  g_chain.erase(std::find(g_chain.begin(), g_chain.end(), pool));
  std::ptrdiff_t i = lastPoolAtOrBelow(base);
  g_bases.erase(g_bases.begin() + i);
  g_pools.erase(g_pools.begin() + i);  // destroys *pool
  std::free(base);
}

}  // namespace lpx::memory
