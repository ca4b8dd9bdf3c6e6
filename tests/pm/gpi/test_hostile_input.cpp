// Hostile arguments: extreme coordinates, sizes and strings must neither crash nor hang nor
// draw outside the window.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <string>

#include "surface_fixture.h"

namespace {

using namespace pm;
using gpitest::P;
using gpitest::TestWindow;

// About one draw in four is a raw 32-bit value; the others come from the table, which mixes the
// ends of the integer range with small values such as 20 and 39. Those small ones fall inside a
// 40-pixel window, so some shapes really reach visible pixels.
LONG Extreme(std::mt19937& rng) {
  static const LONG values[] = {INT_MIN, INT_MIN + 1, -1000000, -65536, -1, 0, 1, 7, 20, 39, 65535, 1000000, INT_MAX};
  return std::uniform_int_distribution<int>(0, 3)(rng) == 0
             ? static_cast<LONG>(rng())
             : values[std::uniform_int_distribution<std::size_t>(0, std::size(values) - 1)(rng)];
}

TEST(GpiHostileInput, ExtremeArgumentsStayInsideTheWindow) {
  // The fixed seed makes a failing round repeatable with the same build.
  std::mt19937 rng(12345);
  // A 40 x 30 window sits at (20, 20) on an 80 x 70 device, which leaves a white margin on every
  // side to reveal stray drawing.
  TestWindow w(40, 30, 80, 70, 20, 20);
  GpiSetColor(w.hps(), CLR_BLACK);
  // Attributes, the clip rectangle and the selected font carry over from one round to the next, so
  // later rounds also test combinations. The remainder of 7 picks the call under test.
  for (int round = 0; round < 400; ++round) {
    POINTL a = P(Extreme(rng), Extreme(rng)), b = P(Extreme(rng), Extreme(rng));
    GpiMove(w.hps(), &a);
    GpiSetLineWidth(w.hps(), Extreme(rng));
    GpiSetMix(w.hps(), static_cast<LONG>(rng() % 20));
    GpiSetPattern(w.hps(), static_cast<LONG>(rng() % 21));
    switch (round % 7) {
      case 0: GpiLine(w.hps(), &b); break;
      case 1: GpiBox(w.hps(), DRO_OUTLINEFILL, &b, Extreme(rng), Extreme(rng)); break;
      case 2: {
        ARCPARAMS arc{Extreme(rng), Extreme(rng), 0, 0};
        GpiSetArcParams(w.hps(), &arc);
        GpiFullArc(w.hps(), DRO_OUTLINEFILL, Extreme(rng));
        break;
      }
      case 3: {
        SIZEF box{Extreme(rng), Extreme(rng)};
        FATTRS fat;
        std::strcpy(fat.szFacename, round % 2 ? "Helv" : "Courier");
        fat.fsSelection = static_cast<USHORT>(rng());
        // In a third of these rounds the font is sized by an extreme baseline extent; otherwise it
        // is zero and the character box set below matters.
        fat.lMaxBaselineExt = round % 3 == 0 ? Extreme(rng) : 0;
        GpiCreateLogFont(w.hps(), nullptr, 1, &fat);
        GpiSetCharSet(w.hps(), 1);
        GpiSetCharBox(w.hps(), &box);
        std::string text(1 + rng() % 40, ' ');
        // Any byte may occur, including zero and control codes, so the text is passed with its
        // length and not as a terminated string.
        for (char& c : text) c = static_cast<char>(rng());
        GpiSetTextAlignment(w.hps(), 1 + static_cast<LONG>(rng() % 5), 6 + static_cast<LONG>(rng() % 6));
        GpiCharStringAt(w.hps(), &b, static_cast<LONG>(text.size()), text.data());
        POINTL tb[TXTBOX_COUNT];
        GpiQueryTextBox(w.hps(), static_cast<LONG>(text.size()), text.data(), TXTBOX_COUNT, tb);
        break;
      }
      case 4: {
        const POINTL pts[] = {a, b, P(Extreme(rng), Extreme(rng)), P(Extreme(rng), Extreme(rng))};
        // The window is both source and target, so the two rectangles may overlap. Four points are
        // supplied even when the count says 3.
        GpiBitBlt(w.hps(), w.hps(), 3 + static_cast<LONG>(rng() % 2), pts, static_cast<LONG>(rng() % 256),
                  rng() % 3);
        break;
      }
      case 5: {
        GpiBeginArea(w.hps(), rng() % 4);
        const POINTL poly[] = {b, P(Extreme(rng), Extreme(rng)), P(Extreme(rng), Extreme(rng))};
        GpiPolyLine(w.hps(), 3, poly);
        // The area is closed in the same round, so that the following calls draw directly and are
        // not collected into it.
        GpiEndArea(w.hps());
        break;
      }
      default: {
        RECTL r{Extreme(rng), Extreme(rng), Extreme(rng), Extreme(rng)};
        // Without this reset the intersections would pile up until the clip was empty, and the
        // remaining rounds would draw nothing.
        GpiResetClipRectangle(w.hps());
        if (rng() % 2) GpiIntersectClipRectangle(w.hps(), &r);
        GpiSetPel(w.hps(), &b);
      }
    }
  }
  // Nothing outside the window's 40 x 30 pixels at (20, 20) was touched.
  for (int y = 0; y < 70; ++y) {
    for (int x = 0; x < 80; ++x) {
      if (x >= 20 && x < 60 && y >= 20 && y < 50) continue;
      ASSERT_EQ(w.device(x, y), 0xFFFFFFu) << x << "," << y;
    }
  }
}

TEST(GpiHostileInput, BitmapHeadersAndBlitsWithExtremeRectangles) {
  std::mt19937 rng(777);
  TestWindow w(16, 16, 32, 32, 8, 8);
  // The buffer fits the largest image the loop can describe, 64 x 64 at 24 bits, so no header
  // makes a blit read past its end.
  std::vector<BYTE> data(BitmapRowBytes(64, 24) * 64, 0x5A);
  for (int round = 0; round < 300; ++round) {
    BITMAPINFO2 bmi;
    bmi.hdr.cx = 1 + rng() % 64;
    bmi.hdr.cy = 1 + rng() % 64;
    static const USHORT depths[] = {1, 4, 8, 24};
    bmi.hdr.cBitCount = depths[rng() % 4];
    bmi.hdr.cclrUsed = rng() % 300;  // more entries than the depth allows are cut
    for (RGB2& e : bmi.argbColor) e = RGB2{static_cast<BYTE>(rng()), static_cast<BYTE>(rng()), 0, 0};
    // The first two points are the target and may be extreme. The source points stay within -99 to
    // 99, so they often overlap the bitmap partly.
    const POINTL pts[] = {P(Extreme(rng), Extreme(rng)), P(Extreme(rng), Extreme(rng)),
                          P(Extreme(rng) % 100, Extreme(rng) % 100), P(Extreme(rng) % 100, Extreme(rng) % 100)};
    GpiDrawBits(w.hps(), data.data(), &bmi, 3 + static_cast<LONG>(rng() % 2), pts, static_cast<LONG>(rng() % 256),
                rng() % 3);
    const HBITMAP hbm = GpiCreateBitmap(w.hps(), &bmi.hdr, CBM_INIT, data.data(), &bmi);
    // Sizes and depths are valid here, so creation has to succeed even with too many colour
    // entries.
    ASSERT_NE(hbm, NULLHANDLE);
    GpiWCBitBlt(w.hps(), hbm, 4, pts, static_cast<LONG>(rng() % 256), rng() % 3);
    GpiDeleteBitmap(hbm);
  }
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (x >= 8 && x < 24 && y >= 8 && y < 24) continue;
      ASSERT_EQ(w.device(x, y), 0xFFFFFFu) << x << "," << y;
    }
  }
}

}  // namespace
