// Resizing blocks in place and by moving, and rejecting pointers that are not blocks.
#include <random>
#include <vector>

#include "memory_fixture.h"

namespace lpxtest {
namespace {

void fill(void* p, int32_t n, unsigned char seed) {
  auto* b = static_cast<unsigned char*>(p);
  for (int32_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(seed + i);
}

bool hasFill(const void* p, int32_t n, unsigned char seed) {
  auto* b = static_cast<const unsigned char*>(p);
  for (int32_t i = 0; i < n; ++i) {
    if (b[i] != static_cast<unsigned char>(seed + i)) return false;
  }
  return true;
}

TEST_F(MemoryTest, ReallocOfNullAllocates) {
  auto* p = static_cast<unsigned char*>(L_Realloc(nullptr, 40));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(tagOf(p), mem::kTagPool);
  EXPECT_EQ(blockField(p, mem::kBlockSizeAt), 40);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(p[i], 0);
  L_Free(p);
}

TEST_F(MemoryTest, GrowingTheLastBlockStaysInPlaceAndKeepsOldPoolBytes) {
  auto* a = static_cast<unsigned char*>(L_Calloc(100));
  auto* b = static_cast<unsigned char*>(L_Calloc(64));
  std::memset(b, 0xAB, 64);
  L_Free(b);  // a is the last block again; b's bytes stay in the pool
  auto* grown = static_cast<unsigned char*>(L_Realloc(a, 300));
  EXPECT_EQ(grown, a);
  EXPECT_EQ(blockField(a, mem::kBlockSizeAt), 300);
  // a's data ends at 104 (rounded); b's header followed, then b's data at a + 112.
  EXPECT_EQ(a[112], 0xAB) << "bytes gained in place are not cleared";
  EXPECT_EQ(L_Check_Memory(), 0);
  L_Free(grown);
  EXPECT_TRUE(messages_.messages().empty());
}

struct ShrinkCase {
  int32_t newSize;
  bool staysInPlace;
};

class ShrinkBeforeNeighbour : public MemoryTest,
                              public ::testing::WithParamInterface<ShrinkCase> {};

// A block of 104 directly followed by another has 112 bytes up to its neighbour; it stays in
// place only when the new size is below 112 - 16 = 96.
TEST_P(ShrinkBeforeNeighbour, MovesUnlessItShrinksByMoreThanEight) {
  void* a = L_Calloc(104);
  void* b = L_Calloc(104);
  fill(a, 104, 7);
  void* r = L_Realloc(a, GetParam().newSize);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r == a, GetParam().staysInPlace);
  EXPECT_TRUE(hasFill(r, GetParam().newSize, 7));
  EXPECT_EQ(L_Check_Memory(), 0);
  L_Free(r);
  L_Free(b);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShrinkBeforeNeighbour,
                         ::testing::Values(ShrinkCase{104, false}, ShrinkCase{96, false},
                                           ShrinkCase{95, true}, ShrinkCase{8, true},
                                           ShrinkCase{0, true}),
                         [](const ::testing::TestParamInfo<ShrinkCase>& info) {
                           return "To" + std::to_string(info.param.newSize);
                         });

TEST_F(MemoryTest, ShrinkingInPlaceOpensAGapThatIsReused) {
  void* a = L_Calloc(200);
  void* b = L_Calloc(16);
  ASSERT_EQ(L_Realloc(a, 40), a);
  void* c = L_Calloc(100);  // fits between a (now 40) and b
  EXPECT_LT(offsetOf(c), offsetOf(b));
  EXPECT_GT(offsetOf(c), offsetOf(a));
  for (void* p : {a, b, c}) L_Free(p);
}

TEST_F(MemoryTest, GrowingABlockWithANeighbourMovesItAndKeepsItsData) {
  void* a = L_Calloc(100);
  void* b = L_Calloc(100);
  fill(a, 100, 3);
  void* r = L_Realloc(a, 300);
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r, a);
  EXPECT_TRUE(hasFill(r, 100, 3));
  auto* bytes = static_cast<unsigned char*>(r);
  for (int i = 100; i < 300; ++i) ASSERT_EQ(bytes[i], 0) << "a moved block is fresh memory";
  EXPECT_EQ(poolField(poolOf(b), mem::kPoolCountAt), 2) << "the old block was released";
  L_Free(r);
  L_Free(b);
}

// The gap a block moves into still holds the bytes of a released block; past the copied
// contents the moved block must read as zeros all the same.
TEST_F(MemoryTest, ABlockMovedIntoAUsedGapIsClearedPastItsContents) {
  void* a = L_Calloc(16);
  auto* b = static_cast<unsigned char*>(L_Calloc(200));
  void* c = L_Calloc(16);
  void* d = L_Calloc(16);
  std::memset(b, 0xAA, 200);
  L_Free(b);
  fill(c, 16, 5);
  void* moved = L_Realloc(c, 150);
  ASSERT_EQ(moved, b) << "best fit puts it into the released gap";
  EXPECT_TRUE(hasFill(moved, 16, 5));
  auto* bytes = static_cast<unsigned char*>(moved);
  for (int i = 16; i < 150; ++i) ASSERT_EQ(bytes[i], 0) << i;
  void* large = L_Realloc(moved, 6000);
  ASSERT_NE(large, nullptr);
  EXPECT_TRUE(hasFill(large, 16, 5));
  bytes = static_cast<unsigned char*>(large);
  for (int i = 16; i < 6000; ++i) ASSERT_EQ(bytes[i], 0) << i;
  for (void* p : {a, d, large}) L_Free(p);
}

TEST_F(MemoryTest, LargeBlocksAlwaysMoveAndCopyTheSmallerSize) {
  void* big = L_Calloc(5000);
  fill(big, 5000, 11);
  void* bigger = L_Realloc(big, 6000);
  ASSERT_NE(bigger, nullptr);
  EXPECT_NE(bigger, big);
  EXPECT_TRUE(hasFill(bigger, 5000, 11));
  void* same = L_Realloc(bigger, 6000);
  EXPECT_NE(same, bigger);
  void* small = L_Realloc(same, 100);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(tagOf(small), mem::kTagPool);
  EXPECT_TRUE(hasFill(small, 100, 11));
  // A pool block grows in place past 4096 bytes while its pool has room after it...
  EXPECT_EQ(L_Realloc(small, 8000), small);
  EXPECT_EQ(blockField(small, mem::kBlockSizeAt), 8000);
  // ... and becomes a large block only when it has to move.
  void* large = L_Realloc(small, 20000);
  EXPECT_EQ(tagOf(large), mem::kTagLarge);
  EXPECT_TRUE(hasFill(large, 100, 11));
  L_Free(large);
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(MemoryTest, ADamagedLargeSizeCannotMakeTheCopyOverrun) {
  auto* big = static_cast<unsigned char*>(L_Calloc(5000));
  fill(big, 5000, 9);
  int32_t huge = 1 << 30;
  std::memcpy(big - 6, &huge, sizeof huge);
  void* moved = L_Realloc(big, 9000);
  ASSERT_NE(moved, nullptr);
  EXPECT_TRUE(hasFill(moved, 5000, 9));
  L_Free(moved);
}

TEST_F(MemoryTest, ReallocRejectsPointersThatAreNotBlocks) {
  void* keep = L_Calloc(64);
  void* freed = L_Calloc(64);
  L_Free(freed);
  alignas(8) unsigned char buffer[32] = {};
  auto* inside = static_cast<unsigned char*>(keep) + 16;
  for (void* bad : {static_cast<void*>(buffer + 16), freed, static_cast<void*>(inside)}) {
    messages_.clear();
    EXPECT_EQ(L_Realloc(bad, 10), nullptr);
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].kind, LPX_MESSAGE_ALERT);
    EXPECT_EQ(messages_.messages()[0].text, "[3][ | Realloc: Ungueltiger Pointer][Ok]");
  }
  EXPECT_EQ(blockField(keep, mem::kBlockSizeAt), 64);
  L_Free(keep);
}

