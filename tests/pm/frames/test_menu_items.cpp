// The MM_ messages on menu windows: inserting, finding, changing and removing items.
#include "frame_fixture.h"

using namespace pm;
using namespace frametest;

namespace {

// Exercises the item messages on a menu bar that lives under HWND_OBJECT and so needs no frame or
// screen. SetUp makes the bar, NewPopup makes submenus for it, and the small helpers pack the
// message parameters and unpack the 16-bit results. Tests insert items with distinct ids, change
// them by id and read them back by id or position. A recurring rule is that an id is searched for
// in submenus only when the second half of the first parameter is TRUE.
class MenuItems : public FrameTest {
 protected:
  void SetUp() override {
    bar = WinCreateWindow(HWND_OBJECT, WC_MENU, nullptr, MS_ACTIONBAR, 0, 0, 0, 0, 0, HWND_TOP, 7,
                          nullptr, nullptr);
    ASSERT_NE(bar, 0u);
  }
  // The bar is the owner from the start. Without MS_ACTIONBAR the window is a popup, not a bar.
  HWND NewPopup() {
    return WinCreateWindow(HWND_OBJECT, WC_MENU, nullptr, 0, 0, 0, 0, 0, bar, HWND_BOTTOM, 0,
                           nullptr, nullptr);
  }
  // Returns the position the item got, or MIT_ERROR. The text travels apart from the MENUITEM, in
  // the second message parameter.
  int Insert(HWND menu, USHORT id, const char* text, USHORT style = MIS_TEXT, USHORT attr = 0,
             HWND sub = 0, SHORT pos = MIT_END) {
    MENUITEM mi;
    mi.iPosition = pos;
    mi.afStyle = style;
    mi.afAttribute = attr;
    mi.id = id;
    mi.hwndSubMenu = sub;
    return SHORT1FROMMR(WinSendMsg(menu, MM_INSERTITEM, MPFROMP(&mi), MPFROMP(text)));
  }
  static int Count(HWND menu) { return SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, 0, 0)); }
  static int IdAt(HWND menu, int pos) {
    return SHORT1FROMMR(
        WinSendMsg(menu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(static_cast<SHORT>(pos)), 0));
  }
  // Returns the attribute bits selected by the mask. An id that is not found gives 0 as well, so 0
  // alone does not prove that the item exists.
  static USHORT Attr(HWND menu, USHORT id, USHORT mask, bool deep = true) {
    return static_cast<USHORT>(
        SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(static_cast<SHORT>(id), deep),
                                MPFROMSHORT(static_cast<SHORT>(mask)))));
  }
  HWND bar = 0;
};

}  // namespace

TEST_F(MenuItems, InsertAtPositionsAndReadBackByPosition) {
  EXPECT_EQ(Insert(bar, 1, "a"), 0);
  EXPECT_EQ(Insert(bar, 3, "c"), 1);
  // Inserting at position 1 pushes id 3 from there to position 2, which puts the ids in order.
  EXPECT_EQ(Insert(bar, 2, "b", MIS_TEXT, 0, 0, 1), 1);
  EXPECT_EQ(Insert(bar, 4, "d", MIS_TEXT, 0, 0, 99), 3);  // beyond the end: appended
  EXPECT_EQ(Count(bar), 4);
  EXPECT_EQ((std::vector<int>{IdAt(bar, 0), IdAt(bar, 1), IdAt(bar, 2), IdAt(bar, 3)}),
            (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(IdAt(bar, 4), MIT_ERROR);
  EXPECT_EQ(IdAt(bar, -1), MIT_ERROR);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_INSERTITEM, 0, 0)), MIT_ERROR);
}

TEST_F(MenuItems, AttributesAreFoundInSubmenusOnlyWhenAsked) {
  HWND pop = NewPopup();
  Insert(pop, 11, "x");
  Insert(bar, 10, "Sub", MIS_TEXT | MIS_SUBMENU, 0, pop);
  // The second parameter is a mask and the new values. Item 11 is in the submenu, so a search of
  // the bar alone must fail.
  EXPECT_FALSE(WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(11, FALSE),
                          MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED)));
  // MIA_CHECKED is in the mask but not in the values, so it is cleared while MIA_DISABLED is set.
  EXPECT_TRUE(WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(11, TRUE),
                         MPFROM2SHORT(MIA_DISABLED | MIA_CHECKED, MIA_DISABLED)));
  EXPECT_EQ(Attr(bar, 11, MIA_DISABLED | MIA_CHECKED), MIA_DISABLED);
  EXPECT_EQ(Attr(bar, 11, MIA_DISABLED, false), 0);
  WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(11, TRUE), MPFROM2SHORT(MIA_CHECKED, MIA_CHECKED));
  EXPECT_EQ(Attr(bar, 11, 0xFFFF), MIA_DISABLED | MIA_CHECKED);  // other bits keep their values
  // The position counts within the submenu that holds the item, not within the bar.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMPOSITIONFROMID, MPFROM2SHORT(11, TRUE), 0)), 0);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMPOSITIONFROMID, MPFROM2SHORT(11, FALSE), 0)),
            MIT_NONE);
}

