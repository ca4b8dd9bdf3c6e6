// Placement, gap reuse and release of pools in the checked memory manager.
#include <vector>

#include "memory_fixture.h"

namespace lpxtest {
namespace {

TEST_F(MemoryTest, FirstBlockSitsRightAfterThePoolHeader) {
  auto* p = static_cast<unsigned char*>(L_Calloc(100));
  ASSERT_NE(p, nullptr);
  unsigned char* pool = mem::firstPool();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(p, pool + mem::kPoolHeaderSize + mem::kBlockHeaderSize);
  EXPECT_EQ(poolField(pool, mem::kPoolCountAt), 1);
  EXPECT_EQ(poolField(pool, mem::kPoolFirstAt), mem::kPoolHeaderSize);
  // The footprint is rounded up to 104 data bytes.
  EXPECT_EQ(poolField(pool, mem::kPoolLargestAt), mem::kEmptyPoolGap - 8 - 104);
  EXPECT_EQ(blockField(p, mem::kBlockSizeAt), 100);
  EXPECT_EQ(blockField(p, mem::kBlockPreviousAt), -1);
  EXPECT_EQ(blockField(p, mem::kBlockNextAt), -1);
  EXPECT_EQ(tagOf(p), mem::kTagPool);
  L_Free(p);
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(MemoryTest, EmptyPoolRecordsTheWholePoolAsGap) {
  void* p = L_Calloc(8);
  L_Free(p);
  // Releasing the last block returns the pool; the next request takes a fresh one.
  EXPECT_EQ(mem::firstPool(), nullptr);
  void* q = L_Calloc(8);
  ASSERT_NE(mem::firstPool(), nullptr);
  EXPECT_EQ(mem::poolCount(), 1);
  EXPECT_EQ(poolField(mem::firstPool(), mem::kPoolLargestAt), mem::kEmptyPoolGap - 16);
  L_Free(q);
}

TEST_F(MemoryTest, RequestsUpTo4096ComeFromPoolsLargerOnesFromTheSystem) {
  void* small = L_Calloc(4096);
  ASSERT_NE(small, nullptr);
  EXPECT_NE(poolOf(small), nullptr);
  EXPECT_EQ(tagOf(small), mem::kTagPool);

  auto* large = static_cast<unsigned char*>(L_Calloc(4097));
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(poolOf(large), nullptr);
  EXPECT_EQ(tagOf(large), mem::kTagLarge);
  int32_t size;
  std::memcpy(&size, large - 6, sizeof size);
  EXPECT_EQ(size, 4097);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(large) % 8, 0u);
  for (int i = 0; i < 4097; ++i) ASSERT_EQ(large[i], 0) << i;

  L_Free(large);
  L_Free(small);
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(MemoryTest, NonPositiveSizesGiveNullWithoutMessage) {
  EXPECT_EQ(L_Calloc(0), nullptr);
  EXPECT_EQ(L_Calloc(-5), nullptr);
  EXPECT_EQ(mem::firstPool(), nullptr);
  EXPECT_TRUE(messages_.messages().empty());
}

// Footprints are multiples of 8, so a freed block of 104 bytes leaves a gap of exactly 104.
TEST_F(MemoryTest, FreedGapIsReusedByARequestThatFitsIt) {
  void* a = L_Calloc(104);
  void* b = L_Calloc(104);
  void* c = L_Calloc(104);
  int32_t bAt = offsetOf(b);
  L_Free(b);
  void* d = L_Calloc(104);
  EXPECT_EQ(d, b);
  L_Free(d);
  void* e = L_Calloc(105);
  EXPECT_GT(offsetOf(e), offsetOf(c)) << "105 bytes do not fit the gap of 104";
  void* f = L_Calloc(97);
  EXPECT_EQ(offsetOf(f), bAt) << "97 bytes round to 104 and fit";
  for (void* p : {a, c, e, f}) L_Free(p);
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(MemoryTest, EqualGapsFillTheLowerOneFirst) {
  std::vector<void*> blocks;
  for (int i = 0; i < 5; ++i) blocks.push_back(L_Calloc(64));
  L_Free(blocks[1]);
  L_Free(blocks[3]);
  void* p = L_Calloc(64);
  EXPECT_EQ(p, blocks[1]);
  void* q = L_Calloc(64);
  EXPECT_EQ(q, blocks[3]);
  for (void* b : {blocks[0], blocks[2], blocks[4], p, q}) L_Free(b);
}

TEST_F(MemoryTest, BestFitPrefersTheSmallestGapThatHolds) {
  void* a = L_Calloc(200);
  void* keep1 = L_Calloc(16);
  void* b = L_Calloc(32);
  void* keep2 = L_Calloc(16);
  L_Free(a);  // gap of 200 at the start
  L_Free(b);  // gap of 32 further on
  void* p = L_Calloc(24);
  EXPECT_EQ(p, b) << "the later but tighter gap wins";
  void* q = L_Calloc(24);
  EXPECT_EQ(q, a) << "now only the first gap holds it";
  for (void* x : {keep1, keep2, p, q}) L_Free(x);
}

TEST_F(MemoryTest, FullPoolsAreSkippedAndANewPoolIsAppended) {
  // Three blocks of 4096 leave less than 4096 in the first pool.
  std::vector<void*> big;
  for (int i = 0; i < 3; ++i) big.push_back(L_Calloc(4096));
  unsigned char* first = mem::firstPool();
  EXPECT_EQ(mem::poolCount(), 1);
  EXPECT_LT(poolField(first, mem::kPoolLargestAt), 4096);
  void* fourth = L_Calloc(4096);
  EXPECT_EQ(mem::poolCount(), 2);
  EXPECT_NE(poolOf(fourth), first);
  EXPECT_EQ(mem::nextPool(first), poolOf(fourth));
  // A small request still fits the first pool, which comes first in the chain.
  void* small = L_Calloc(100);
  EXPECT_EQ(poolOf(small), first);

  // Emptying the first pool returns it; the second becomes the head.
  for (void* p : big) L_Free(p);
  L_Free(small);
  EXPECT_EQ(mem::poolCount(), 1);
  EXPECT_EQ(mem::firstPool(), poolOf(fourth));
  L_Free(fourth);
}

TEST_F(MemoryTest, EveryPointerIsAlignedAndZeroed) {
  std::vector<unsigned char*> blocks;
  for (int32_t size : {1, 2, 3, 7, 8, 9, 15, 16, 17, 100, 1000, 4095, 4096, 4097, 10000}) {
    auto* p = static_cast<unsigned char*>(L_Calloc(size));
    ASSERT_NE(p, nullptr) << size;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u) << size;
    for (int32_t i = 0; i < size; ++i) ASSERT_EQ(p[i], 0) << size;
    std::memset(p, 0xEE, static_cast<size_t>(size));  // dirties memory reused below
    blocks.push_back(p);
  }
  for (size_t i = 0; i < blocks.size(); i += 2) {
    L_Free(blocks[i]);
    blocks[i] = nullptr;
  }
  for (int32_t size : {1, 8, 17, 100}) {
    auto* p = static_cast<unsigned char*>(L_Calloc(size));
    for (int32_t i = 0; i < size; ++i) ASSERT_EQ(p[i], 0) << "reused memory not cleared";
    blocks.push_back(p);
  }
  for (unsigned char* p : blocks) L_Free(p);
}

TEST_F(MemoryTest, ForeignPointersAreIgnoredByFree) {
  void* keep = L_Calloc(64);
  alignas(8) unsigned char buffer[64] = {};
  mem::storeTag(buffer + 14, mem::kTagLarge);  // looks like a large block at buffer + 16
  mem::storeTag(buffer + 30, mem::kTagPool);   // looks like a pool block at buffer + 32
  L_Free(buffer + 16);
  L_Free(buffer + 32);
  // A pointer into the middle of a pool block whose bytes happen to carry a pool tag.
  auto* inside = static_cast<unsigned char*>(L_Calloc(64));
  mem::storeTag(inside + 22, mem::kTagPool);
  L_Free(inside + 24);
  EXPECT_EQ(poolField(poolOf(keep), mem::kPoolCountAt), 2);
  EXPECT_EQ(L_Check_Memory(), 0);
  L_Free(nullptr);
  EXPECT_TRUE(messages_.messages().empty());
  L_Free(inside);
  L_Free(keep);
}

TEST_F(MemoryTest, DoubleFreeIsIgnored) {
  void* keep = L_Calloc(32);
  void* p = L_Calloc(32);
  L_Free(p);
  EXPECT_EQ(tagOf(p), mem::kTagFree);
  L_Free(p);
  EXPECT_EQ(poolField(poolOf(keep), mem::kPoolCountAt), 1);
  L_Free(keep);
  EXPECT_TRUE(messages_.messages().empty());
}

}  // namespace
}  // namespace lpxtest
