// The block index that each pool keeps beside its chain (offsets, gap capacities, gap
// classes, the largest gap in the header) must agree with the chain after every operation,
// and best fit through the index must pick the gap that a walk along the chain picks.
#include <algorithm>
#include <random>
#include <vector>

#include "memory_fixture.h"

namespace lpxtest {
namespace {

struct Gap {
  int32_t start;     // where a block placed in the gap begins
  int32_t capacity;  // data bytes it holds
  int32_t following; // offset of the block after it, 16384 after the last block
};

// The gaps of a pool read from its chain alone, one in front of every block and one after
// the last, with the capacities of the placement rule.
std::vector<Gap> gapsFromChain(const unsigned char* base) {
  std::vector<Gap> gaps;
  int32_t start = mem::kPoolHeaderSize;
  int32_t previous = -1;
  for (int32_t p = mem::load16(base + mem::kPoolFirstAt); p != -1;
       p = mem::load16(base + p + mem::kBlockNextAt)) {
    int32_t capacity = previous == -1 ? p - mem::kPoolHeaderSize - mem::kBlockHeaderSize
                                      : p - start - mem::kBlockHeaderSize;
    gaps.push_back({start, capacity, p});
    previous = p;
    start = p + mem::kBlockHeaderSize +
            mem::roundedSize(mem::load16(base + p + mem::kBlockSizeAt));
  }
  int32_t capacity = previous == -1 ? mem::kEmptyPoolGap : mem::kPoolSize - start - 8;
  gaps.push_back({start, capacity, mem::kPoolSize});
  return gaps;
}

void expectIndexAgreesWithChain(int step) {
  for (unsigned char* base = mem::firstPool(); base != nullptr; base = mem::nextPool(base)) {
    const mem::Pool* pool = mem::poolAt(base);
    ASSERT_NE(pool, nullptr) << step;
    std::vector<Gap> gaps = gapsFromChain(base);
    std::vector<int16_t> offsets;
    std::vector<int16_t> capacities;
    std::vector<uint16_t> perClass(pool->gapsOfClass.size(), 0);
    decltype(pool->classesInUse) inUse{};
    int32_t largest = 0;
    for (const Gap& g : gaps) {
      offsets.push_back(static_cast<int16_t>(g.following));
      capacities.push_back(static_cast<int16_t>(g.capacity));
      ASSERT_EQ(g.capacity % 8, 0) << step;
      if (g.capacity >= 0) {
        auto k = static_cast<size_t>(g.capacity / 8);
        ++perClass[k];
        inUse[k / 64] |= uint64_t{1} << (k % 64);
      }
      largest = std::max(largest, g.capacity);
    }
    // Whole arrays at once: one assertion per pool keeps the test quick under sanitizers.
    ASSERT_TRUE(pool->offsets == offsets) << step << ": block offsets";
    ASSERT_TRUE(pool->capacities == capacities) << step << ": gap capacities";
    ASSERT_TRUE(pool->gapsOfClass == perClass) << step << ": gaps per class";
    ASSERT_TRUE(pool->classesInUse == inUse) << step << ": classes in use";
    ASSERT_EQ(poolField(base, mem::kPoolLargestAt), largest) << step;
  }
}

// Where best fit along the chain puts a pool request of `size` bytes: the data address in
// the first pool whose largest gap holds it, or null when a new pool has to be taken.
const unsigned char* chainBestFit(int32_t size) {
  for (unsigned char* base = mem::firstPool(); base != nullptr; base = mem::nextPool(base)) {
    if (poolField(base, mem::kPoolLargestAt) < size) continue;
    const Gap* best = nullptr;
    std::vector<Gap> gaps = gapsFromChain(base);
    for (const Gap& g : gaps) {
      if (g.capacity >= size && (best == nullptr || g.capacity < best->capacity)) best = &g;
    }
    return best == nullptr ? nullptr : base + best->start + mem::kBlockHeaderSize;
  }
  return nullptr;
}

class IndexWorkload : public MemoryTest, public ::testing::WithParamInterface<int16_t> {};

TEST_P(IndexWorkload, IndexAndChainAgreeAndBestFitMatchesTheChainWalk) {
  L_Set_Memory_Check(GetParam());
  std::mt19937 rng(77);
  std::vector<void*> live;
  auto randomSize = [&] {
    unsigned r = rng() % 100;
    if (r < 70) return static_cast<int32_t>(1 + rng() % 128);
    if (r < 97) return static_cast<int32_t>(129 + rng() % 3968);
    return static_cast<int32_t>(4097 + rng() % 8000);
  };
  for (int step = 0; step < 3000; ++step) {
    unsigned op = rng() % 10;
    if (op < 5 || live.empty()) {
      int32_t size = randomSize();
      const unsigned char* expected = size <= mem::kMaxPoolRequest ? chainBestFit(size) : nullptr;
      void* p = L_Calloc(size);
      ASSERT_NE(p, nullptr);
      if (expected != nullptr) {
        ASSERT_EQ(p, expected) << step;
      } else if (size <= mem::kMaxPoolRequest) {
        ASSERT_EQ(offsetOf(p), mem::kPoolHeaderSize) << step << ": a new pool";
      }
      live.push_back(p);
    } else if (op < 7) {
      size_t i = rng() % live.size();
      live[i] = L_Realloc(live[i], randomSize());
      ASSERT_NE(live[i], nullptr);
    } else {
      size_t i = rng() % live.size();
      L_Free(live[i]);
      live[i] = live.back();
      live.pop_back();
    }
    expectIndexAgreesWithChain(step);
    if (HasFatalFailure()) return;
  }
  for (void* p : live) L_Free(p);
  EXPECT_TRUE(messages_.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(CheckOffAndOn, IndexWorkload, ::testing::Values<int16_t>(0, 1));

}  // namespace
}  // namespace lpxtest