TEST_F(MenuItems, ItemIsValidOnlyWhenItAndItsParentsAreEnabled) {
  HWND pop = NewPopup();
  Insert(pop, 11, "x");
  Insert(bar, 10, "Sub", MIS_TEXT | MIS_SUBMENU, MIA_DISABLED, pop);
  // Item 11 itself is enabled; the disabled item 10 above it is what makes it invalid.
  EXPECT_FALSE(WinSendMsg(bar, MM_ISITEMVALID, MPFROM2SHORT(11, TRUE), 0));
  WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(10, FALSE), MPFROM2SHORT(MIA_DISABLED, 0));
  EXPECT_TRUE(WinSendMsg(bar, MM_ISITEMVALID, MPFROM2SHORT(11, TRUE), 0));
  EXPECT_FALSE(WinSendMsg(bar, MM_ISITEMVALID, MPFROM2SHORT(99, TRUE), 0));
}

TEST_F(MenuItems, TextIsKeptAsSetAndCutToTheBuffer) {
  Insert(bar, 5, "~Datei\tF2");
  // The mnemonic mark and the tab count as text: six characters up to the tab, the tab, then two
  // for F2.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMTEXTLENGTH, MPFROMSHORT(5), 0)), 9);
  char buf[5];
  // The terminating zero takes one of the five bytes, and the result counts only the four
  // characters copied.
  EXPECT_EQ(
      SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMTEXT, MPFROM2SHORT(5, sizeof buf), MPFROMP(buf))),
      4);
  EXPECT_STREQ(buf, "~Dat");
  EXPECT_TRUE(WinSendMsg(bar, MM_SETITEMTEXT, MPFROMSHORT(5), MPFROMP("Neu")));
  char all[32];
  WinSendMsg(bar, MM_QUERYITEMTEXT, MPFROM2SHORT(5, sizeof all), MPFROMP(all));
  EXPECT_STREQ(all, "Neu");
  EXPECT_FALSE(WinSendMsg(bar, MM_SETITEMTEXT, MPFROMSHORT(6), MPFROMP("x")));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMTEXTLENGTH, MPFROMSHORT(6), 0)), 0);
}

TEST_F(MenuItems, DeletingAnItemDestroysItsSubmenuRemovingKeepsIt) {
  // Three items with two submenus let each removal be told apart by the number of items left,
  // which both messages return.
  HWND a = NewPopup(), b = NewPopup();
  Insert(bar, 1, "A", MIS_TEXT | MIS_SUBMENU, 0, a);
  Insert(bar, 2, "B", MIS_TEXT | MIS_SUBMENU, 0, b);
  Insert(bar, 3, "C");
  EXPECT_EQ(WinQueryWindow(a, QW_OWNER), bar);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_DELETEITEM, MPFROM2SHORT(1, FALSE), 0)), 2);
  EXPECT_FALSE(WinIsWindow(0, a));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_REMOVEITEM, MPFROM2SHORT(2, FALSE), 0)), 1);
  // After MM_REMOVEITEM the submenu belongs to the caller, who has to destroy it. It even outlives
  // the bar below.
  EXPECT_TRUE(WinIsWindow(0, b));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_DELETEITEM, MPFROM2SHORT(9, TRUE), 0)), MIT_ERROR);
  // Destroying the menu takes the submenus it still owns with it.
  HWND c = NewPopup();
  Insert(bar, 4, "D", MIS_TEXT | MIS_SUBMENU, 0, c);
  WinDestroyWindow(bar);
  EXPECT_FALSE(WinIsWindow(0, c));
  EXPECT_TRUE(WinIsWindow(0, b));
  WinDestroyWindow(b);
}

TEST_F(MenuItems, SetItemReplacesTheSubmenu) {
  HWND a = NewPopup(), b = NewPopup();
  Insert(bar, 1, "A", MIS_TEXT | MIS_SUBMENU, 0, a);
  MENUITEM mi;
  // Reading the item first fills in the id and the other fields, so MM_SETITEM changes just the
  // two set here.
  ASSERT_TRUE(WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(1, FALSE), MPFROMP(&mi)));
  EXPECT_EQ(mi.hwndSubMenu, a);
  EXPECT_EQ(mi.iPosition, 0);
  mi.hwndSubMenu = b;
  mi.afAttribute = MIA_CHECKED;
  // The item is found by the id inside the structure; the 0 in the first parameter names no item
  // of this menu.
  EXPECT_TRUE(WinSendMsg(bar, MM_SETITEM, MPFROM2SHORT(0, FALSE), MPFROMP(&mi)));
  // The menu destroys the submenu that was replaced, so its handle must not be used again.
  EXPECT_FALSE(WinIsWindow(0, a));
  EXPECT_EQ(WinQueryWindow(b, QW_OWNER), bar);
  EXPECT_EQ(Attr(bar, 1, MIA_CHECKED), MIA_CHECKED);
  EXPECT_TRUE(WinSendMsg(bar, MM_SETITEMHANDLE, MPFROMSHORT(1), 77));
  WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(1, FALSE), MPFROMP(&mi));
  EXPECT_EQ(mi.hItem, 77u);
}

