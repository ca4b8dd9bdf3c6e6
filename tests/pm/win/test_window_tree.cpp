// The window tree: z-order, relations, ids, mapping, window from point, words and text.
#include <cstring>

#include "win_fixture.h"

using namespace pm;
using namespace pmtest;

namespace {

// Adds nothing to WinTest; it only gives these tests their own suite name.
class WindowTree : public WinTest {};

TEST_F(WindowTree, NewWindowsGoOnTopUnlessAskedOtherwise) {
  HWND a = Make(HWND_DESKTOP, 0, 0, 10, 10);
  HWND b = Make(HWND_DESKTOP, 0, 0, 10, 10);
  // Make inserts at the top, so c and d are created directly to choose another place: c at the
  // bottom, d right behind b.
  HWND c = WinCreateWindow(HWND_DESKTOP, "Logger", "", 0, 0, 0, 1, 1, 0, HWND_BOTTOM, 0, nullptr,
                           nullptr);
  HWND d = WinCreateWindow(HWND_DESKTOP, "Logger", "", 0, 0, 0, 1, 1, 0, b, 0, nullptr, nullptr);
  // From the top the order is now b, d, a, c. The checks walk it downwards, then once upwards from
  // a.
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), b);
  EXPECT_EQ(WinQueryWindow(b, QW_NEXT), d);
  EXPECT_EQ(WinQueryWindow(d, QW_NEXT), a);
  EXPECT_EQ(WinQueryWindow(a, QW_NEXT), c);
  EXPECT_EQ(WinQueryWindow(c, QW_NEXT), 0u);
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_BOTTOM), c);
  EXPECT_EQ(WinQueryWindow(a, QW_PREV), d);
  EXPECT_EQ(WinQueryWindow(a, QW_PARENT), HWND_DESKTOP);
}

