// The pool check: each numbered error on a deliberately damaged pool, the memory-check
// switch, and the chain errors of allocation and release.
#include <cstdio>
#include <functional>
#include <vector>

#include "memory_fixture.h"

namespace lpxtest {
namespace {

// Three blocks of 64 bytes at offsets 24, 96 and 168 of one pool.
class DamagedPool : public MemoryTest {
 protected:
  // Each block takes an 8-byte header and 64 bytes of data, 72 in all, so the offsets run 24, 24 +
  // 72 = 96 and 96 + 72 = 168. The copy in saved_ is taken last, when the pool is complete and
  // intact.
  void SetUp() override {
    MemoryTest::SetUp();
    a_ = static_cast<unsigned char*>(L_Calloc(64));
    b_ = static_cast<unsigned char*>(L_Calloc(64));
    c_ = static_cast<unsigned char*>(L_Calloc(64));
    // The 17 bytes are 16 letters and the terminator; an error message on b shows only the first
    // ten, "ABCDEFGHIJ".
    std::memcpy(b_, "ABCDEFGHIJKLMNOP", 17);
    pool_ = mem::firstPool();
    ASSERT_EQ(offsetOf(a_), 24);
    ASSERT_EQ(offsetOf(b_), 96);
    ASSERT_EQ(offsetOf(c_), 168);
    std::memcpy(saved_, pool_, sizeof saved_);
  }
  // The intact pool must be back before the blocks are freed: L_Free leaves a block allocated
  // while the check finds damage, and the base class then expects no pool to remain. The check is
  // switched on again because a test may have turned it off.
  void TearDown() override {
    std::memcpy(pool_, saved_, sizeof saved_);
    L_Set_Memory_Check(1);
    ASSERT_EQ(L_Check_Memory(), 0);
    for (unsigned char* p : {a_, b_, c_}) L_Free(p);
    MemoryTest::TearDown();
  }

  // The message the check shows for the block whose data lies at `data`.
  static std::string expectedMessage(int error, const unsigned char* data) {
    char content[11] = {};
    for (int i = 0; i < 10 && data[i] != 0; ++i) content[i] = static_cast<char>(data[i]);
    // With a one-digit error, a 14-character address and ten letters the message has 79
    // characters, which fills the 80 bytes exactly with its terminator.
    char text[80];
    std::snprintf(text, sizeof text,
                  "Speichertest findet Fehler %d an Adresse %p mit Inhalt:\"%s\".", error,
                  static_cast<const void*>(data), content);
    return text;
  }

