/*
 * Fills an LCLineCache to its limit of 4096 lines, then resets it and checks that the next line
 * lands in the storage used before.
 */
#include <gtest/gtest.h>

#include <memory>

#include "layout/context.h"

TEST(LineCache, StoresUpTo4096LinesAndKeepsStorage) {
    auto cache = std::make_unique<LCLineCache>();
    LSLineSnapshot snap;
    for (int i = 0; i < kLineCacheSize; ++i) {
        snap.current.y = i * 10;
        ASSERT_EQ(cache->store(snap), 0) << i;
    }
    EXPECT_EQ(cache->store(snap), -1);  // the 4097th line
    EXPECT_EQ(cache->count(), 4096);
    EXPECT_EQ(cache->get(4095)->current.y, 40950);
    EXPECT_EQ(cache->get(4096), nullptr);
    const LSLineSnapshot* first = cache->get(0);
    cache->reset();
    EXPECT_EQ(cache->count(), 0);
    EXPECT_EQ(cache->get(0), nullptr);
    // Set by hand so that the following store has a flag to clear.
    cache->replaying = true;
    snap.current.y = 7;
    ASSERT_EQ(cache->store(snap), 0);
    EXPECT_FALSE(cache->replaying);
    // Only the addresses are compared, which shows that reset kept the memory.
    EXPECT_EQ(cache->get(0), first);  // the same storage again
    EXPECT_EQ(cache->get(0)->current.y, 7);
}