TEST_F(WindowTree, ZOrderChangesWithSwpZorder) {
  HWND parent = Make(HWND_DESKTOP, 0, 0, 100, 100);
  HWND kids[3];
  for (int i = 0; i < 3; ++i) kids[i] = Make(parent, 0, 0, 10, 10, WS_VISIBLE, i + 1);
  // The dialog builder's pattern: from the last object down to the first, each to the top, so
  // object 1 ends topmost.
  for (int i = 2; i >= 0; --i) WinSetWindowPos(kids[i], HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
  EXPECT_EQ(WinQueryWindow(parent, QW_TOP), kids[0]);
  EXPECT_EQ(WinQueryWindow(kids[0], QW_NEXT), kids[1]);
  EXPECT_EQ(WinQueryWindow(kids[1], QW_NEXT), kids[2]);
  // With SWP_ZORDER alone, the zeros for position and size are ignored.
  WinSetWindowPos(kids[0], HWND_BOTTOM, 0, 0, 0, 0, SWP_ZORDER);
  EXPECT_EQ(WinQueryWindow(parent, QW_BOTTOM), kids[0]);
  // A window handle as the second argument means "directly behind this one", so the order becomes
  // 1, 0, 2.
  WinSetWindowPos(kids[0], kids[1], 0, 0, 0, 0, SWP_ZORDER);
  EXPECT_EQ(WinQueryWindow(kids[1], QW_NEXT), kids[0]);
}

TEST_F(WindowTree, OwnerIdsAndChildLookups) {
  HWND dlg = Make(HWND_DESKTOP, 0, 0, 100, 100);
  // dlg is both parent and owner of ctl. The two relations are independent: clearing the owner
  // below leaves the parent alone.
  HWND ctl = Make(dlg, 0, 0, 10, 10, WS_VISIBLE, 7, dlg);
  HWND inner = Make(ctl, 0, 0, 5, 5, WS_VISIBLE, 8);
  EXPECT_EQ(WinQueryWindow(ctl, QW_OWNER), dlg);
  EXPECT_EQ(WinWindowFromID(dlg, 7), ctl);
  EXPECT_EQ(WinWindowFromID(dlg, 8), 0u);  // only direct children
  EXPECT_EQ(WinQueryWindowUShort(ctl, QWS_ID), 7);
  // Changing the id word must also change what the lookup by id finds.
  WinSetWindowUShort(ctl, QWS_ID, FID_CLIENT);
  EXPECT_EQ(WinWindowFromID(dlg, FID_CLIENT), ctl);
  EXPECT_TRUE(WinIsChild(inner, dlg));
  // A window counts as its own child here.
  EXPECT_TRUE(WinIsChild(dlg, dlg));
  EXPECT_FALSE(WinIsChild(dlg, inner));
  EXPECT_FALSE(WinSetOwner(dlg, ctl));  // dlg owns ctl: no cycles
  EXPECT_FALSE(WinSetOwner(dlg, dlg));
  WinSetOwner(ctl, 0);
  EXPECT_EQ(WinQueryWindow(ctl, QW_OWNER), 0u);
}

TEST_F(WindowTree, SetParentMovesTheWindowAndRefusesCycles) {
  HWND a = Make(HWND_DESKTOP, 10, 10, 100, 100);
  HWND b = Make(HWND_DESKTOP, 200, 10, 100, 100);
  HWND c = Make(a, 5, 5, 10, 10);
  EXPECT_TRUE(WinSetParent(c, b, TRUE));
  EXPECT_EQ(WinQueryWindow(c, QW_PARENT), b);
  // c was the only child of a, so a has none left.
  EXPECT_EQ(WinQueryWindow(a, QW_TOP), 0u);
  // b is now the parent of c, so putting b under c would close a loop.
  EXPECT_FALSE(WinSetParent(b, c, TRUE));
  // Its screen position changed, so it heard about it.
  EXPECT_EQ(Names(c).back(), "MOVE");
}

TEST_F(WindowTree, MapWindowPointsBetweenWindowsAndScreen) {
  HWND frame = Make(HWND_DESKTOP, 100, 50, 200, 200);
  HWND client = Make(frame, 10, 20, 100, 100);
  POINTL p[2] = {{0, 0}, {5, 6}};
  ASSERT_TRUE(WinMapWindowPoints(client, HWND_DESKTOP, p, 2));
  // The origins add up along the parents: 100 + 10 = 110 and 50 + 20 = 70. The second point keeps
  // its distance of (5, 6).
  EXPECT_EQ(p[0].x, 110);
  EXPECT_EQ(p[0].y, 70);
  EXPECT_EQ(p[1].x, 115);
  EXPECT_EQ(p[1].y, 76);
  // The count is 1, so only p[0] is mapped: (110, 70) less the frame's origin (100, 50) gives (10,
  // 20).
  ASSERT_TRUE(WinMapWindowPoints(HWND_DESKTOP, frame, p, 1));
  EXPECT_EQ(p[0].x, 10);
  EXPECT_EQ(p[0].y, 20);
  // 12345 is no window, so the call must report failure.
  EXPECT_FALSE(WinMapWindowPoints(client, 12345, p, 1));
}

MRESULT TransparentProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // This answer makes the search go on with the windows behind.
  if (msg == WM_HITTEST) return MRFROMSHORT(HT_TRANSPARENT);
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Each Make puts its window on top of its siblings, so from the top the order is glass, hidden,
// high, low. At (20, 20) the search must pass glass and hidden to reach low.
TEST_F(WindowTree, WindowFromPointTakesTheTopmostVisibleWindow) {
  WinRegisterClass(hab(), "Glass", TransparentProc, 0, 0);
  HWND parent = Make(HWND_DESKTOP, 0, 0, 200, 200);
  HWND low = Make(parent, 10, 10, 100, 100);
  HWND high = Make(parent, 50, 50, 100, 100);
  HWND hidden = Make(parent, 0, 0, 200, 200, 0);
  HWND glass = Make(parent, 0, 0, 30, 30, WS_VISIBLE, 0, 0, "Glass");
  HWND grandchild = Make(high, 0, 0, 10, 10);
  (void)hidden;
  (void)glass;
  // With children FALSE the search stops at the direct children of parent, so the same point gives
  // high and not grandchild. (199, 199) is the last pixel inside parent; (200, 10) is just past
  // its edge.
  struct Case {
    LONG x, y;
    BOOL children;
    HWND expect;
  } cases[] = {
      {55, 55, TRUE, grandchild},  // inside the grandchild at (50..60)
      {55, 55, FALSE, high},
      {20, 20, TRUE, low},         // the transparent window lets it through
      {5, 5, TRUE, parent},        // only the glass and the hidden window are here
      {120, 120, TRUE, high},
      {199, 199, TRUE, parent},
      {200, 10, TRUE, 0},          // outside the parent
  };
  for (const Case& c : cases) {
    POINTL p{c.x, c.y};
    EXPECT_EQ(WinWindowFromPoint(parent, &p, c.children), c.expect) << c.x << "," << c.y;
  }
}

TEST_F(WindowTree, WindowWordsHoldPointersAndValues) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 10, 10);
  int target = 0;
  EXPECT_TRUE(WinSetWindowPtr(w, QWL_USER, &target));
  EXPECT_EQ(WinQueryWindowPtr(w, QWL_USER), &target);
  // The class reserves 8 bytes, so a ULONG at offset 4 takes bytes 4 to 7, the last that fit.
  EXPECT_TRUE(WinSetWindowULong(w, 4, 0xDEADBEEF));
  EXPECT_EQ(WinQueryWindowULong(w, 4), 0xDEADBEEFu);
  EXPECT_TRUE(WinSetWindowUShort(w, 6, 0x1234));
  // Bytes 6 and 7 are the upper half of that ULONG in little-endian order, so 0xDEAD becomes
  // 0x1234 and 0xBEEF stays.
  EXPECT_EQ(WinQueryWindowULong(w, 4), 0x1234BEEFu);
  EXPECT_EQ(WinQueryWindowPtr(w, QWL_USER), &target);  // the other slot is untouched
  // Beyond the class's 8 bytes.
  EXPECT_FALSE(WinSetWindowULong(w, 8, 1));
  EXPECT_EQ(WinQueryWindowULong(w, 8), 0u);
  // Negative indexes name the system's own slots, and -100 is none of them.
  EXPECT_FALSE(WinSetWindowULong(w, -100, 1));
}