  unsigned char* a_ = nullptr;
  unsigned char* b_ = nullptr;
  unsigned char* c_ = nullptr;
  unsigned char* pool_ = nullptr;
  unsigned char saved_[mem::kPoolSize];
};

struct Damage {
  const char* name;
  int16_t error;
  // Damages the pool; returns the data address of the block the check reports.
  std::function<unsigned char*(unsigned char* pool, unsigned char* a, unsigned char* b,
                               unsigned char* c)>
      apply;
};

// The entries assume the layout from SetUp, with a at 24, b at 96 and c at 168. Each one is
// applied to a freshly restored pool, and the block it returns need not be the one it changed.
const std::vector<Damage>& damages() {
  static const std::vector<Damage> list = {
      {"BlockInsidePoolHeader", 1,
       [](unsigned char* pool, unsigned char*, unsigned char*, unsigned char*) {
         // A well-formed lone block at offset 16, inside the pool header.
         mem::store16(pool + 16 + mem::kBlockSizeAt, 0);
         // -1 stands for no neighbour. With valid links, size and tag, only the position of the
         // block is left to complain about.
         mem::store16(pool + 16 + mem::kBlockPreviousAt, -1);
         mem::store16(pool + 16 + mem::kBlockNextAt, -1);
         mem::storeTag(pool + 16 + mem::kBlockTagAt, mem::kTagPool);
         mem::store16(pool + mem::kPoolFirstAt, 16);
         // The header at 16 is 8 bytes long, so the data address to be reported is at 24.
         return pool + 24;
       }},
      {"TagOverwritten", 2,
       [](unsigned char*, unsigned char*, unsigned char* b, unsigned char*) {
         // The tag is the last two bytes of the header, directly before the data.
         mem::storeTag(b - 2, 0x1234);
         return b;
       }},
      {"NextBlockPointsBackElsewhere", 3,
       [](unsigned char*, unsigned char*, unsigned char* b, unsigned char* c) {
         // c should point back to b at 96 but now names a at 24. The fault is noticed from b,
         // whose next block does not point back to it.
         setBlockField(c, mem::kBlockPreviousAt, 24);
         return b;
       }},
      {"PreviousBlockPointsOnElsewhere", 4,
       [](unsigned char*, unsigned char* a, unsigned char*, unsigned char*) {
         // a is the first block and has no predecessor; a back link of 8 leads into the pool
         // header instead.
         setBlockField(a, mem::kBlockPreviousAt, 8);
         return a;
       }},
      {"NextLinkRunsBackwards", 5,
       [](unsigned char*, unsigned char*, unsigned char* b, unsigned char*) {
         // b should lead on to 168 but now returns to 24, which would send a walk in circles. a
         // does not point back to b either, yet 5 is expected, so the direction has to be tested
         // before the back link.
         setBlockField(b, mem::kBlockNextAt, 24);
         return b;
       }},
      {"PreviousBlockOverlaps", 6,
       [](unsigned char*, unsigned char* a, unsigned char* b, unsigned char*) {
         // With a size of 200, a reaches from 24 beyond the start of b at 96. The report names b,
         // the block that is run over, and not a, whose size was changed.
         setBlockField(a, mem::kBlockSizeAt, 200);
         return b;
       }},
      {"BlockRunsPastThePool", 7,
       [](unsigned char*, unsigned char*, unsigned char*, unsigned char* c) {
         // c is the last block, so no following block can reveal the overlap; only the comparison
         // with the pool's end catches 168 + 32000.
         setBlockField(c, mem::kBlockSizeAt, 32000);
         return c;
       }},
  };
  return list;
}

TEST_F(DamagedPool, EachDamageIsReportedWithItsNumberAddressAndContents) {
  for (const Damage& d : damages()) {
    SCOPED_TRACE(d.name);
    // Restoring the pool on each pass keeps the damages from adding up, so the number reported
    // belongs to this entry alone.
    std::memcpy(pool_, saved_, sizeof saved_);
    unsigned char* reported = d.apply(pool_, a_, b_, c_);
    messages_.clear();
    EXPECT_EQ(L_Check_Memory(), d.error);
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].kind, LPX_MESSAGE_SYSTEM);
    EXPECT_EQ(messages_.messages()[0].text, expectedMessage(d.error, reported));
  }
}

TEST_F(DamagedPool, OperationsOnADamagedPoolFail) {
  for (const Damage& d : damages()) {
    SCOPED_TRACE(d.name);
    std::memcpy(pool_, saved_, sizeof saved_);
    d.apply(pool_, a_, b_, c_);
    messages_.clear();
    EXPECT_EQ(L_Calloc(16), nullptr);
    // The first message comes from the pool check, the second from the allocation that gave up
    // because of it.
    ASSERT_EQ(messages_.messages().size(), 2u);
    EXPECT_EQ(messages_.messages()[1].text, "Speicherplatzproblem! Aktion abgebrochen!");

    L_Free(c_);
    EXPECT_EQ(tagOf(c_), mem::kTagPool) << "the block stays allocated";
    EXPECT_EQ(poolField(pool_, mem::kPoolCountAt), 3);

    // No room in place, and moving needs an allocation from the same damaged pool.
    EXPECT_EQ(L_Realloc(c_, 8), nullptr);
    // The failed resize keeps the old block, so the pool still counts three.
    EXPECT_EQ(poolField(pool_, mem::kPoolCountAt), 3);
  }
}

TEST_F(DamagedPool, SwitchedOffTheCheckReportsNothing) {
  EXPECT_EQ(L_Set_Memory_Check(0), 0);
  for (const Damage& d : damages()) {
    SCOPED_TRACE(d.name);
    std::memcpy(pool_, saved_, sizeof saved_);
    d.apply(pool_, a_, b_, c_);
    EXPECT_EQ(L_Check_Memory(), 0);
  }
  EXPECT_TRUE(messages_.messages().empty());
  // Any non-zero flag means on.
  EXPECT_EQ(L_Set_Memory_Check(7), 7);
  // The pool still carries the last damage of the loop, so the check must find it as soon as it is
  // on again.
  EXPECT_NE(L_Check_Memory(), 0);
}

