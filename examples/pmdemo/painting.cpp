// The client's picture: text in the classic faces and sizes, lines of each type, boxes with and
// without rounded corners, ellipses and a bitmap drawn at two scales.
#include "painting.h"

#include <cstring>
#include <string>
#include <vector>

#include "pm/win.h"

namespace pmdemo {

using namespace pm;

namespace {

// Draws the whole client picture from its size and a View, keeping nothing between calls.
// PaintClient fills the background and the optional grid first, then lets the sample functions
// draw over them. They share one presentation space, so colour, line type and character set carry
// over from one to the next, and each sets what it depends on. Coordinates grow upwards from the
// bottom left, which is why rows that run down the window subtract from y.
void SelectFont(HPS hps, const char* face, int points, USHORT selection) {
  FATTRS fat;
  std::strncpy(fat.szFacename, face, FACESIZE - 1);
  fat.fsSelection = selection;
  // Local id 1 is reused for each sample; the font takes effect only once GpiSetCharSet selects
  // that id.
  GpiCreateLogFont(hps, nullptr, 1, &fat);
  GpiSetCharSet(hps, 1);
  // The character box at 96 dpi, in sixteenths of a point rounded as the toolkit does.
  FIXED em = (96 * points * 65536) / 72;
  // FIXED carries 16 fraction bits, and multiplying before dividing keeps the fraction of a pixel:
  // 12 points give 16.0 (1048576), 8 points about 10.67.
  SIZEF box{em, em};
  GpiSetCharBox(hps, &box);
}

void Text(HPS hps, LONG x, LONG y, const char* s) {
  POINTL p{x, y};
  // The length counts bytes, which equals characters in a single-byte code page.
  GpiCharStringAt(hps, &p, static_cast<LONG>(std::strlen(s)), s);
}

void Box(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1, LONG control, LONG round) {
  POINTL a{x0, y0}, b{x1, y1};
  // GpiBox draws from the current position to the opposite corner, so the move has to come first.
  GpiMove(hps, &a);
  GpiBox(hps, control, &b, round, round);
}

void TextSamples(HPS hps, LONG top, const View& view) {
  struct Sample {
    const char* face;
    int points;
    LONG color;
  } samples[] = {
      {"Helv", 8, CLR_BLACK},          {"Helv", 12, CLR_DARKBLUE},
      {"Tms Rmn", 10, CLR_BLACK},      {"Tms Rmn", 18, CLR_DARKRED},
      {"Courier", 10, CLR_BLACK},      {"System Proportional", 14, CLR_DARKGREEN},
  };
  // With TA_TOP, y is the upper edge of a line, so faces of different heights can be stacked by
  // subtracting their extents.
  GpiSetTextAlignment(hps, TA_LEFT, TA_TOP);
  GpiSetBackMix(hps, BM_LEAVEALONE);
  LONG y = top;
  for (const Sample& s : samples) {
    SelectFont(hps, s.face, s.points, view.bold ? FATTR_SEL_BOLD : 0);
    GpiSetColor(hps, s.color);
    // Code page 850: u-umlaut 0x81, sharp s 0xE1.
    std::string line = std::string(s.face) + " " + std::to_string(s.points) +
                       ": Gr\x81\xE1" "e aus M\x81nchen";
    Text(hps, 12, y, line.c_str());
    FONTMETRICS fm;
    // The metrics describe the font selected now, so they must be asked for after SelectFont and
    // before the next sample.
    GpiQueryFontMetrics(hps, sizeof fm, &fm);
    y -= fm.lMaxBaselineExt + 2;
  }
  SelectFont(hps, "Helv", 10, FATTR_SEL_ITALIC | FATTR_SEL_UNDERSCORE);
  GpiSetColor(hps, CLR_RED);
  Text(hps, 12, y, "Italic and underlined");
  // Going back to the default set first means that id 1 is no longer in use when it is deleted.
  GpiSetCharSet(hps, LCID_DEFAULT);
  GpiDeleteSetId(hps, 1);
}

void LineSamples(HPS hps, LONG x, LONG top) {
  const LONG types[] = {LINETYPE_SOLID,    LINETYPE_DOT,       LINETYPE_SHORTDASH,
                        LINETYPE_DASHDOT,  LINETYPE_DOUBLEDOT, LINETYPE_LONGDASH,
                        LINETYPE_DASHDOUBLEDOT, LINETYPE_ALTERNATE};
  LONG y = top;
  for (LONG t : types) {
    GpiSetLineType(hps, t);
    GpiSetColor(hps, CLR_BLACK);
    POINTL a{x, y}, b{x + 150, y};
    GpiMove(hps, &a);
    GpiLine(hps, &b);
    y -= 8;
  }
  // The last type in the table would otherwise carry over into the fan and the shapes. By now y is
  // 64 below top, 8 for each of the eight types.
  GpiSetLineType(hps, LINETYPE_SOLID);
  // A fan of lines in colours 1 to 6.
  for (LONG i = 0; i < 6; ++i) {
    GpiSetColor(hps, CLR_BLUE + i);
    // The lines share their left end and drop 10 more at the right each time: level for i = 0, 50
    // lower for i = 5.
    POINTL a{x, y - 4}, b{x + 150, y - 4 - 10 * i};
    GpiMove(hps, &a);
    GpiLine(hps, &b);
  }
}

void ShapeSamples(HPS hps, LONG x, LONG y) {
  GpiSetColor(hps, CLR_DARKBLUE);
  Box(hps, x, y, x + 60, y + 40, DRO_OUTLINE, 0);
  GpiSetColor(hps, CLR_YELLOW);
  Box(hps, x + 70, y, x + 130, y + 40, DRO_FILL, 0);
  GpiSetColor(hps, CLR_DARKGREEN);
  Box(hps, x + 140, y, x + 200, y + 40, DRO_OUTLINEFILL, 16);
  // Rounding as large as the box gives the inscribed ellipse.
  GpiSetColor(hps, CLR_PINK);
  Box(hps, x, y - 60, x + 60, y - 10, DRO_FILL, 60);
  GpiSetColor(hps, CLR_BLACK);
  Box(hps, x + 70, y - 60, x + 130, y - 10, DRO_OUTLINE, 60);
  GpiSetColor(hps, CLR_CYAN);
  // The rounding of 50 matches the height but not the width of 60, so short straight edges remain
  // at top and bottom.
  Box(hps, x + 140, y - 60, x + 200, y - 10, DRO_OUTLINEFILL, 50);
}

// An 8 x 8 bitmap of 4 bits per pixel: a checker of the colours 1 ... 15.
void BitmapSample(HPS hps, LONG x, LONG y, int scale) {
  BITMAPINFO2 info;
  info.hdr.cx = 8;
  info.hdr.cy = 8;
  info.hdr.cBitCount = 4;
  for (int i = 0; i < 16; ++i) {
    LONG rgb = DefaultColorRGB(i);
    info.argbColor[i] = RGB2{static_cast<BYTE>(rgb & 0xFF), static_cast<BYTE>((rgb >> 8) & 0xFF),
                             static_cast<BYTE>((rgb >> 16) & 0xFF), 0};
  }
  // The bytes must start at zero, because the two pixels of a byte are merged into it with |=.
  std::vector<BYTE> bits(BitmapRowBytes(8, 4) * 8);
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col) {
      // The sum runs from 0 to 14, so the indexes run from 1 to 15 and colour 0 is not used. Row 0
      // begins 1, 2, 3, 4, stored as 0x12, 0x34.
      int index = 1 + (row + col) % 15;
      BYTE& b = bits[static_cast<size_t>(row) * BitmapRowBytes(8, 4) + static_cast<size_t>(col / 2)];
      b |= static_cast<BYTE>(col % 2 ? index : index << 4);  // the left pixel in the high nibble
    }
  HBITMAP hbm = GpiCreateBitmap(hps, &info.hdr, CBM_INIT, bits.data(), &info);
  if (!hbm) return;
  // The first two points span the target, the last two the source; this one is drawn at its own
  // size.
  POINTL small[4] = {{x, y}, {x + 8, y + 8}, {0, 0}, {8, 8}};
  GpiWCBitBlt(hps, hbm, 4, small, ROP_SRCCOPY, BBO_IGNORE);
  // Scale 1 gives 16 pixels, the default 2 gives 32 and the limit 4 gives 64; the blit stretches
  // the 8 x 8 source to that.
  LONG size = 8 * scale * 2;
  POINTL big[4] = {{x + 16, y}, {x + 16 + size, y + size}, {0, 0}, {8, 8}};
  GpiWCBitBlt(hps, hbm, 4, big, ROP_SRCCOPY, BBO_IGNORE);
  GpiDeleteBitmap(hbm);
}

}  // namespace

void PaintClient(HPS hps, LONG cx, LONG cy, const View& view) {
  RECTL all{0, 0, cx, cy};
  WinFillRect(hps, &all, CLR_PALEGRAY);
  if (view.grid) {
    GpiSetColor(hps, CLR_WHITE);
    for (LONG x = 0; x < cx; x += 40) {
      POINTL a{x, 0}, b{x, cy - 1};
      GpiMove(hps, &a);
      GpiLine(hps, &b);
    }
  }
  TextSamples(hps, cy - 8, view);
  // The samples are 150 wide, so starting 180 from the right leaves a margin of 30.
  LineSamples(hps, cx - 180, cy - 12);
  ShapeSamples(hps, 12, 80);
  BitmapSample(hps, cx - 180, 16, view.bitmapScale);
}

}  // namespace pmdemo
