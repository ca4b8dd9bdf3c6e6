/*
 * Follows device contexts and presentation spaces from creation to destruction, and checks saved
 * states, device capabilities and page units. A space draws on the device it is associated with
 * and holds the bitmap selected into it, so the order of destroying, closing and deleting decides
 * which calls succeed. Saved levels form a stack that keeps both the attributes and the page units
 * of a space.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bitmap_helpers.h"
#include "surface_fixture.h"

namespace {

using namespace pm;
using gpitest::Blank;
using gpitest::Info;
using gpitest::MakeBitmap;
using gpitest::MemorySpace;
using gpitest::P;
using gpitest::Rgb24;
using gpitest::TestWindow;

TEST(GpiDevices, ContextAndSpaceLifetimes) {
  const HDC dc = DevOpenDC(1, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
  const HPS ps = GpiCreatePS(1, dc, nullptr, PU_PELS | GPIA_ASSOC);
  ASSERT_NE(ps, NULLHANDLE);
  EXPECT_EQ(GpiQueryDevice(ps), dc);
  EXPECT_EQ(GpiCreatePS(1, dc, nullptr, PU_PELS | GPIA_ASSOC), NULLHANDLE);  // one space per context
  const HBITMAP hbm = Blank(ps, 2, 2);
  GpiSetBitmap(ps, hbm);
  // Destroying the space deselects its bitmap, which can then be deleted.
  EXPECT_FALSE(GpiDeleteBitmap(hbm));
  EXPECT_TRUE(GpiDestroyPS(ps));
  EXPECT_TRUE(GpiDeleteBitmap(hbm));
  EXPECT_FALSE(GpiDeleteBitmap(hbm));
  // A space made without association is associated later; closing its context leaves it
  // drawing nowhere.
  const HPS loose = GpiCreatePS(1, dc, nullptr, PU_PELS);
  EXPECT_EQ(GpiQueryDevice(loose), NULLHANDLE);
  // The context accepts this space because the first one has been destroyed.
  ASSERT_TRUE(GpiAssociate(loose, dc));
  const HBITMAP second = Blank(loose, 2, 2);
  EXPECT_EQ(GpiSetBitmap(loose, second), NULLHANDLE);
  // Closing the context also releases the selected bitmap, which is why it can be deleted below
  // while the space still exists.
  EXPECT_EQ(DevCloseDC(dc), DEV_OK);
  EXPECT_EQ(GpiQueryDevice(loose), NULLHANDLE);
  POINTL p = P(0, 0);
  EXPECT_EQ(GpiQueryPel(loose, &p), GPI_ALTERROR);
  EXPECT_TRUE(GpiDeleteBitmap(second));
  EXPECT_TRUE(GpiDestroyPS(loose));
  EXPECT_FALSE(GpiDestroyPS(loose));
}

TEST(GpiDevices, SaveRestoreLevelsAndReset) {
  TestWindow w(4, 4);
  const HPS h = w.hps();
  GpiSetColor(h, CLR_RED);
  EXPECT_EQ(GpiSavePS(h), 1);
  GpiSetColor(h, CLR_GREEN);
  EXPECT_EQ(GpiSavePS(h), 2);
  GpiSetColor(h, CLR_BLUE);
  EXPECT_EQ(GpiSavePS(h), 3);
  // A positive number names a level: 2 holds green, set before the second save. That level is then
  // gone, so -1 goes back to level 1 and red.
  EXPECT_TRUE(GpiRestorePS(h, 2));  // back to what level 2 saved; levels 2 and 3 are gone
  EXPECT_EQ(GpiQueryColor(h), CLR_GREEN);
  EXPECT_FALSE(GpiRestorePS(h, 2));
  EXPECT_TRUE(GpiRestorePS(h, -1));
  EXPECT_EQ(GpiQueryColor(h), CLR_RED);
  GpiSetLineType(h, LINETYPE_DOT);
  EXPECT_TRUE(GpiResetPS(h, GRES_ATTRS));
  EXPECT_EQ(GpiQueryColor(h), CLR_DEFAULT);
  EXPECT_EQ(GpiQueryLineType(h), LINETYPE_DEFAULT);
}

TEST(GpiDevices, CapabilitiesOfAWindowSpace) {
  TestWindow w(30, 20, 64, 48);
  const HDC dc = GpiQueryDevice(w.hps());
  ASSERT_NE(dc, NULLHANDLE);
  LONG caps[CAPS_COUNT];
  ASSERT_TRUE(DevQueryCaps(dc, 0, CAPS_COUNT, caps));
  // Width and height are those of the device, not of the 30 x 20 window.
  EXPECT_EQ(caps[CAPS_WIDTH], 64);
  EXPECT_EQ(caps[CAPS_HEIGHT], 48);
  EXPECT_EQ(caps[CAPS_COLORS], 16777216);
  // 96 dots per 0.0254 m make 3779.5, rounded to 3780 pixels a metre.
  EXPECT_EQ(caps[CAPS_HORIZONTAL_RESOLUTION], 3780);
  EXPECT_EQ(caps[CAPS_VERTICAL_RESOLUTION], 3780);
  EXPECT_EQ(caps[CAPS_HORIZONTAL_FONT_RES], 96);
  EXPECT_EQ(caps[CAPS_VERTICAL_FONT_RES], 96);
  EXPECT_EQ(caps[CAPS_CHAR_WIDTH], 8);
  EXPECT_EQ(caps[CAPS_CHAR_HEIGHT], 16);
  LONG beyond[3] = {7, 7, 7};
  // The request runs past the last capability; the slot after it is set to 0, not left at 7.
  EXPECT_TRUE(DevQueryCaps(dc, CAPS_COUNT - 1, 3, beyond));
  EXPECT_EQ(beyond[1], 0);
  EXPECT_FALSE(DevQueryCaps(0x44FFFFFF, 0, 1, beyond));
  EXPECT_EQ(DevCloseDC(dc), 0);  // owned by the window space
  EXPECT_EQ(DevOpenDC(1, OD_QUEUED, "*", 0, nullptr, NULLHANDLE), DEV_ERROR);
  LONG formats[4] = {};
  ASSERT_TRUE(GpiQueryDeviceBitmapFormats(w.hps(), 4, formats));
  // Formats come in pairs: 1 plane, then 24 bits a pixel.
  EXPECT_EQ(formats[0], 1);
  EXPECT_EQ(formats[1], 24);
  POINTL pts[2] = {P(1, 1), P(10, 10)};
  ASSERT_TRUE(GpiConvert(w.hps(), CVTC_WORLD, CVTC_DEVICE, 2, pts));
  EXPECT_EQ(pts[1].x, 10);
}

TEST(GpiDevices, MetricPageUnitsScaleToPixels) {
  MemorySpace mem;
  SIZEL page{0, 0};
  // One unit is 0.1 mm, so 254 units are an inch, or 96 pixels.
  ASSERT_TRUE(GpiSetPS(mem.ps, &page, PU_LOMETRIC));
  POINTL p = P(254, 508);  // 25.4 mm and 50.8 mm at 96 dpi
  GpiConvert(mem.ps, CVTC_PAGE, CVTC_DEVICE, 1, &p);
  EXPECT_EQ(p.x, 96);
  EXPECT_EQ(p.y, 192);
  GpiSetBitmap(mem.ps, Blank(mem.ps, 100, 100));
  GpiSetColor(mem.ps, CLR_BLACK);
  POINTL a = P(0, 0), b = P(254, 254);
  GpiMove(mem.ps, &a);
  GpiBox(mem.ps, DRO_FILL, &b, 0, 0);
  // 250 units scale to about 94 pixels, inside the edge at 96, and 260 to about 98, beyond it.
  POINTL inside = P(250, 250), outside = P(260, 10);
  EXPECT_EQ(GpiQueryRGBColor(mem.ps, 0, GpiQueryPel(mem.ps, &inside)), 0x000000);
  EXPECT_EQ(GpiQueryRGBColor(mem.ps, 0, GpiQueryPel(mem.ps, &outside)), 0xFFFFFF);
  // Save, switch to pels for a while, restore: the metric units and the colour come back.
  const LONG level = GpiSavePS(mem.ps);
  ASSERT_TRUE(GpiSetPS(mem.ps, &page, PU_PELS));
  // PU_MASK keeps the unit and drops the other option bits. Changing the unit leaves the colour
  // alone.
  EXPECT_EQ(GpiQueryPS(mem.ps, nullptr) & PU_MASK, PU_PELS);
  EXPECT_EQ(GpiQueryColor(mem.ps), CLR_BLACK);
  GpiSetColor(mem.ps, CLR_RED);
  ASSERT_TRUE(GpiRestorePS(mem.ps, level));
  EXPECT_EQ(GpiQueryPS(mem.ps, nullptr) & PU_MASK, PU_LOMETRIC);
  EXPECT_EQ(GpiQueryColor(mem.ps), CLR_BLACK);
}

}  // namespace