TEST_F(DamagedPool, WithoutTheCheckAnAllocationStillWorksOnAStaleTag) {
  L_Set_Memory_Check(0);
  // The tag of b stays wrong during both calls; TearDown puts it right from the saved copy.
  mem::storeTag(b_ - 2, 0x1234);
  void* p = L_Calloc(16);
  EXPECT_NE(p, nullptr);
  L_Free(p);
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(DamagedPool, AWrongLargestGapEndsInCallocError1) {
  // The pool claims room it does not have: the request picks it and finds no gap.
  std::vector<void*> fill;
  while (poolField(pool_, mem::kPoolLargestAt) >= 4096) fill.push_back(L_Calloc(4096));
  mem::store16(pool_ + mem::kPoolLargestAt, 4096);
  messages_.clear();
  EXPECT_EQ(L_Calloc(4096), nullptr);
  EXPECT_EQ(messages_.texts(), (std::vector<std::string>{
                                   "Calloc:  Fehler 1", "Speicherplatzproblem! Aktion abgebrochen!"}));
  // These blocks have to go before the copy is retaken, because TearDown frees only a_, b_ and c_.
  for (void* p : fill) L_Free(p);
  std::memcpy(saved_, pool_, sizeof saved_);  // keep the emptied state for TearDown
}

TEST_F(MemoryTest, AnEmptiedPoolWithALostBackLinkIsReportedAndUnlinkedSafely) {
  std::vector<void*> first;
  // Three blocks of 4096 bytes use up the first pool, so the fourth opens a second one.
  for (int i = 0; i < 3; ++i) first.push_back(L_Calloc(4096));
  void* second = L_Calloc(4096);
  unsigned char* secondPool = poolOf(second);
  ASSERT_EQ(mem::poolCount(), 2);
  // Freeing the only block empties the second pool, which must then leave the chain without the
  // help of its back link.
  mem::storePtr(secondPool + mem::kPoolPreviousAt, nullptr);
  L_Free(second);
  EXPECT_EQ(messages_.texts(), std::vector<std::string>{"Free:  Fehler 2"});
  EXPECT_EQ(mem::poolCount(), 1);
  // The first pool must not keep a link to the pool that was just released.
  EXPECT_EQ(mem::nextPool(mem::firstPool()), nullptr);
  // The chain stays usable.
  void* again = L_Calloc(4096);
  EXPECT_EQ(mem::poolCount(), 2);
  L_Free(again);
  for (void* p : first) L_Free(p);
}

}  // namespace
}  // namespace lpxtest

namespace lpxtest {
namespace {

TEST_F(MemoryTest, CheckMemoryShowsEveryPoolAndReturnsTheLastPoolsResult) {
  std::vector<void*> first;
  for (int i = 0; i < 3; ++i) first.push_back(L_Calloc(4096));
  void* second = L_Calloc(4096);
  ASSERT_EQ(mem::poolCount(), 2);
  // Only the first pool is damaged, so its error appears as a message while the return value,
  // taken from the last pool, stays 0.
  mem::storeTag(static_cast<unsigned char*>(first[1]) - 2, 0x1111);
  EXPECT_EQ(L_Check_Memory(), 0) << "the last pool is sound";
  ASSERT_EQ(messages_.messages().size(), 1u);
  EXPECT_NE(messages_.messages()[0].text.find("Fehler 2"), std::string::npos);

  messages_.clear();
  mem::storeTag(static_cast<unsigned char*>(second) - 2, 0x2222);
  EXPECT_EQ(L_Check_Memory(), 2);
  EXPECT_EQ(messages_.messages().size(), 2u) << "one message per damaged pool";

  // L_Free refuses to work on a damaged pool, so both tags are put back first; otherwise the pools
  // would be left over in TearDown.
  mem::storeTag(static_cast<unsigned char*>(first[1]) - 2, mem::kTagPool);
  mem::storeTag(static_cast<unsigned char*>(second) - 2, mem::kTagPool);
  for (void* p : first) L_Free(p);
  L_Free(second);
}

TEST_F(MemoryTest, ADamagedCountNeverReturnsAPoolThatStillHoldsBlocks) {
  void* a = L_Calloc(64);
  auto* b = static_cast<unsigned char*>(L_Calloc(64));
  unsigned char* pool = poolOf(a);
  mem::store16(pool + mem::kPoolCountAt, 1);  // claims one block where there are two
  // Going by the count, this release would bring 1 down to 0 and give the pool back although b is
  // still in it.
  L_Free(a);
  ASSERT_EQ(mem::firstPool(), pool) << "b still lives in the pool";
  std::memset(b, 0x5A, 64);
  EXPECT_EQ(L_Check_Memory(), 0);
  // The count is set to the true number again, so that freeing b empties the pool and returns it.
  mem::store16(pool + mem::kPoolCountAt, 1);
  L_Free(b);
}

}  // namespace
}  // namespace lpxtest
