// Parents, depth-first order, descendants, positions and finding objects by point, on trees
// loaded from a compiled description.
#include <vector>

#include "dialogs/dialog_fixture.h"

namespace dialogtest {
namespace {

using TreeLinks = DialogTest;

// The root's parent is -1, the same value that a bad object number gives, so a caller cannot tell
// the two apart from the result alone.
TEST_F(TreeLinks, ParentsOfRootFirstLevelAndNestedObjects) {
  struct Case { int16_t object, parent; };
  const Case cases[] = {{0, -1}, {kOk, 0}, {kGroup, 0}, {kBold, kGroup}, {kInner, kGroup},
                        {kDeep, kInner}, {kHiddenButton, kFrame}, {kOther, 0},
                        {-1, -1}, {kObjectCount, -1}, {1000, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(L_Get_Parent(tree(), c.object), c.parent) << "object " << c.object;
  }
  EXPECT_EQ(L_Get_Parent(nullptr, 1), -1);
}

TEST_F(TreeLinks, DepthFirstOrderWithinASubtree) {
  // Passing the parent as the current object asks for its first child; after that each result is
  // passed back in until -1 ends the walk. The parent itself never appears in the list.
  auto walk = [&](int16_t parent) {
    std::vector<int16_t> order;
    for (int16_t n = Li_get_next_child(tree(), parent, parent); n != -1;
         n = Li_get_next_child(tree(), parent, n)) {
      order.push_back(n);
    }
    return order;
  };
  // kDeep follows directly after its box kInner: an object's children come before its next
  // sibling.
  EXPECT_EQ(walk(kGroup), (std::vector<int16_t>{kBold, kLeft, kRight, kInner, kDeep}));
  EXPECT_EQ(walk(kInner), (std::vector<int16_t>{kDeep}));
  // An object without children has nothing after it in its own subtree.
  EXPECT_TRUE(walk(kOk).empty());
  std::vector<int16_t> all = walk(0);
  ASSERT_EQ(all.size(), static_cast<size_t>(kObjectCount - 1));
  // The objects are numbered in depth-first order, so a walk over the whole tree gives 1, 2, 3 and
  // so on without gaps.
  for (int16_t i = 0; i < kObjectCount - 1; ++i) EXPECT_EQ(all[i], i + 1);
  // kDeep is the last object below the group. The walk has to stop there and not climb past the
  // group to its next sibling.
  EXPECT_EQ(Li_get_next_child(tree(), kGroup, kDeep), -1);
  EXPECT_EQ(Li_get_next_child(tree(), 0, kObjectCount), -1);
}

TEST_F(TreeLinks, ChildCountCountsAllDescendants) {
  EXPECT_EQ(Li_lpx_child_count(tree(), 0), kObjectCount - 1);
  // Four direct children, and kDeep inside kInner as the fifth.
  EXPECT_EQ(Li_lpx_child_count(tree(), kGroup), 5);
  EXPECT_EQ(Li_lpx_child_count(tree(), kInner), 1);
  EXPECT_EQ(Li_lpx_child_count(tree(), kOk), 0);
  EXPECT_EQ(Li_lpx_child_count(tree(), -3), 0);
}

TEST_F(TreeLinks, OffsetsAndPositions) {
  int16_t x = 0, y = 0, w = 0, h = 0;
  // Absolute: root (100, 50) + group (10, 90) + inner box (100, 20) + text (5, 5).
  ASSERT_EQ(L_Object_Offset(tree(), kDeep, &x, &y), 0);
  EXPECT_EQ(x, 215);
  EXPECT_EQ(y, 165);
  // The same sum without the root's own position: 215 - 100 = 115 and 165 - 50 = 115.
  ASSERT_EQ(L_Get_Control_Roffset(tree(), kDeep, &x, &y), 0);
  EXPECT_EQ(x, 115);
  EXPECT_EQ(y, 115);
  ASSERT_EQ(L_Get_Control_Roffset(tree(), 0, &x, &y), 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // Object 0: the dialog's screen position; others: relative to the dialog.
  ASSERT_EQ(L_Get_Control_Pos(tree(), 0, &x, &y, &w, &h), 0);
  EXPECT_EQ((std::vector<int16_t>{x, y, w, h}), (std::vector<int16_t>{100, 50, 400, 300}));
  ASSERT_EQ(L_Get_Control_Pos(tree(), kBold, &x, &y, &w, &h), 0);
  EXPECT_EQ((std::vector<int16_t>{x, y, w, h}), (std::vector<int16_t>{20, 110, 80, 16}));
  LpxRect r{};
  ASSERT_EQ(L_Object_Rect(tree(), kBold, &r), 0);
  // The right and bottom values are position plus size, 120 + 80 = 200 and 160 + 16 = 176, so they
  // lie one past the last pixel.
  EXPECT_EQ((std::vector<int16_t>{r.x1, r.y1, r.x2, r.y2}),
            (std::vector<int16_t>{120, 160, 200, 176}));
  ASSERT_EQ(L_Get_Control_Rect(tree(), kBold, &r), 0);
  EXPECT_EQ((std::vector<int16_t>{r.x1, r.y1, r.x2, r.y2}),
            (std::vector<int16_t>{20, 110, 100, 126}));
  EXPECT_EQ(L_Object_Offset(tree(), kObjectCount, &x, &y), -1);
  EXPECT_EQ(L_Get_Control_Pos(nullptr, 0, &x, &y, &w, &h), -1);
}

TEST_F(TreeLinks, SetPositionIsRelativeToTheRootAndStoredRelativeToTheParent) {
  // The position is given from the dialog's corner and is converted by taking off the parent's: 50
  // - 10 = 40 and 60 - 90 = -30. A negative offset is stored as it is, and the object then lies
  // outside its parent.
  ASSERT_EQ(L_Set_Control_Pos(tree(), kInner, 50, 60, 30, 40), 0);
  EXPECT_EQ(object(kInner)->x, 40);  // the group lies at (10, 90)
  EXPECT_EQ(object(kInner)->y, -30);
  EXPECT_EQ(object(kInner)->width, 30);
  EXPECT_EQ(object(kInner)->height, 40);
  int16_t x = 0, y = 0;
  L_Get_Control_Roffset(tree(), kDeep, &x, &y);  // children move along
  // Group 10, box 40, text 5; and for y 90 - 30 + 5 = 65. The child's own stored offset was not
  // touched.
  EXPECT_EQ(x, 55);
  EXPECT_EQ(y, 65);

  const LpxRect r{7, 8, 17, 28};
  ASSERT_EQ(L_Set_Control_Rect(tree(), kOk, &r), 0);
  // The corners become a size, 17 - 7 = 10 and 28 - 8 = 20. The button's parent is the root, so
  // its position needs no conversion.
  EXPECT_EQ((std::vector<int16_t>{object(kOk)->x, object(kOk)->y, object(kOk)->width,
                                  object(kOk)->height}),
            (std::vector<int16_t>{7, 8, 10, 20}));
  // The root keeps its screen position.
  ASSERT_EQ(L_Set_Control_Pos(tree(), 0, 3, 4, 400, 300), 0);
  EXPECT_EQ(object(0)->x, 3);
  EXPECT_EQ(object(0)->y, 4);
  EXPECT_EQ(L_Set_Control_Pos(tree(), kObjectCount, 1, 1, 1, 1), -1);
  EXPECT_EQ(L_Set_Control_Rect(tree(), 1, nullptr), -1);
}

// An object counts as hit only inside its parents up to the start object. Among overlapping
// siblings the later one wins, hidden ones are passed over together with their children, and -1
// means that the start object itself was not hit.
TEST_F(TreeLinks, FindControlByPoint) {
  struct Case { int16_t start, x, y, found; const char* why; };
  // A is covered by B at (60, 60), so the same point gives kB from the root but kA1 when the
  // search starts at A. The root is 200 pixels wide and high: 199 is still inside and 200 is not.
  const Case cases[] = {
      {0, 15, 15, kA, "inside A only"},
      {0, 30, 30, kA1, "descends into A"},
      {0, 60, 60, kB, "the later sibling B replaces A1"},
      {0, 130, 130, kB, "the hidden C is skipped"},
      {0, 170, 170, 0, "only the root: C and C1 are hidden"},
      {0, 0, 0, 0, "the root's own corner"},
      {0, 199, 199, 0, "the last pixel of the root"},
      {0, 200, 200, -1, "outside the root"},
      {0, -1, 5, -1, "left of the root"},
      {kA, 60, 60, kA1, "within A's subtree only"},
      {kA, 120, 120, -1, "outside the start object"},
      {kC, 130, 130, kC1, "a hidden start object is still searched"},
      {kA1, 30, 30, kA1, "a start without children"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(L_Find_Control(findTree(), c.start, 0, c.x, c.y), c.found) << c.why;
  }
  EXPECT_EQ(L_Find_Control(findTree(), 9, 0, 1, 1), -1);
  EXPECT_EQ(L_Find_Control(nullptr, 0, 0, 1, 1), -1);
}

TEST_F(TreeLinks, FindControlUsesAbsolutePositions) {
  // Moving the dialog moves every object with it.
  findTree()->objects[0]->x = 300;
  findTree()->objects[0]->y = 200;
  EXPECT_EQ(L_Find_Control(findTree(), 0, 0, 30, 30), -1);
  // The point (30, 30) of the test above, moved along by (300, 200), finds the same object.
  EXPECT_EQ(L_Find_Control(findTree(), 0, 0, 330, 230), kA1);
  // Showing C again makes it and C1 found.
  findTree()->objects[kC]->flags = 0;
  findTree()->objects[kC1]->flags = 0;
  EXPECT_EQ(L_Find_Control(findTree(), 0, 0, 300 + 170, 200 + 170), kC1);
}

// Checks that walks end on damaged links. Most results are compared loosely because a circle has
// no single right count or hit; what matters is that each call returns.
TEST(TreeLinksBroken, WalksOverLinksThatRunInCirclesEnd) {
  // A tree made in memory whose second object has the first as its child again.
  LpxObject root{}, first{}, second{};
  root.width = root.height = first.width = first.height = second.width = second.height = 50;
  root.next = -1;
  root.head = root.tail = 1;
  // The last child's next link names its parent, which is how a walk climbs back up; the root has
  // none and gets -1. These links are in order, and the circle comes only from the second object's
  // head and tail.
  first.next = 0;
  first.head = first.tail = 2;
  second.next = 1;
  second.head = second.tail = 1;
  LpxObject* objects[] = {&root, &first, &second};
  LpxDialogTree tree{};
  tree.objectCount = 3;
  tree.objects = objects;
  // No sensible count exceeds the number of objects, so the upper bound shows that the walk did
  // not run round the circle again.
  EXPECT_LE(Li_lpx_child_count(&tree, 0), 3);
  EXPECT_EQ(L_Disable_Control(&tree, 0), 0);
  // The three objects all cover (10, 10), so whichever is found is acceptable, but some object has
  // to be.
  EXPECT_NE(L_Find_Control(&tree, 0, 0, 10, 10), -1);
  int16_t x = 0, y = 0;
  EXPECT_EQ(L_Object_Offset(&tree, 2, &x, &y), 0);
  // The way up is intact: the second object's next link leads to object 1, whose own leads to the
  // root.
  EXPECT_EQ(L_Get_Parent(&tree, 2), 1);
}

}  // namespace
}  // namespace dialogtest
