/*
 * Exercises LCList through appending, lookup, iteration, removal and growth. Lookups outside the
 * list give null and failed removals give -1, so callers can test the result instead of the index.
 */
#include <gtest/gtest.h>

#include <vector>

#include "layout/list.h"

TEST(List, AppendGetAndIterate) {
    LCList<int> list(4, 2);
    int* slot = nullptr;
    EXPECT_EQ(list.append(10, &slot), 0);
    EXPECT_EQ(*slot, 10);
    list.append(20);
    *list.appendEmpty() = 30;
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(*list.get(1), 20);
    EXPECT_EQ(list.get(3), nullptr);
    EXPECT_EQ(list.get(-1), nullptr);
    std::vector<int> seen;
    // next takes no argument: the list itself holds the position that first sets.
    for (int* p = list.first(); p; p = list.next()) seen.push_back(*p);
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(*list.last(), 30);
    // fromEnd counts back from 0 at the last element, so 2 reaches the first of three.
    EXPECT_EQ(*list.fromEnd(2), 10);
    EXPECT_EQ(list.fromEnd(3), nullptr);
}

TEST(List, RemoveAndPop) {
    LCList<int> list(2, 2);
    for (int i = 0; i < 5; ++i) list.append(i);
    EXPECT_EQ(list.removeAt(1), 0);
    EXPECT_EQ(*list.get(1), 2);
    EXPECT_EQ(list.removeAt(9), -1);
    // After removeAt(1) the list is 0, 2, 3, 4, and the refused removeAt(9) leaves it so; pop then
    // takes the 4.
    EXPECT_EQ(list.pop(), 0);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(*list.last(), 3);
    list.reset();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.pop(), -1);
    EXPECT_EQ(list.capacity(), 2);
}

TEST(List, GrowsByStepThenDoubles) {
    LCList<int> list(4, 4);
    std::vector<int> capacities;
    for (int i = 0; i < 100; ++i) {
        list.append(i);
        if (capacities.empty() || capacities.back() != list.capacity()) capacities.push_back(list.capacity());
    }
    // 4, 8, 12, 16, 20 by the step; at 20 the capacity is five times the initial one, so the
    // step becomes the capacity: 40, 80, 160.
    EXPECT_EQ(capacities, (std::vector<int>{4, 8, 12, 16, 20, 40, 80, 160}));
    for (int i = 0; i < 100; ++i) ASSERT_EQ(*list.get(i), i);
    list.reset();
    // Growth had raised the step to the capacity; reset brings back the initial step.
    EXPECT_EQ(list.step(), 4);
}
