// Painting on pixels: z-order and clipping of siblings and children, update regions, paint order,
// drawing outside WM_PAINT, locking, scrolling and what moving windows uncover.
#include "pm/gpi.h"
#include "win_fixture.h"

using namespace pm;
using namespace pmtest;
using namespace pm::testing;

namespace {

// The colour expected wherever no window shows.
constexpr ULONG kDesktop = 0x008080;
constexpr ULONG kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kYellow = 0xFFFF00;

// Handles of the PainterProc windows in the order they painted. The window procedure fills it and
// the tests clear it before the step they measure. Entry i belongs to entry i of PaintRects as
// long as PainterProc alone has painted, because BandsProc records its rectangle without a handle.
std::vector<HWND>& PaintOrder() {
  static std::vector<HWND> order;
  return order;
}
// The update rectangles that WinBeginPaint returned, in window coordinates.
std::vector<RECTL>& PaintRects() {
  static std::vector<RECTL> rects;
  return rects;
}

// Fills its update rectangle with the RGB colour in window word 0.
MRESULT PainterProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_PAINT) {
    RECTL r;
    // Takes over the update region: r receives its bounding box, the space is clipped to the
    // region itself, and the window counts as valid afterwards.
    HPS hps = WinBeginPaint(hwnd, 0, &r);
    PaintOrder().push_back(hwnd);
    PaintRects().push_back(r);
    // Makes the space read colours as RGB values. Without it WinFillRect would take the window
    // word for an index into the default colour table.
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    WinFillRect(hps, &r, static_cast<LONG>(WinQueryWindowULong(hwnd, 0)));
    WinEndPaint(hps);
    return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class Painting : public WinTest {
 protected:
  Painting() {
    // Both lists are static and outlive a test, so entries of an earlier test have to go before
    // this one starts.
    PaintOrder().clear();
    PaintRects().clear();
    // The 4 extra bytes are the window word that holds the colour. Both classes share the
    // procedure and differ in CS_SIZEREDRAW alone.
    WinRegisterClass(hab(), "Painter", PainterProc, 0, 4);
    WinRegisterClass(hab(), "SizeRedraw", PainterProc, CS_SIZEREDRAW, 4);
  }
  // Creates a window on top of its siblings that paints itself in rgb. The caller does not need to
  // destroy it at the end of a test, and the window paints when messages are pumped, not in here.
  HWND Paint(HWND parent, LONG x, LONG y, LONG cx, LONG cy, ULONG rgb,
             ULONG style = WS_VISIBLE, const char* cls = "Painter") {
    // Created hidden and shown after the colour is stored, so that no paint can run while the
    // window word is still unset.
    HWND w = WinCreateWindow(parent, cls, "", style & ~WS_VISIBLE, x, y, cx, cy, 0, HWND_TOP, 0,
                             nullptr, nullptr);
    WinSetWindowULong(w, 0, rgb);
    if (style & WS_VISIBLE) WinShowWindow(w, TRUE);
    return w;
  }
};

TEST_F(Painting, TheDesktopIsPaintedFirst) {
  Pump();
  EXPECT_EQ(ScreenPixel(0, 0), kDesktop);
  EXPECT_EQ(ScreenPixel(399, 299), kDesktop);
}

TEST_F(Painting, UpperSiblingsCoverLowerOnesAndRaisingSwapsThem) {
  HWND low = Paint(HWND_DESKTOP, 10, 10, 100, 100, kRed);
  HWND high = Paint(HWND_DESKTOP, 50, 50, 100, 100, kBlue);
  Pump();
  EXPECT_EQ(ScreenPixel(20, 20), kRed);
  EXPECT_EQ(ScreenPixel(70, 70), kBlue);  // overlap
  EXPECT_EQ(ScreenPixel(140, 140), kBlue);
  EXPECT_EQ(ScreenPixel(160, 160), kDesktop);
  // Raises low without moving or sizing it; with SWP_ZORDER alone the zeros for place and size are
  // ignored.
  WinSetWindowPos(low, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
  Pump();
  EXPECT_EQ(ScreenPixel(70, 70), kRed);
  EXPECT_EQ(ScreenPixel(140, 140), kBlue);
  // Only the part of the raised window that had been covered was painted again.
  ASSERT_FALSE(PaintRects().empty());
  RECTL r = PaintRects().back();
  EXPECT_EQ(PaintOrder().back(), low);
  // low spans 10 to 110 and high 50 to 150 on the screen, so they overlap from 50 to 110. Less the
  // corner of low at 10, that is 40 to 100 in its own coordinates.
  EXPECT_EQ(r.xLeft, 40);
  EXPECT_EQ(r.yBottom, 40);
  EXPECT_EQ(r.xRight, 100);
  EXPECT_EQ(r.yTop, 100);
  // low ends at 110, so nothing but the desktop lies beneath high at 140, 140.
  WinShowWindow(high, FALSE);
  Pump();
  EXPECT_EQ(ScreenPixel(140, 140), kDesktop);
}

TEST_F(Painting, ChildrenShowInsideTheirParentOnly) {
  HWND parent = Paint(HWND_DESKTOP, 0, 0, 100, 100, kGreen, WS_VISIBLE | WS_CLIPCHILDREN);
  // In the parent's coordinates it spans 80 to 130, while the parent ends at 100. The pixel at 110
  // would be yellow if the child were not clipped.
  Paint(parent, 80, 80, 50, 50, kYellow);  // sticks out of the parent
  Pump();
  EXPECT_EQ(ScreenPixel(10, 10), kGreen);
  EXPECT_EQ(ScreenPixel(90, 90), kYellow);
  EXPECT_EQ(ScreenPixel(110, 110), kDesktop);  // clipped by the parent
}

TEST_F(Painting, ParentsPaintBeforeTheirChildren) {
  // Without WS_CLIPCHILDREN the parent paints over the child's area, and the child paints again
  // after it.
  HWND parent = Paint(HWND_DESKTOP, 0, 0, 100, 100, kGreen);
  HWND child = Paint(parent, 10, 10, 20, 20, kYellow);
  Pump();
  // Drops the entries of the first paint, so that the list holds just what the invalidation
  // causes.
  PaintOrder().clear();
  WinInvalidateRect(parent, nullptr, FALSE);
  Pump();
  EXPECT_EQ(PaintOrder(), (std::vector<HWND>{parent, child}));
  EXPECT_EQ(ScreenPixel(15, 15), kYellow);
  // With WS_CLIPCHILDREN and without fIncludeChildren the child is left alone.
  WinSetWindowULong(parent, QWL_STYLE, WinQueryWindowULong(parent, QWL_STYLE) | WS_CLIPCHILDREN);
  PaintOrder().clear();
  WinInvalidateRect(parent, nullptr, FALSE);
  Pump();
  EXPECT_EQ(PaintOrder(), (std::vector<HWND>{parent}));
  PaintOrder().clear();
  WinInvalidateRect(parent, nullptr, TRUE);
  Pump();
  EXPECT_EQ(PaintOrder(), (std::vector<HWND>{parent, child}));
}

TEST_F(Painting, TheUpdateRectangleIsTheBoundingBoxAndOnlyItIsPainted) {
  HWND w = Paint(HWND_DESKTOP, 0, 0, 200, 200, kRed);
  Pump();
  // A new colour makes it visible afterwards which pixels were painted again. Setting the word
  // does not invalidate anything by itself.
  WinSetWindowULong(w, 0, kBlue);
  RECTL a{10, 10, 20, 20}, b{50, 30, 60, 40};
  WinInvalidateRect(w, &a, FALSE);
  WinInvalidateRect(w, &b, FALSE);
  RECTL u;
  ASSERT_TRUE(WinQueryUpdateRect(w, &u));
  // The box around both squares: left and bottom come from a, right and top from b.
  EXPECT_EQ(u.xLeft, 10);
  EXPECT_EQ(u.yBottom, 10);
  EXPECT_EQ(u.xRight, 60);
  EXPECT_EQ(u.yTop, 40);
  PaintRects().clear();
  Pump();
  // Two invalidations before a pump are merged into one WM_PAINT.
  ASSERT_EQ(PaintRects().size(), 1u);
  EXPECT_EQ(PaintRects()[0].xRight, 60);
  // The space is clipped to the region: the box is filled, but only the two squares change.
  EXPECT_EQ(ScreenPixel(15, 15), kBlue);
  EXPECT_EQ(ScreenPixel(55, 35), kBlue);
  // Inside the box of 10 to 60 by 10 to 40 but in neither square, so the fill does not reach it.
  EXPECT_EQ(ScreenPixel(35, 25), kRed);
  // Painting has emptied the update region, and a window without one reports FALSE.
  EXPECT_FALSE(WinQueryUpdateRect(w, &u));
}

TEST_F(Painting, NothingIsErasedBeforePainting) {
  HWND w = Paint(HWND_DESKTOP, 0, 0, 50, 50, kRed);
  Pump();
  // The default procedure validates without drawing: the old pixels stay.
  WinSubclassWindow(w, WinDefWindowProc);
  WinInvalidateRect(w, nullptr, FALSE);
  // The one message is the WM_PAINT. Had the default procedure left the region invalid, the window
  // would be asked to paint again and again.
  EXPECT_EQ(Pump(), 1);
  EXPECT_EQ(ScreenPixel(10, 10), kRed);
  RECTL u;
  EXPECT_FALSE(WinQueryUpdateRect(w, &u));
}

TEST_F(Painting, UpdateWindowPaintsInvalidDescendantsAtOnce) {
  HWND top = Paint(HWND_DESKTOP, 0, 0, 200, 200, kRed, WS_VISIBLE | WS_CLIPCHILDREN);
  HWND mid = Paint(top, 10, 10, 100, 100, kGreen, WS_VISIBLE | WS_CLIPCHILDREN);
  HWND leaf = Paint(mid, 10, 10, 20, 20, kBlue);
  Pump();
  PaintOrder().clear();
  // The leaf is invalidated before its parent, so the order found below comes from the window tree
  // and not from the order of these calls.
  WinInvalidateRect(leaf, nullptr, FALSE);
  WinInvalidateRect(mid, nullptr, FALSE);
  WinUpdateWindow(top);  // top itself is valid
  EXPECT_EQ(PaintOrder(), (std::vector<HWND>{mid, leaf}));
  // WinUpdateWindow has painted both windows without the queue, and no WM_PAINT is left over for
  // the pump.
  EXPECT_EQ(Pump(), 0);
}

TEST_F(Painting, DrawingOutsidePaintIsClippedByStyle) {
  HWND clip = Paint(HWND_DESKTOP, 0, 0, 100, 100, kRed, WS_VISIBLE | WS_CLIPCHILDREN);
  Paint(clip, 10, 10, 20, 20, kBlue);
  HWND noclip = Paint(HWND_DESKTOP, 200, 0, 100, 100, kRed);
  Paint(noclip, 10, 10, 20, 20, kBlue);
  // Created after noclip, so it is above it in the z-order. They share the area from 250, 50 to
  // 300, 100.
  Paint(HWND_DESKTOP, 250, 50, 100, 100, kYellow);  // covers part of noclip
  Pump();
  for (HWND w : {clip, noclip}) {
    HPS hps = WinGetPS(w);
    ASSERT_NE(hps, 0u);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    // The whole window, so whatever stays unpainted was kept out by clipping.
    RECTL all{0, 0, 100, 100};
    WinFillRect(hps, &all, static_cast<LONG>(kGreen));
    EXPECT_TRUE(WinReleasePS(hps));
    // The first release ended the handle, so a second one has to fail.
    EXPECT_FALSE(WinReleasePS(hps));
  }
  EXPECT_EQ(ScreenPixel(15, 15), kBlue);      // the child was clipped out
  EXPECT_EQ(ScreenPixel(50, 50), kGreen);
  EXPECT_EQ(ScreenPixel(215, 15), kGreen);    // no WS_CLIPCHILDREN: drawn over the child
  EXPECT_EQ(ScreenPixel(260, 60), kYellow);   // a sibling above is never drawn over
}

TEST_F(Painting, LockedWindowsDrawNothingUntilUnlocked) {
  HWND w = Paint(HWND_DESKTOP, 0, 0, 100, 100, kRed);
  Pump();
  // From here both ways of drawing are tried: directly through a presentation space, and through
  // an invalidation.
  ASSERT_TRUE(WinLockWindowUpdate(HWND_DESKTOP, w));
  HPS hps = WinGetPS(w);
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  RECTL all{0, 0, 100, 100};
  WinFillRect(hps, &all, static_cast<LONG>(kGreen));
  WinReleasePS(hps);
  WinInvalidateRect(w, nullptr, FALSE);
  EXPECT_EQ(Pump(), 0);  // no WM_PAINT while locked
  EXPECT_EQ(ScreenPixel(50, 50), kRed);
  // The colour changes while w is locked. Blue after unlocking shows that the delayed WM_PAINT ran
  // then, with the current colour, and that the green fill was dropped and not kept for later.
  WinSetWindowULong(w, 0, kBlue);
  WinLockWindowUpdate(HWND_DESKTOP, 0);
  Pump();
  EXPECT_EQ(ScreenPixel(50, 50), kBlue);
  // The same through WinEnableWindowUpdate.
  WinEnableWindowUpdate(w, FALSE);
  // The invalidation made while updates are off must survive until they are on again, when yellow
  // appears without another call.
  WinSetWindowULong(w, 0, kYellow);
  WinInvalidateRect(w, nullptr, FALSE);
  Pump();
  EXPECT_EQ(ScreenPixel(50, 50), kBlue);
  WinEnableWindowUpdate(w, TRUE);
  Pump();
  EXPECT_EQ(ScreenPixel(50, 50), kYellow);
}

TEST_F(Painting, MovingAWindowUncoversWhatWasBeneath) {
  Paint(HWND_DESKTOP, 0, 0, 200, 200, kRed);
  HWND top = Paint(HWND_DESKTOP, 20, 20, 50, 50, kBlue);
  Pump();
  EXPECT_EQ(ScreenPixel(30, 30), kBlue);
  // From 20 to 70 the window goes to 100 to 150, so 30, 30 is uncovered and 110, 110 is newly
  // covered. Both places lie inside the red window.
  WinSetWindowPos(top, 0, 100, 100, 0, 0, SWP_MOVE);
  Pump();
  EXPECT_EQ(ScreenPixel(30, 30), kRed);
  EXPECT_EQ(ScreenPixel(110, 110), kBlue);
  // Destroying a window uncovers what is beneath just as moving it does.
  WinDestroyWindow(top);
  Pump();
  EXPECT_EQ(ScreenPixel(110, 110), kRed);
}

TEST_F(Painting, SizeRedrawClassesRepaintEverythingOthersOnlyTheNewPart) {
  HWND plain = Paint(HWND_DESKTOP, 0, 0, 50, 50, kRed);
  HWND redraw = Paint(HWND_DESKTOP, 100, 0, 50, 50, kRed, WS_VISIBLE, "SizeRedraw");
  Pump();
  PaintRects().clear();
  PaintOrder().clear();
  // Both windows grow from 50 to 60 pixels in width and keep their height, so the new part is the
  // strip from x = 50 to 60.
  WinSetWindowPos(plain, 0, 0, 0, 60, 50, SWP_SIZE);
  WinSetWindowPos(redraw, 0, 0, 0, 60, 50, SWP_SIZE);
  Pump();
  ASSERT_EQ(PaintOrder().size(), 2u);
  // Which of the two siblings paints first is not part of this test, so the rectangle is matched
  // to its window by handle.
  for (size_t i = 0; i < 2; ++i) {
    const RECTL& r = PaintRects()[i];
    if (PaintOrder()[i] == plain) {
      // The old 50 columns stay valid and are not painted again.
      EXPECT_EQ(r.xLeft, 50);
    } else {
      EXPECT_EQ(PaintOrder()[i], redraw);
      // CS_SIZEREDRAW makes the old columns invalid too.
      EXPECT_EQ(r.xLeft, 0);
    }
    EXPECT_EQ(r.xRight, 60);
  }
}

// Paints horizontal bands: rows y with (y / 10) even are red, the others blue.
MRESULT BandsProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_PAINT) {
    RECTL r;
    HPS hps = WinBeginPaint(hwnd, 0, &r);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    // The window word is a scroll position in pixels here, not a colour.
    LONG offset = static_cast<LONG>(WinQueryWindowULong(hwnd, 0));
    // Draws the ten bands whatever the update rectangle is; the clipping of the space keeps the
    // valid ones untouched.
    for (LONG y = 0; y < 100; y += 10) {
      RECTL band{0, y, 100, y + 10};
      // With offset 0 the band at y = 0 gives 0 % 2 and is red. With offset 10 it gives 10 / 10 %
      // 2 = 1 and is blue.
      WinFillRect(hps, &band, static_cast<LONG>(((y + offset) / 10) % 2 ? kBlue : kRed));
    }
    WinEndPaint(hps);
    PaintRects().push_back(r);
    return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

TEST_F(Painting, ScrollingMovesPixelsAndInvalidatesTheUncoveredBand) {
  WinRegisterClass(hab(), "Bands", BandsProc, 0, 4);
  HWND w = WinCreateWindow(HWND_DESKTOP, "Bands", "", WS_VISIBLE, 0, 0, 100, 100, 0, HWND_TOP, 0,
                           nullptr, nullptr);
  Pump();
  EXPECT_EQ(ScreenPixel(5, 5), kRed);
  EXPECT_EQ(ScreenPixel(5, 15), kBlue);
  PaintRects().clear();
  RECTL upd;
  // Coordinates grow upwards, so a positive dy moves the content up and uncovers a band at the
  // bottom. No paint runs in the call, which lets the moved pixels be checked before the pump.
  LONG cplx = WinScrollWindow(w, 0, 10, nullptr, nullptr, 0, &upd, SW_INVALIDATERGN);
  EXPECT_EQ(cplx, 2);
  // Everything moved up by 10 pixels before any painting.
  EXPECT_EQ(ScreenPixel(5, 15), kRed);
  EXPECT_EQ(ScreenPixel(5, 25), kBlue);
  // The uncovered band is 0 to 10 in y over the full width, as high as the scroll distance.
  EXPECT_EQ(upd.yBottom, 0);
  EXPECT_EQ(upd.yTop, 10);
  EXPECT_EQ(upd.xRight, 100);
  // Set before the pump, so the paint of the uncovered band continues the moved pattern: red was
  // moved to y = 10, and blue belongs below it.
  WinSetWindowULong(w, 0, 10);  // the content now starts one band later
  Pump();
  ASSERT_EQ(PaintRects().size(), 1u);
  // Just the uncovered band was painted; the other rows are the moved pixels.
  EXPECT_EQ(PaintRects()[0].yTop, 10);
  EXPECT_EQ(ScreenPixel(5, 5), kBlue);
}

TEST_F(Painting, ScrollingCanMoveChildrenAndKeepsPendingUpdates) {
  HWND w = Paint(HWND_DESKTOP, 0, 0, 100, 100, kRed, WS_VISIBLE | WS_CLIPCHILDREN);
  HWND child = Paint(w, 10, 50, 20, 20, kBlue);
  Pump();
  // Still unpainted when the scroll starts. It has to move with the content, or the paint would
  // later miss the pixels that needed it.
  RECTL pending{0, 80, 10, 90};
  WinInvalidateRect(w, &pending, FALSE);
  Log().clear();
  WinScrollWindow(w, 0, -20, nullptr, nullptr, 0, nullptr, SW_INVALIDATERGN | SW_SCROLLCHILDREN);
  SWP swp;
  WinQueryWindowPos(child, &swp);
  // 50 - 20: SW_SCROLLCHILDREN moves the child window itself and not just its pixels.
  EXPECT_EQ(swp.y, 30);
  RECTL u;
  ASSERT_TRUE(WinQueryUpdateRect(w, &u));
  EXPECT_EQ(u.yTop, 100);  // the uncovered band at the top
  EXPECT_LE(u.yBottom, 60);  // the pending rectangle moved down to 60..70
  Pump();
  // The child now covers 30 to 50 in y. 15, 65 was inside its old place of 50 to 70 and must have
  // been repainted in the parent's colour.
  EXPECT_EQ(ScreenPixel(15, 35), kBlue);
  EXPECT_EQ(ScreenPixel(15, 65), kRed);
}

}  // namespace

namespace {

class DesktopPainting : public Painting {};

TEST_F(DesktopPainting, InvalidatingTheDesktopTouchesWindowsOnlyWithChildren) {
  HWND w = Paint(HWND_DESKTOP, 10, 10, 50, 50, kRed);
  Pump();
  PaintOrder().clear();
  // The desktop paints itself, but the areas covered by windows are not passed on to them.
  WinInvalidateRect(HWND_DESKTOP, nullptr, FALSE);
  Pump();
  EXPECT_TRUE(PaintOrder().empty());
  WinInvalidateRect(HWND_DESKTOP, nullptr, TRUE);
  Pump();
  EXPECT_EQ(PaintOrder(), (std::vector<HWND>{w}));
  EXPECT_EQ(ScreenPixel(5, 5), kDesktop);
}

TEST_F(DesktopPainting, TheScreenSpaceDrawsOverEveryWindow) {
  Paint(HWND_DESKTOP, 10, 10, 50, 50, kRed);
  Pump();
  // This space is not bound to a window, so no window clips it. There is no pump after the fill,
  // and nothing is invalid that could paint over it.
  HPS hps = WinGetScreenPS(HWND_DESKTOP);
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  RECTL r{0, 0, 400, 300};
  WinFillRect(hps, &r, static_cast<LONG>(kGreen));
  WinReleasePS(hps);
  EXPECT_EQ(ScreenPixel(20, 20), kGreen);
  EXPECT_EQ(ScreenPixel(399, 299), kGreen);
}

}  // namespace

namespace {

// After any sequence of creations, moves, resizes, raises, hides, shows, destroys, scrolls and
// reparentings, and the paint they cause, every pixel shows the colour of the window a click
// there would hit. Seeds 19 and 21 once found faults (a reparented window's children left
// behind; a child scrolled while its parent waited to paint over it).
class PaintingProperty : public Painting, public ::testing::WithParamInterface<unsigned> {};

INSTANTIATE_TEST_SUITE_P(Seeds, PaintingProperty,
                         ::testing::Values(7u, 19u, 21u, 24u, 26u, 31u, 42u, 57u, 64u, 99u));

TEST_P(PaintingProperty, TheScreenAlwaysShowsTheWindowUnderEachPixel) {
  std::vector<HWND> windows;
  unsigned seed = GetParam();
  // A small linear congruential generator, giving 0 to n - 1. Its state is the test parameter, so
  // a failing seed can be run again. The product wraps, which is well defined for unsigned, and
  // the upper bits are used because the low ones repeat quickly. n must not be 0.
  auto next = [&](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int step = 0; step < 300; ++step) {
    // Creates windows until there are four, and again whenever destroying leaves fewer, so the
    // other operations have siblings and children to work on.
    unsigned op = windows.size() < 4 ? 0 : next(10);
    if (op == 0 || windows.empty()) {
      HWND parent = windows.empty() || next(2) ? HWND_DESKTOP : windows[next(windows.size())];
      // The desktop's colour 0x008080 is even. Setting the lowest bit keeps a window from matching
      // it, which would hide a missing paint.
      ULONG rgb = (next(256) << 16) | (next(256) << 8) | next(256) | 1;  // never the desktop's
      ULONG style = WS_VISIBLE | (next(2) ? WS_CLIPCHILDREN : 0);
      // Places start between -50 and 249 by -50 and 149, so windows also stick out of their parent
      // and the screen on purpose.
      HWND w = Paint(parent, static_cast<LONG>(next(300)) - 50, static_cast<LONG>(next(200)) - 50,
                     10 + next(150), 10 + next(120), rgb, style);
      if (w) windows.push_back(w);
      continue;
    }
    HWND w = windows[next(windows.size())];
    SWP swp;
    WinQueryWindowPos(w, &swp);
    switch (op) {
      // swp holds the current place, and each axis shifts by -20 to 20.
      case 1: WinSetWindowPos(w, 0, swp.x + static_cast<LONG>(next(41)) - 20, swp.y + static_cast<LONG>(next(41)) - 20, 0, 0, SWP_MOVE); break;
      case 2: WinSetWindowPos(w, 0, 0, 0, 5 + next(160), 5 + next(120), SWP_SIZE); break;
      case 3: WinSetWindowPos(w, next(2) ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_ZORDER); break;
      // Shows a hidden window, and hides a visible one about half the time.
      case 4: WinShowWindow(w, !WinIsWindowVisible(w) || next(2)); break;
      case 5: WinShowWindow(w, TRUE); break;
      case 6: {
        WinDestroyWindow(w);
        // Destroying w also destroys its descendants, which may be in the list as well. It is
        // rebuilt from the handles that are still windows, so that later steps do not use dead
        // ones.
        std::vector<HWND> alive;
        for (HWND h : windows)
          if (WinIsWindow(hab(), h)) alive.push_back(h);
        windows.swap(alive);
        break;
      }
      case 7: {
        // Left and bottom are at most 49, so the rectangle is never empty.
        RECTL r{static_cast<LONG>(next(50)), static_cast<LONG>(next(50)), 60, 60};
        WinInvalidateRect(w, &r, next(2));
        break;
      }
      case 8: {
        RECTL part{0, 0, 40, 40};
        // Scrolls by -10 to 10 on each axis, half the time limited to the 40 by 40 corner. The
        // windows are of one colour, so scrolling does not change what is expected of their
        // pixels.
        WinScrollWindow(w, static_cast<LONG>(next(21)) - 10, static_cast<LONG>(next(21)) - 10,
                        next(2) ? &part : nullptr, nullptr, 0, nullptr,
                        SW_INVALIDATERGN | (next(2) ? SW_SCROLLCHILDREN : 0));
        break;
      }
      case 9:
        // The new parent may be w itself or one of its descendants. The result is not looked at:
        // the check below holds for whatever tree there is afterwards.
        WinSetParent(w, next(2) ? HWND_DESKTOP : windows[next(windows.size())], TRUE);
        break;
    }
    // Pumping is put off to steps 9, 19, 29 and so on, so that several operations pile up their
    // update regions before the windows paint.
    if (step % 10 != 9) continue;
    Pump();
    // Samples every seventh pixel in both directions, which still hits even the smallest window of
    // 10 by 10.
    for (LONG y = 1; y < 300; y += 7)
      for (LONG x = 2; x < 400; x += 7) {
        POINTL p{x, y};
        // TRUE looks through the descendants too, so the innermost window at the point is found,
        // whose colour lies on top.
        HWND hit = WinWindowFromPoint(HWND_DESKTOP, &p, TRUE);
        ULONG expect = hit == HWND_DESKTOP ? kDesktop : WinQueryWindowULong(hit, 0);
        ASSERT_EQ(ScreenPixel(x, y), expect) << "step " << step << " at " << x << "," << y;
      }
  }
}

}  // namespace
