// The loaded string table, menu entry editing and lookups, and the character set tables.
#include <cstring>

#include "lpx/memory.h"
#include "lpx_fixture.h"

namespace lpxtest {
namespace {

// Loads four strings whose table positions differ from their ids: positions 0 to 3 hold the ids 4,
// 7, 7 and 9. The doubled id tests the search order, and the empty last text tests an entry that
// exists but looks like a failed lookup.
class Strings : public LpxTest {
 protected:
  void SetUp() override {
    LpxTest::SetUp();
    // A failure here is fatal, so the test body does not run without its table.
    ASSERT_EQ(LoadMem(Compile("string 4 \"Hallo\"\nstring 7 \"erste\"\nstring 7 \"zweite\"\nstring 9 \"\"\n")), 1);
  }
};

TEST_F(Strings, LoadStringCopiesWithTheNulOnlyWhenItFits) {
  char buf[16];
  const struct {
    int16_t size;
    int16_t result;
    const char* copied;
    std::size_t bytes;
  } cases[] = {
      {16, 6, "Hallo", 6},  // fits with its NUL
      {6, 6, "Hallo", 6},   // exactly text length + 1
      {5, 5, "Hallo", 5},   // text length: no NUL
      {2, 2, "Ha", 2},
      {0, 0, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    // The filler makes any byte written past the expected copy visible.
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(L_Load_String(0, buf, c.size), c.result);
    // Compared by length, not as a C string, because the copy has no NUL when the size is 5 or
    // less.
    EXPECT_EQ(0, std::memcmp(buf, c.copied, c.bytes));
    EXPECT_EQ(buf[c.bytes], '#');  // nothing written beyond
  }
}

// Arguments here are table positions, not ids: 4 is the id of "Hallo" but lies one past the last
// position, 3. The buffer must keep its old content when nothing is found.
TEST_F(Strings, IndexOutsideTheTableGivesNothing) {
  char buf[8] = "xyz";
  EXPECT_EQ(L_Load_String(4, buf, 8), 0);
  EXPECT_EQ(L_Load_String(-1, buf, 8), 0);
  EXPECT_STREQ(buf, "xyz");
  EXPECT_STREQ(L_Get_String_Ptr(4), "");
  EXPECT_STREQ(L_Get_String_Ptr(-1), "");
  // Position 3 is valid; its own text is empty.
  EXPECT_STREQ(L_Get_String_Ptr(3), "");
  EXPECT_STREQ(L_Get_String_Ptr(1), "erste");
}

TEST_F(Strings, LookupByIdFindsTheFirstInTableOrder) {
  char buf[16];
  EXPECT_STREQ(L_Ex_Get_String_Ptr(7), "erste");
  // The result counts the NUL: five letters and one more byte make 6.
  EXPECT_EQ(L_Ex_Load_String(7, buf, sizeof buf), 6);
  EXPECT_STREQ(buf, "erste");
  EXPECT_EQ(L_Ex_Load_String(8, buf, sizeof buf), 0);
  EXPECT_STREQ(L_Ex_Get_String_Ptr(8), "");
  EXPECT_STREQ(L_Ex_Get_String_Ptr(4), "Hallo");
}

TEST_F(LpxTest, WithoutAStringTableNothingIsFound) {
  char buf[4];
  EXPECT_EQ(L_Load_String(0, buf, 4), 0);
  EXPECT_STREQ(L_Get_String_Ptr(0), "");
  EXPECT_STREQ(L_Ex_Get_String_Ptr(0), "");
}

TEST(KillSpaces, TrimsBothEndsInPlace) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"  a b  ", "a b"}, {"abc", "abc"}, {"    ", ""}, {"", ""}, {" x", "x"}, {"x ", "x"}};
  for (const auto& c : cases) {
    char buf[16];
    // The function trims in place, so each case needs a writable copy of its literal.
    std::strcpy(buf, c.in);
    L_Kill_Spaces(buf);
    EXPECT_STREQ(buf, c.out) << '"' << c.in << '"';
  }
  // A null pointer has to be accepted without a crash.
  L_Kill_Spaces(nullptr);
}