TEST_F(MenuItems, ItemRectanglesFollowTheTextWidths) {
  // A bar in a visible layout is needed here, as the one from SetUp was made with no size.
  HWND frame = MakeFrame(FCF_TITLEBAR | FCF_BORDER, 0, 0, 400, 200);
  HWND menu = WinCreateMenu(frame, nullptr);
  Insert(menu, 1, "~Datei");
  Insert(menu, 2, "Bearbeiten");
  RECTL a, b;
  ASSERT_TRUE(WinSendMsg(menu, MM_QUERYITEMRECT, MPFROM2SHORT(1, FALSE), MPFROMP(&a)));
  ASSERT_TRUE(WinSendMsg(menu, MM_QUERYITEMRECT, MPFROM2SHORT(2, FALSE), MPFROMP(&b)));
  // Items stand side by side without a gap.
  EXPECT_EQ(a.xRight, b.xLeft);
  EXPECT_GT(b.xRight - b.xLeft, a.xRight - a.xLeft);
  EXPECT_EQ(a.yTop - a.yBottom, 20);
  EXPECT_FALSE(WinSendMsg(menu, MM_QUERYITEMRECT, MPFROM2SHORT(3, FALSE), MPFROMP(&a)));
}

TEST_F(MenuItems, BadArgumentsAreRefusedNotFollowed) {
  Insert(bar, 1, "A");
  EXPECT_FALSE(WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(1, FALSE), 0));
  EXPECT_FALSE(WinSendMsg(bar, MM_SETITEM, MPFROM2SHORT(0, FALSE), 0));
  EXPECT_EQ(WinSendMsg(bar, MM_QUERYITEMTEXT, MPFROM2SHORT(1, 10), 0), 0u);
  // Known contents show that a buffer length of 0 leaves even the first byte untouched, with no
  // terminating zero written.
  char buf[4] = "xyz";
  EXPECT_EQ(WinSendMsg(bar, MM_QUERYITEMTEXT, MPFROM2SHORT(1, 0), MPFROMP(buf)), 0u);
  EXPECT_STREQ(buf, "xyz");
  EXPECT_FALSE(WinSendMsg(bar, MM_QUERYITEMRECT, MPFROM2SHORT(1, FALSE), 0));
  EXPECT_EQ(Insert(bar, 2, nullptr), 1);  // no text: an empty item
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMTEXTLENGTH, MPFROMSHORT(2), 0)), 0);
  // Menus listed as their own or each other's submenus are not searched round, so lookups end.
  Insert(bar, 3, "Self", MIS_TEXT | MIS_SUBMENU, 0, bar);
  HWND a = NewPopup(), b = NewPopup();
  Insert(a, 4, "to b", MIS_TEXT | MIS_SUBMENU, 0, b);
  Insert(b, 5, "to a", MIS_TEXT | MIS_SUBMENU, 0, a);
  Insert(bar, 6, "A", MIS_TEXT | MIS_SUBMENU, 0, a);
  // An unknown id forces the search through the whole graph before it can give up.
  EXPECT_EQ(Attr(bar, 99, 0xFFFF), 0);
  // Id 5 is reached from the bar through a and then b. It counts as valid because the items on
  // that way are enabled.
  EXPECT_TRUE(WinSendMsg(bar, MM_ISITEMVALID, MPFROM2SHORT(5, TRUE), 0));
  // Only a null template is accepted by the calls here; this one must give no window.
  EXPECT_EQ(WinCreateMenu(HWND_OBJECT, "template"), 0u);
}

TEST_F(MenuItems, CreateMenuOutsideAFrameMakesAHiddenSubmenu) {
  HWND sub = WinCreateMenu(HWND_OBJECT, nullptr);
  ASSERT_NE(sub, 0u);
  EXPECT_FALSE(WinIsWindowVisible(sub));
  // Under a frame the same call makes the menu bar, so the parent decides which kind results.
  EXPECT_EQ(WinQueryWindowULong(sub, QWL_STYLE) & MS_ACTIONBAR, 0u);
  WinDestroyWindow(sub);
}