TEST_F(MemoryTest, NegativeSizeLeavesTheBlockAlone) {
  void* p = L_Calloc(64);
  EXPECT_EQ(L_Realloc(p, -1), nullptr);
  EXPECT_EQ(blockField(p, mem::kBlockSizeAt), 64);
  EXPECT_EQ(L_Check_Memory(), 0);
  L_Free(p);
}

// A random mix of allocations, resizes and releases against a shadow copy of every block:
// no block may overlap another or lose its contents, and the pools stay consistent.
TEST_F(MemoryTest, RandomWorkloadKeepsEveryBlockIntact) {
  struct Live {
    unsigned char* data;
    int32_t size;
    unsigned char seed;
  };
  std::mt19937 rng(1234);
  std::vector<Live> live;
  auto randomSize = [&] {
    int r = static_cast<int>(rng() % 100);
    if (r < 60) return static_cast<int32_t>(1 + rng() % 128);
    if (r < 95) return static_cast<int32_t>(1 + rng() % 4096);
    return static_cast<int32_t>(4097 + rng() % 20000);
  };
  for (int step = 0; step < 4000; ++step) {
    unsigned op = rng() % 10;
    if (op < 5 || live.empty()) {
      int32_t size = randomSize();
      auto* p = static_cast<unsigned char*>(L_Calloc(size));
      ASSERT_NE(p, nullptr);
      ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
      auto seed = static_cast<unsigned char>(rng());
      fill(p, size, seed);
      live.push_back({p, size, seed});
    } else if (op < 7) {
      size_t i = rng() % live.size();
      int32_t size = randomSize();
      auto* p = static_cast<unsigned char*>(L_Realloc(live[i].data, size));
      ASSERT_NE(p, nullptr);
      ASSERT_TRUE(hasFill(p, std::min(size, live[i].size), live[i].seed)) << step;
      fill(p, size, live[i].seed);
      live[i] = {p, size, live[i].seed};
    } else {
      size_t i = rng() % live.size();
      ASSERT_TRUE(hasFill(live[i].data, live[i].size, live[i].seed)) << step;
      L_Free(live[i].data);
      live[i] = live.back();
      live.pop_back();
    }
    if (step % 500 == 0) {
      ASSERT_EQ(L_Check_Memory(), 0);
    }
  }
  for (const Live& l : live) {
    ASSERT_TRUE(hasFill(l.data, l.size, l.seed));
    L_Free(l.data);
  }
  EXPECT_TRUE(messages_.messages().empty());
}

}  // namespace
}  // namespace lpxtest