// Titles and entries share one array in the order of the description, so the contents of a submenu
// stand between its entry and the next sibling: "Zuletzt" is 2, its contents are 3 to 5, and
// "Ende" is 6.
class Menus : public LpxTest {
 protected:
  void SetUp() override {
    LpxTest::SetUp();
    // 0 Datei: 1 Neu, 2 Zuletzt { 3 a, 4 Mehr { 5 b } }, 6 Ende; 7 Hilfe: 8 Info
    ASSERT_EQ(LoadMem(Compile(R"(menu id=3 {
  title "Datei" {
    entry " - - "
    entry "Zuletzt" {
      entry "a"
      entry "Mehr" {
        entry "b"
      }
    }
    entry "Ende"
  }
  title "  Hilfe " {
    entry "Info"
  }
}
)")), 1);
    // The tree belongs to the loaded record; the fixture just keeps a pointer to it.
    menu_ = record_.menus[0];
  }
  LpxMenuTree* menu_ = nullptr;
};

TEST_F(Menus, LoadCleansEntriesAndMarksSeparators) {
  EXPECT_STREQ(menu_->entries[1]->text, "- -");  // a space inside: no separator
  EXPECT_EQ(menu_->entries[1]->flags & LPX_MENU_SEPARATOR, 0);
  EXPECT_STREQ(menu_->entries[7]->text, "Hilfe");
  LpxMenuEntry e{};
  char text[] = " --- ";
  e.text = text;
  Li_Test_Menu_Entry(&e);
  EXPECT_EQ(e.flags, LPX_MENU_SEPARATOR);
  // The assignment wipes the separator mark while the text still consists of dashes, so the title
  // flag alone has to prevent a new mark.
  e.flags = LPX_MENU_TITLE;
  Li_Test_Menu_Entry(&e);
  EXPECT_EQ(e.flags, LPX_MENU_TITLE);  // titles are never separators
}

TEST_F(Menus, ParentsAndPositions) {
  // The position counts siblings, not array places: entry 6 follows 1 and 2 under title 0 and so
  // has position 2, with 3 to 5 skipped. A title is reported as its own parent.
  const struct {
    int16_t index, parent, pos;
  } cases[] = {
      {1, 0, 0}, {2, 0, 1}, {3, 2, 0}, {4, 2, 1}, {5, 4, 0}, {6, 0, 2}, {8, 7, 0}, {7, 7, 0}, {0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(Li_find_menu_parent(menu_, c.index), c.parent);
    // The preset value is no valid parent, so the comparison below fails if the function does not
    // write its result.
    int16_t parent = -9;
    EXPECT_EQ(Li_find_menu_pos(menu_, c.index, &parent), c.pos);
    EXPECT_EQ(parent, c.parent);
  }
  EXPECT_EQ(Li_find_menu_parent(menu_, -3), 0);
  EXPECT_EQ(L_Get_Menue_From_UserID(3), menu_);
  EXPECT_EQ(L_Get_Menue_From_UserID(4), nullptr);
  EXPECT_EQ(L_Lpx_Menue_Ptr(0), menu_);
}

TEST_F(Menus, SetTextInPlaceOrByANewEntry) {
  LpxMenuEntry* before = menu_->entries[6];
  EXPECT_EQ(Li_set_menu_text(menu_, 6, "Fort"), before);  // same length: in place
  EXPECT_STREQ(before->text, "Fort");
  // "Beenden" is longer than the old text, so the menu slot receives another entry. Callers have
  // to go on with the returned pointer instead of the one they held.
  LpxMenuEntry* fresh = Li_set_menu_text(menu_, 6, "Beenden");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(menu_->entries[6], fresh);
  EXPECT_STREQ(fresh->text, "Beenden");
  // The text lies directly behind the entry structure, and its stored length of 8 includes the
  // NUL.
  EXPECT_EQ(fresh->text, reinterpret_cast<char*>(fresh + 1));
  EXPECT_EQ(fresh->flags, 0);
  EXPECT_EQ(fresh->textLength, 8);
  EXPECT_EQ(Li_set_menu_text(menu_, 99, "x"), nullptr);
  EXPECT_EQ(L_Check_Memory(), 0);
}

// The selected tables are shared state that lasts from call to call, so the test resets them at
// its start and its end. The order of the steps matters, because each conversion uses whatever was
// selected before it.
TEST(CharacterSets, ConversionFollowsTheSelectedTables) {
  Li_reset_convert_tabelle();
  char buf[32];
  Li_set_lpxquelle(LPX_CHARSET_WINDOWS);
  Li_convert_lpx_string(buf, "\xF6\xDF&x");
  EXPECT_STREQ(buf, "\x94\xE1~x");
  Li_set_lpxquelle(5);  // unknown numbers keep the table
  Li_convert_lpx_string(buf, "\xE4");
  EXPECT_STREQ(buf, "\x84");
  L_Convert_Window_String(buf, "\xF6\xDF&x");
  EXPECT_STREQ(buf, "\x94\xE1&x");  // the marker stays
  // L_Convert_Window_String reset both tables: converting again changes nothing.
  Li_convert_lpx_string(buf, "\xF6&");
  EXPECT_STREQ(buf, "\xF6&");
  Li_set_lpxquelle(LPX_CHARSET_ATARI);
  Li_set_lpxziel(LPX_CHARSET_MAC);
  std::strcpy(buf, "\x84\x9E[");
  Li_convert_lpx_string(buf, buf);  // in place
  EXPECT_STREQ(buf, "\x8A\xA7[");
  Li_set_lpxziel(0);
  // A target of 0 does not switch conversion off: 0x99 still becomes 0x85.
  Li_convert_lpx_string(buf, "\x99");
  EXPECT_STREQ(buf, "\x85");
  Li_reset_convert_tabelle();
}

}  // namespace
}  // namespace lpxtest