TEST_F(WindowTree, StyleWordIsReadAndWritten) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 10, 10, WS_VISIBLE | WS_CLIPSIBLINGS | FCF_TITLEBAR);
  ULONG st = WinQueryWindowULong(w, QWL_STYLE);
  EXPECT_EQ(st & (WS_VISIBLE | WS_CLIPSIBLINGS | FCF_TITLEBAR),
            WS_VISIBLE | WS_CLIPSIBLINGS | FCF_TITLEBAR);
  // Reads, clears the masked bits and adds the new border, so the rest of the style word is
  // written back unchanged.
  WinSetWindowULong(w, QWL_STYLE, (st & ~0x01F8u) | FCF_SIZEBORDER);
  EXPECT_EQ(WinQueryWindowULong(w, QWL_STYLE) & 0x01F8u, FCF_SIZEBORDER);
}

int g_subclassCalls = 0;
// Must be set before the first message reaches SubclassProc, which calls it without a check.
PFNWP g_oldProc = nullptr;
MRESULT SubclassProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_USER) ++g_subclassCalls;
  // Every message is passed on, so the subclassed window behaves and logs as before.
  return g_oldProc(hwnd, msg, mp1, mp2);
}

TEST_F(WindowTree, SubclassingReplacesTheProcedureOfOneWindow) {
  HWND a = Make(HWND_DESKTOP, 0, 0, 10, 10);
  HWND b = Make(HWND_DESKTOP, 0, 0, 10, 10);
  g_subclassCalls = 0;
  g_oldProc = WinSubclassWindow(a, SubclassProc);
  ASSERT_NE(g_oldProc, nullptr);
  WinSendMsg(a, WM_USER, 0, 0);
  WinSendMsg(b, WM_USER, 0, 0);
  EXPECT_EQ(g_subclassCalls, 1);
  // One entry comes from a through SubclassProc, the other from b directly.
  EXPECT_EQ(Only(WM_USER).size(), 2u);  // the old procedure still ran for a
  EXPECT_EQ(WinQueryWindowPtr(a, QWP_PFNWP), reinterpret_cast<void*>(SubclassProc));
  // Writing the old procedure back undoes the subclassing, so the next message leaves the count at
  // 1.
  WinSetWindowPtr(a, QWP_PFNWP, reinterpret_cast<void*>(g_oldProc));
  WinSendMsg(a, WM_USER, 0, 0);
  EXPECT_EQ(g_subclassCalls, 1);
}

