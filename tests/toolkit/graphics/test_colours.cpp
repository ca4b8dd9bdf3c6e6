// User colours: storing, reading back, the RGB lookup and the free-entry rules.
#include <cstring>

#include "image_test_support.h"
#include "lpx/colours.h"

namespace imagetest {
namespace {

class UserColours : public ImageTest {};

TEST_F(UserColours, FixedColoursComeFirstInTheirOrder) {
  struct Case {
    int16_t r, g, b, number;
  };
  const Case cases[] = {
      {255, 255, 255, 0}, {0, 0, 0, 1},       {255, 0, 0, 2},   {0, 255, 0, 3},
      {0, 0, 255, 4},     {0, 255, 255, 5},   {255, 255, 0, 6}, {255, 0, 255, 7},
      {192, 192, 192, 8}, {128, 128, 128, 9}, {128, 0, 0, 10},  {0, 128, 0, 11},
      {0, 0, 128, 12},    {0, 128, 128, 13},  {128, 128, 0, 14}, {128, 0, 128, 15},
  };
  // A user colour with a fixed value never hides the fixed number.
  Li_Set_Usercolor(instance_, 16, 128, 128, 0);
  for (const Case& c : cases) {
    EXPECT_EQ(Li_Get_Usercolor(instance_, c.r, c.g, c.b), c.number) << c.r << "," << c.g << "," << c.b;
  }
  // Neither a fixed colour nor entry 16 has this value, and the lookup takes no nearest match.
  EXPECT_EQ(Li_Get_Usercolor(instance_, 1, 2, 3), -1);
}

TEST_F(UserColours, TheDrawnLookupGivesOnlyNumbersThatDrawTheValue) {
  struct Case {
    int16_t r, g, b, number;  // -1: no number draws it until a user colour holds it
  };
  // Differs from the table of the plain lookup: 0,0,128 gives 4 here and 12 there, 0,0,255 the
  // reverse, and 255,0,255 gives 10 instead of 7. No value here leads to 8, 11, 13, 14 or 15.
  const Case cases[] = {
      {255, 255, 255, 0}, {0, 0, 0, 1},     {255, 0, 0, 2},     {0, 255, 0, 3},
      {0, 0, 128, 4},     {0, 255, 255, 5}, {255, 255, 0, 6},   {128, 0, 128, 7},
      {128, 128, 128, 9}, {255, 0, 255, 10}, {0, 0, 255, 12},   {192, 192, 192, -1},
      {128, 0, 0, -1},    {0, 128, 0, -1},  {0, 128, 128, -1},  {128, 128, 0, -1},
  };
  // Has to run before entry 18 is set below, because the row for 0,128,0 expects -1.
  for (const Case& c : cases) {
    EXPECT_EQ(Li_Get_Drawn_Usercolor(instance_, c.r, c.g, c.b), c.number) << c.r << "," << c.g << "," << c.b;
  }
  // A user colour holding a value that a fixed number is looked up for, but does not draw.
  Li_Set_Usercolor(instance_, 18, 0, 128, 0);
  // The two lookups part here: the drawn one passes over fixed number 11 and finds the user entry,
  // the plain one stays with 11.
  EXPECT_EQ(Li_Get_Drawn_Usercolor(instance_, 0, 128, 0), 18);
  EXPECT_EQ(Li_Get_Usercolor(instance_, 0, 128, 0), 11);
  EXPECT_EQ(Li_Get_Drawn_Usercolor(instance_, 1, 2, 3), -1);
}

TEST_F(UserColours, SetAndReadBack) {
  // The setter returns the index into userColors, which is the number less 16: 16 gives 0 and 31,
  // the last user number, gives 15.
  EXPECT_EQ(Li_Set_Usercolor(instance_, 16, 10, 20, 30), 0);
  EXPECT_EQ(Li_Set_Usercolor(instance_, 31, 40, 50, 60), 15);
  int16_t r, g, b;
  EXPECT_EQ(Li_Get_Usercolor_RGB(instance_, 31, &r, &g, &b), 31);
  EXPECT_EQ(r, 40);
  EXPECT_EQ(g, 50);
  EXPECT_EQ(b, 60);
  EXPECT_EQ(Li_Get_Usercolor(instance_, 10, 20, 30), 16);
  EXPECT_EQ(Li_Get_Usercolor(instance_, 40, 50, 60), 31);
  EXPECT_EQ(record_.userColors[15][0], 40);
}

TEST_F(UserColours, NumbersOutsideTheUserRangeChangeNothing) {
  const LpxInstance before = record_;
  // The result is number - 16 even when nothing is stored, so 40 gives 24. A result of 0 or more
  // is therefore no proof of success; the comparison with the copy taken before shows that the
  // table is untouched.
  EXPECT_EQ(Li_Set_Usercolor(instance_, 40, 1, 2, 3), 24);
  EXPECT_EQ(Li_Set_Usercolor(instance_, 15, 1, 2, 3), -1);
  EXPECT_EQ(std::memcmp(before.userColors, record_.userColors, sizeof before.userColors), 0);
  // 0 and 15 are the ends of the fixed range and 32 is the first number past the user range. The
  // outputs start at 0 so that the -1 values show they were written.
  for (int16_t number : {0, 15, 32, -1}) {
    int16_t r = 0, g = 0, b = 0;
    EXPECT_EQ(Li_Get_Usercolor_RGB(instance_, number, &r, &g, &b), -1);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(b, -1);
  }
}

TEST_F(UserColours, NextFreeEntryUntilFull) {
  for (int i = 0; i < 16; ++i) {
    // Returns the colour number, 16 to 31, unlike Li_Set_Usercolor, which returns the index. Blue
    // starts at 1 and changes each time, so all sixteen values are distinct and none is black,
    // which would count as free.
    EXPECT_EQ(Li_Set_Next_Usercolor(instance_, 1, 2, static_cast<int16_t>(i + 1)), 16 + i);
  }
  EXPECT_EQ(Li_Set_Next_Usercolor(instance_, 9, 9, 9), -1);
  EXPECT_EQ(Li_Get_Usercolor(instance_, 9, 9, 9), -1);
  EXPECT_EQ(Li_Get_Usercolor(instance_, 1, 2, 16), 31);

  // A freed entry (0, 0, 0) is used again, the first one first.
  Li_Set_Usercolor(instance_, 20, 0, 0, 0);
  // Freed after 20 but handed out before it: the lowest free number wins, not the order of
  // freeing.
  Li_Set_Usercolor(instance_, 18, 0, 0, 0);
  EXPECT_EQ(Li_Set_Next_Usercolor(instance_, 7, 7, 7), 18);
  EXPECT_EQ(Li_Set_Next_Usercolor(instance_, 8, 8, 8), 20);
}

TEST_F(UserColours, BlackIsNeverADistinctEntry) {
  // Black is fixed colour 1; storing it leaves the entry free.
  EXPECT_EQ(Li_Set_Next_Usercolor(instance_, 0, 0, 0), 16);
  // Gets 16 again, since an entry holding 0, 0, 0 cannot be told from an unused one.
  EXPECT_EQ(Li_Set_Next_Usercolor(instance_, 5, 5, 5), 16);
  EXPECT_EQ(Li_Get_Usercolor(instance_, 0, 0, 0), 1);
}

TEST_F(UserColours, DeleteFreesAll) {
  Li_Set_Usercolor(instance_, 16, 1, 1, 1);
  // Leaves a gap between 16 and 25, so deleting must not stop at the first free entry.
  Li_Set_Usercolor(instance_, 25, 2, 2, 2);
  Li_Delete_Usercolors(instance_);
  EXPECT_EQ(Li_Get_Usercolor(instance_, 1, 1, 1), -1);
  EXPECT_EQ(Li_Get_Usercolor(instance_, 2, 2, 2), -1);
  EXPECT_EQ(Li_Set_Next_Usercolor(instance_, 3, 3, 3), 16);
}

TEST_F(UserColours, ExportedFormUsesTheCurrentInstance) {
  LpxInstance other{};
  const int16_t second = L_Init_Instance(&other);
  ASSERT_GE(second, 0);
  // The exported setter takes no instance argument, so the target must be made current first.
  Li_set_current_instance(second);
  EXPECT_EQ(L_Set_Usercolor(17, 4, 5, 6), 1);
  EXPECT_EQ(other.userColors[1][0], 4);
  // The same index in the first instance still holds 0: each instance has its own user colours.
  EXPECT_EQ(record_.userColors[1][0], 0);
  EXPECT_EQ(Li_Get_Usercolor(second, 4, 5, 6), 17);
  EXPECT_EQ(Li_Get_Usercolor(instance_, 4, 5, 6), -1);
}

}  // namespace
}  // namespace imagetest