TEST_F(WindowTree, WindowTextGoesThroughWindowParams) {
  HWND w = WinCreateWindow(HWND_DESKTOP, "Logger", "Anfang", 0, 0, 0, 1, 1, 0, HWND_TOP, 0,
                           nullptr, nullptr);
  char buf[16];
  EXPECT_EQ(WinQueryWindowText(w, sizeof buf, buf), 6);
  EXPECT_STREQ(buf, "Anfang");
  // The literal is split after \xE1 because a hex escape would otherwise take in the following e
  // as another digit.
  ASSERT_TRUE(WinSetWindowText(w, "Gr\x94\xE1" "e aus M\x81nchen"));
  // Each code page character is one byte: 5 for the first word, 1 + 3 + 1 for " aus " and 7 for
  // the last make 17.
  EXPECT_EQ(WinQueryWindowTextLength(w), 17);
  // A short buffer gets what fits and a NUL.
  EXPECT_EQ(WinQueryWindowText(w, 5, buf), 4);
  EXPECT_STREQ(buf, "Gr\x94\xE1");
  // Setting the text sends a message to the window procedure, so a procedure can see or change it.
  EXPECT_FALSE(Only(WM_SETWINDOWPARAMS).empty());
  EXPECT_EQ(WinQueryWindowText(12345, sizeof buf, buf), 0);
  // An unknown window also empties the buffer, so the old text is not mistaken for a result.
  EXPECT_STREQ(buf, "");
}

TEST_F(WindowTree, ClassesAreLookedUpByName) {
  EXPECT_EQ(WinCreateWindow(HWND_DESKTOP, "NoSuchClass", "", 0, 0, 0, 1, 1, 0, HWND_TOP, 0,
                            nullptr, nullptr),
            0u);
  EXPECT_EQ(Make(99999, 0, 0, 1, 1), 0u);  // no such parent
  CLASSINFO ci;
  ASSERT_TRUE(WinQueryClassInfo(hab(), "Logger", &ci));
  // The 8 bytes are those the WinTest constructor registers the class with.
  EXPECT_EQ(ci.cbWindowData, 8u);
  HWND w = Make(HWND_DESKTOP, 0, 0, 1, 1);
  // Just large enough: six letters and the NUL take 7 bytes.
  char name[8];
  EXPECT_EQ(WinQueryClassName(w, sizeof name, name), 6);
  EXPECT_STREQ(name, "Logger");
  EXPECT_FALSE(WinRegisterClass(hab(), "", WinDefWindowProc, 0, 0));
}

}  // namespace

namespace {

// Without WinInitialize nothing works, and nothing crashes.
TEST(NoSession, CallsFailCleanly) {
  // A plain TEST, because the WinTest fixture would open a session. The handles 1 used below are
  // made up.
  QMSG m;
  RECTL r;
  POINTL p;
  EXPECT_EQ(WinCreateMsgQueue(1, 0), 0u);
  EXPECT_FALSE(WinRegisterClass(1, "X", WinDefWindowProc, 0, 0));
  EXPECT_EQ(WinCreateWindow(HWND_DESKTOP, "X", "", 0, 0, 0, 1, 1, 0, HWND_TOP, 0, nullptr, nullptr),
            0u);
  EXPECT_FALSE(WinGetMsg(1, &m, 0, 0, 0));
  EXPECT_FALSE(WinPeekMsg(1, &m, 0, 0, 0, PM_REMOVE));
  EXPECT_FALSE(WinPostMsg(HWND_DESKTOP, WM_USER, 0, 0));
  EXPECT_EQ(WinSendMsg(HWND_DESKTOP, WM_USER, 0, 0), 0u);
  EXPECT_FALSE(WinQueryWindowRect(HWND_DESKTOP, &r));
  EXPECT_FALSE(WinInvalidateRect(HWND_DESKTOP, nullptr, TRUE));
  EXPECT_EQ(WinGetPS(HWND_DESKTOP), 0u);
  EXPECT_EQ(WinStartTimer(1, 0, 0, 10), 0u);
  EXPECT_FALSE(WinSetFocus(HWND_DESKTOP, 0));
  EXPECT_FALSE(WinQueryPointerPos(HWND_DESKTOP, &p));
  EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE), 0u);
  EXPECT_EQ(WinGetKeyState(HWND_DESKTOP, VK_SHIFT), 0);
  // Without a session the screen width has a fixed default instead of a failure value.
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 1024);
}

}  // namespace
