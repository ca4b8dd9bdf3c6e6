/*
 * Checks text measurement and drawing through the Gpi calls by comparing three things: the metrics
 * the font reports, the box or widths the string is measured at, and the pixels that land in a
 * small test window. Tests that need a certain font create it under an id, select that id and then
 * set the character box, because measuring and drawing use whatever the presentation space has
 * selected at that moment. Heights and positions count upwards from the bottom, so a descender has
 * smaller y values than the baseline. Ink bounds name the last inked pixel, whereas text boxes and
 * clip rectangles end one past it, which explains the "- 1" in many expectations.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "surface_fixture.h"

namespace {

using namespace pm;
using gpitest::P;
using gpitest::TestWindow;

// Creates font 1 of `face` at `points` (character box from 96 dpi) and selects it.
void SelectFont(HPS hps, const char* face, int points, USHORT selection = 0) {
  FATTRS fat;
  std::strncpy(fat.szFacename, face, FACESIZE - 1);
  fat.fsSelection = selection;
  // A failed ASSERT leaves only this helper. The calling test carries on with the font that was
  // selected before, so later failures in it may be mere consequences.
  ASSERT_NE(GpiCreateLogFont(hps, nullptr, 1, &fat), GPI_ERROR);
  ASSERT_TRUE(GpiSetCharSet(hps, 1));
  // The em in pixels as 16.16 fixed point: 10 points give 96 * 10 / 72 = 13.33 pixels, stored as
  // 873813. Multiplying before dividing keeps the fraction, but the product fits 32 bits only up
  // to 341 points.
  const FIXED em = (96 * points * 65536) / 72;
  SIZEF box{em, em};
  GpiSetCharBox(hps, &box);
}

// The distance between the two top corners. Both corners move together when the alignment shifts
// the box, so the result doesn't depend on where the text is placed.
LONG TextWidth(HPS hps, const std::string& s) {
  POINTL box[TXTBOX_COUNT];
  GpiQueryTextBox(hps, static_cast<LONG>(s.size()), s.data(), TXTBOX_COUNT, box);
  return box[TXTBOX_TOPRIGHT].x - box[TXTBOX_TOPLEFT].x;
}

// Top minus bottom is positive because y grows upwards.
LONG TextHeight(HPS hps, const std::string& s) {
  POINTL box[TXTBOX_COUNT];
  GpiQueryTextBox(hps, static_cast<LONG>(s.size()), s.data(), TXTBOX_COUNT, box);
  return box[TXTBOX_TOPLEFT].y - box[TXTBOX_BOTTOMLEFT].y;
}

TEST(GpiText, DefaultFontHasAnEightBySixteenCell) {
  TestWindow w(10, 10);
  FONTMETRICS fm;
  ASSERT_TRUE(GpiQueryFontMetrics(w.hps(), sizeof fm, &fm));
  // The reported average is 6 for a cell 8 pixels wide, and the 2 makes up the difference. Keep it
  // in step with the same check for "System" at 10 points.
  EXPECT_EQ(fm.lAveCharWidth + 2, 8);
  EXPECT_EQ(fm.lMaxBaselineExt, 16);
  // The descender is a positive depth below the baseline, so the two add up to the cell height.
  EXPECT_EQ(fm.lMaxAscender + fm.lMaxDescender, 16);
  EXPECT_EQ(fm.fsDefn & FM_DEFN_OUTLINE, FM_DEFN_OUTLINE);
  EXPECT_EQ(fm.sXDeviceRes, 96);
  EXPECT_STREQ(fm.szFacename, "System");
  // A memory space has the same default font.
  const HDC dc = DevOpenDC(1, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
  SIZEL page{0, 0};
  const HPS ps = GpiCreatePS(1, dc, &page, PU_PELS | GPIA_ASSOC);
  FONTMETRICS mm;
  ASSERT_TRUE(GpiQueryFontMetrics(ps, sizeof mm, &mm));
  EXPECT_EQ(mm.lAveCharWidth, fm.lAveCharWidth);
  EXPECT_EQ(mm.lMaxBaselineExt, 16);
  // The space is associated with the device context, so it goes first and the context is closed
  // after it.
  GpiDestroyPS(ps);
  DevCloseDC(dc);
}

// The toolkit creates "System" at 10 points through the character box: it must give the same
// cell as the default font.
TEST(GpiText, SystemAtTenPointsHasTheSameCell) {
  for (const char* face : {"System", "System Proportional"}) {
    TestWindow w(10, 10);
    SelectFont(w.hps(), face, 10);
    FONTMETRICS fm;
    GpiQueryFontMetrics(w.hps(), sizeof fm, &fm);
    EXPECT_EQ(fm.lAveCharWidth + 2, 8) << face;
    EXPECT_EQ(fm.lMaxBaselineExt, 16) << face;
    EXPECT_EQ(TextHeight(w.hps(), "Mg"), 16);
  }
  // The counterpart: the same 10 points and the same character box give "Helv" an em of 13 but
  // "System" an em of 14. This shows that the adjustment belongs to the "System" face and isn't
  // applied to every font.
  TestWindow w(10, 10);
  SelectFont(w.hps(), "Helv", 10);  // other faces keep their plain size: a 13.3-pixel em
  FONTMETRICS fm;
  GpiQueryFontMetrics(w.hps(), sizeof fm, &fm);
  EXPECT_EQ(fm.lEmHeight, 13);
  SelectFont(w.hps(), "System", 10);
  GpiQueryFontMetrics(w.hps(), sizeof fm, &fm);
  EXPECT_EQ(fm.lEmHeight, 14);
}

TEST(GpiText, ClassicFacesMapToInstalledFamilies) {
  struct Case {
    const char* face;
    const char* family;
    bool fixed;
  };
  const Case cases[] = {{"Helv", "Liberation Sans", false},        {"System Proportional", "Liberation Sans", false},
                        {"Tms Rmn", "Liberation Serif", false},    {"Courier", "Liberation Mono", true},
                        {"System Monospaced", "Liberation Mono", true}, {"Helvetica", "Liberation Sans", false}};
  for (const Case& c : cases) {
    TestWindow w(10, 10);
    FATTRS fat;
    std::strncpy(fat.szFacename, c.face, FACESIZE - 1);
    // The return value tells a known face from a fallback. The face name is then reported back as
    // it was asked for, while the family name shows which font really stands behind it.
    EXPECT_EQ(GpiCreateLogFont(w.hps(), nullptr, 1, &fat), FONT_MATCH) << c.face;
    GpiSetCharSet(w.hps(), 1);
    FONTMETRICS fm;
    GpiQueryFontMetrics(w.hps(), sizeof fm, &fm);
    EXPECT_STREQ(fm.szFamilyname, c.family) << c.face;
    EXPECT_STREQ(fm.szFacename, c.face);
    EXPECT_EQ((fm.fsType & FM_TYPE_FIXED) != 0, c.fixed) << c.face;
  }
  TestWindow w(10, 10);
  FATTRS unknown;
  std::strcpy(unknown.szFacename, "No Such Face Anywhere");
  // An unknown face isn't an error: a font is still made, and only the result says that it is a
  // substitute. Ids 0 and 255 are refused, and an id that no font was created under, such as 7,
  // cannot be selected.
  EXPECT_EQ(GpiCreateLogFont(w.hps(), nullptr, 1, &unknown), FONT_DEFAULT);
  EXPECT_EQ(GpiCreateLogFont(w.hps(), nullptr, 0, &unknown), GPI_ERROR);
  EXPECT_EQ(GpiCreateLogFont(w.hps(), nullptr, 255, &unknown), GPI_ERROR);
  EXPECT_FALSE(GpiSetCharSet(w.hps(), 7));
}

// Documents name faces of their own; after many names the process forgets the files it chose
// for them (so they cannot pile up), and the faces asked for again are found as before.
TEST(GpiText, ManyFaceNamesLeaveTheClassicFacesAsTheyWere) {
  TestWindow w(10, 10);
  // Recreates font 1 for the face at 12 points, an em of exactly 16 pixels, and returns the match
  // code, a space and the family name. The width is measured only where the caller passes a place
  // for it.
  auto family = [&](const std::string& face, LONG* width) {
    FATTRS fat;
    std::strncpy(fat.szFacename, face.c_str(), FACESIZE - 1);
    LONG match = GpiCreateLogFont(w.hps(), nullptr, 1, &fat);
    GpiSetCharSet(w.hps(), 1);
    const FIXED em = (96 * 12 * 65536) / 72;
    SIZEF box{em, em};
    GpiSetCharBox(w.hps(), &box);
    FONTMETRICS fm;
    GpiQueryFontMetrics(w.hps(), sizeof fm, &fm);
    if (width) *width = TextWidth(w.hps(), "Wortbreite");
    return std::to_string(match) + " " + fm.szFamilyname;
  };
  LONG courier = 0, tms = 0;
  const std::string courierFamily = family("Courier", &courier), tmsFamily = family("Tms Rmn", &tms);
  for (int i = 0; i < 600; ++i) {
    // The first two characters are the one-digit match code and the space, so this checks that the
    // name fell back to a default without fixing which family was used.
    EXPECT_EQ(family("Schrift " + std::to_string(i), nullptr).substr(0, 2), std::to_string(FONT_DEFAULT) + " ");
  }
  LONG again = 0;
  EXPECT_EQ(family("Courier", &again), courierFamily);
  // Equal widths as well as equal names show that the face came back with the same letter shapes
  // and not just the same label.
  EXPECT_EQ(again, courier);
  EXPECT_EQ(family("Tms Rmn", &again), tmsFamily);
  EXPECT_EQ(again, tms);
}

// Each classic face draws ink inside its text box, and the measured width is the advance sum.
TEST(GpiText, EachFaceDrawsWithinItsMeasuredBox) {
  for (const char* face : {"Helv", "Tms Rmn", "Courier", "System Proportional", "System Monospaced", "System"}) {
    TestWindow w(200, 40);
    SelectFont(w.hps(), face, 12);
    const std::string text = "Hamburg Wq";
    const LONG width = TextWidth(w.hps(), text);
    // One entry for each of the 256 character codes. The index goes through unsigned char because
    // a plain char may be negative for codes above 127.
    LONG widths[256];
    GpiQueryWidthTable(w.hps(), 0, 256, widths);
    LONG sum = 0;
    for (char c : text) sum += widths[static_cast<unsigned char>(c)];
    EXPECT_EQ(width, sum) << face;
    FONTMETRICS fm;
    GpiQueryFontMetrics(w.hps(), sizeof fm, &fm);
    GpiSetColor(w.hps(), CLR_BLACK);
    POINTL at = P(10, 12);
    ASSERT_EQ(GpiCharStringAt(w.hps(), &at, static_cast<LONG>(text.size()), text.data()), GPI_OK);
    int x0, y0, x1, y1;
    ASSERT_TRUE(w.inkBounds(x0, y0, x1, y1)) << face;
    EXPECT_GE(x0, 10) << face;
    EXPECT_LE(x1, 10 + width + 1) << face;  // the last letter may reach a pixel past its advance
    // The lower limit catches text that is drawn narrower than it was measured, which the upper
    // limit alone would let through.
    EXPECT_GT(x1, 10 + width - 6) << face;
    EXPECT_GE(y0, 12 - fm.lMaxDescender) << face;
    EXPECT_LT(y1, 12 + fm.lMaxAscender) << face;
    EXPECT_LT(y0, 12) << face;   // the descender of "g" goes below the baseline
    // Ink must reach at least half the ascent, so letters squashed towards the baseline fail even
    // though they stay inside the box.
    EXPECT_GE(y1, 12 + fm.lMaxAscender / 2) << face;
    POINTL cp;
    // Drawing moves the current position by the measured width and leaves it on the baseline, so a
    // following string would join on without a gap.
    GpiQueryCurrentPosition(w.hps(), &cp);
    EXPECT_EQ(cp.x, 10 + width);
    EXPECT_EQ(cp.y, 12);
  }
}

TEST(GpiText, TextBoxHeightIsFontWideAndWidthCountsTrailingSpaces) {
  TestWindow w(10, 10);
  SelectFont(w.hps(), "Tms Rmn", 14);
  FONTMETRICS fm;
  GpiQueryFontMetrics(w.hps(), sizeof fm, &fm);
  EXPECT_EQ(TextHeight(w.hps(), "x"), fm.lMaxBaselineExt);
  EXPECT_EQ(TextHeight(w.hps(), "TgX"), fm.lMaxBaselineExt);
  // An empty string still has the height of the font but no width, so a caller can lay out an
  // empty line like any other.
  EXPECT_EQ(TextHeight(w.hps(), ""), fm.lMaxBaselineExt);
  EXPECT_GT(TextWidth(w.hps(), "word "), TextWidth(w.hps(), "word"));
  EXPECT_EQ(TextWidth(w.hps(), ""), 0);
  // Courier: every character has the same advance.
  SelectFont(w.hps(), "Courier", 10);
  EXPECT_EQ(TextWidth(w.hps(), "iiii"), TextWidth(w.hps(), "MMMM"));
}

TEST(GpiText, FontSizedByBaselineExtent) {
  TestWindow w(10, 10);
  for (LONG extent : {12, 16, 20, 31}) {
    FATTRS fat;
    std::strcpy(fat.szFacename, "Helv");
    // Here the font is sized by the wanted line height and no character box is set. Whole-pixel
    // metrics may miss the request by one, so 31 accepts 30 to 32.
    fat.lMaxBaselineExt = extent;
    ASSERT_EQ(GpiCreateLogFont(w.hps(), nullptr, 2, &fat), FONT_MATCH);
    GpiSetCharSet(w.hps(), 2);
    FONTMETRICS fm;
    GpiQueryFontMetrics(w.hps(), sizeof fm, &fm);
    EXPECT_NEAR(fm.lMaxBaselineExt, extent, 1) << extent;
  }
}

TEST(GpiText, LargerPointSizesAreLarger) {
  TestWindow w(10, 10);
  LONG previous = 0;
  for (int pt : {8, 10, 12, 18, 26}) {
    SelectFont(w.hps(), "Helv", pt);
    const LONG h = TextHeight(w.hps(), "X");
    EXPECT_GT(h, previous) << pt;
    previous = h;
  }
}

TEST(GpiText, AlignmentTopPutsTheBoxBelowThePoint) {
  struct Case {
    LONG h, v;
  };
  for (const Case c : {Case{TA_LEFT, TA_TOP}, Case{TA_RIGHT, TA_BOTTOM}, Case{TA_CENTER, TA_BASE}}) {
    TestWindow w(200, 80);
    SelectFont(w.hps(), "Helv", 12);
    // The alignment must be set before the box is queried, since the corners come back relative to
    // the text point with the alignment already applied.
    GpiSetTextAlignment(w.hps(), c.h, c.v);
    GpiSetColor(w.hps(), CLR_BLACK);
    GpiSetBackColor(w.hps(), CLR_PALEGRAY);
    // Painting the background makes the ink bounds those of the whole box. Without it they would
    // only enclose the letters.
    GpiSetBackMix(w.hps(), BM_OVERPAINT);
    POINTL at = P(100, 40);
    GpiCharStringAt(w.hps(), &at, 5, "Title");
    POINTL box[TXTBOX_COUNT];
    GpiQueryTextBox(w.hps(), 5, "Title", TXTBOX_COUNT, box);
    // The filled background is exactly the text box, placed by the alignment.
    int x0, y0, x1, y1;
    ASSERT_TRUE(w.inkBounds(x0, y0, x1, y1));
    EXPECT_EQ(x0, 100 + box[TXTBOX_BOTTOMLEFT].x);
    EXPECT_EQ(x1, 100 + box[TXTBOX_TOPRIGHT].x - 1);
    EXPECT_EQ(y0, 40 + box[TXTBOX_BOTTOMLEFT].y);
    EXPECT_EQ(y1, 40 + box[TXTBOX_TOPLEFT].y - 1);
    // With TA_TOP the topmost row is the point's own row: 40 + 1 - 1 = 40, so the top corner lies
    // at 1. With TA_BOTTOM the bottom corner is 0, and with TA_RIGHT the right corner is 0, which
    // puts the last column at 99.
    if (c.v == TA_TOP) {
      EXPECT_EQ(y1, 40);
    }
    if (c.v == TA_BOTTOM) {
      EXPECT_EQ(y0, 40);
    }
    if (c.h == TA_RIGHT) {
      EXPECT_EQ(x1, 99);
    }
  }
}

TEST(GpiText, TransparentBackgroundLeavesThePixelsBetweenLetters) {
  TestWindow w(100, 30);
  // Green is neither the text colour nor white, so a white pixel could only come from a painted
  // background.
  w.fill(0x00FF00);
  GpiSetColor(w.hps(), CLR_BLACK);
  POINTL at = P(5, 10);
  GpiCharStringAt(w.hps(), &at, 3, "i i");
  EXPECT_EQ(w.count(0xFFFFFF), 0);  // the default back mix leaves the background alone
  EXPECT_GT(w.count(0x000000), 0);
}

TEST(GpiText, ClipAndOpaqueRectangles) {
  TestWindow w(120, 40);
  GpiSetColor(w.hps(), CLR_BLACK);
  GpiSetBackColor(w.hps(), CLR_RED);
  RECTL clip{10, 5, 30, 35};
  // The text starts 5 pixels left of the rectangle and ten wide letters run past its right edge,
  // so both sides have something to cut off. The right and top edges are exclusive: 30 and 35 give
  // 29 and 34.
  POINTL at = P(5, 15);
  const char* text = "MMMMMMMMMM";
  GpiCharStringPosAt(w.hps(), &at, &clip, CHS_CLIP | CHS_OPAQUE, 10, text, nullptr);
  int x0, y0, x1, y1;
  ASSERT_TRUE(w.inkBounds(x0, y0, x1, y1));
  EXPECT_EQ(x0, 10);
  EXPECT_EQ(x1, 29);
  EXPECT_EQ(y0, 5);
  EXPECT_EQ(y1, 34);
  EXPECT_GT(w.count(0xFF0000), 0);
  EXPECT_GT(w.count(0x000000), 0);
  // Per-character advances.
  TestWindow v(200, 40);
  GpiSetColor(v.hps(), CLR_BLACK);
  // The given advances replace the font's own: the second "l" starts at x = 50, and columns 10 to
  // 49 stay empty.
  const LONG adx[] = {50, 50};
  POINTL start = P(0, 10);
  GpiCharStringPosAt(v.hps(), &start, nullptr, CHS_VECTOR, 2, "ll", adx);
  EXPECT_GT(v.count(0, 50, 0, 60, 40), 0);
  EXPECT_EQ(v.count(0, 10, 0, 50, 40), 0);
  // Clipping without a rectangle is refused.
  EXPECT_EQ(GpiCharStringPosAt(v.hps(), &start, nullptr, CHS_CLIP, 2, "ll", nullptr), GPI_ERROR);
}

TEST(GpiText, UnderscoreBoldAndItalic) {
  TestWindow plain(200, 40), under(200, 40), bold(200, 40);
  SelectFont(plain.hps(), "Helv", 12);
  SelectFont(under.hps(), "Helv", 12, FATTR_SEL_UNDERSCORE);
  SelectFont(bold.hps(), "Helv", 12, FATTR_SEL_BOLD);
  POINTL at = P(5, 15);
  for (TestWindow* w : {&plain, &under, &bold}) {
    GpiSetColor(w->hps(), CLR_BLACK);
    GpiCharStringAt(w->hps(), &at, 5, "nanon");
  }
  // The underscore is a full row below the baseline across the text.
  const LONG width = TextWidth(under.hps(), "nanon");
  int fullRows = 0;
  // Each pass counts black pixels in a strip one row high, and the row counts as full only if
  // every column of the text is black. The scan stops below the baseline at 15.
  for (int y = 0; y < 15; ++y) fullRows += under.count(0, 5, y, 5 + width, y + 1) == width;
  EXPECT_GE(fullRows, 1);
  // "nanon" has no descenders, so without an underscore the row two below the baseline is empty.
  EXPECT_EQ(plain.count(0, 5, 13, 5 + width, 14), 0);
  EXPECT_GT(TextWidth(bold.hps(), "nanon"), TextWidth(plain.hps(), "nanon"));
  EXPECT_GT(bold.count(0), plain.count(0));
  FONTMETRICS fm;
  GpiQueryFontMetrics(bold.hps(), sizeof fm, &fm);
  EXPECT_TRUE(fm.fsSelection & FATTR_SEL_BOLD);
  EXPECT_STREQ(fm.szFamilyname, "Liberation Sans");
}

TEST(GpiText, CodePage850LettersAreDrawn) {
  TestWindow a(60, 30), umlaut(60, 30);
  POINTL at = P(5, 8);
  GpiSetColor(a.hps(), CLR_BLACK);
  GpiSetColor(umlaut.hps(), CLR_BLACK);
  GpiCharStringAt(a.hps(), &at, 1, "a");
  GpiCharStringAt(umlaut.hps(), &at, 1, "\x84");  // a with diaeresis
  EXPECT_GT(umlaut.count(0), 0);
  EXPECT_NE(umlaut.snapshot(), a.snapshot());
  // The accent changes the picture but not the advance.
  EXPECT_EQ(TextWidth(a.hps(), "a"), TextWidth(umlaut.hps(), "\x84"));
  EXPECT_EQ(TextWidth(a.hps(), "\t\r"), 0);  // control codes take no room
}

TEST(GpiText, InvertedTextTwiceRestores) {
  TestWindow w(120, 30);
  GpiSetColor(w.hps(), CLR_BLUE);
  // Box corners are inclusive, so these two cover the whole 120 x 30 window. Inverting the blue
  // then gives exactly 0xFFFF00.
  POINTL a = P(0, 0), b = P(119, 29);
  GpiMove(w.hps(), &a);
  GpiBox(w.hps(), DRO_FILL, &b, 0, 0);
  const auto before = w.snapshot();
  GpiSetMix(w.hps(), FM_INVERT);
  POINTL at = P(5, 10);
  GpiCharStringAt(w.hps(), &at, 6, "Invert");
  EXPECT_GT(w.count(0xFFFF00), 0);
  // The second pass restores the picture only if each inked pixel is flipped completely. A
  // half-blended inversion would take a channel from 0 to about 128 and leave it there.
  GpiCharStringAt(w.hps(), &at, 6, "Invert");
  EXPECT_EQ(w.snapshot(), before);
}

TEST(GpiText, FontListHasOutlineFontsOnly) {
  TestWindow w(10, 10);
  LONG want = 0;
  // Asking with a count of 0 and no buffer returns how many fonts there are, which sizes the list.
  // The second call returns the number that did not fit, here 0, and sets the count to the entries
  // written.
  const LONG total = GpiQueryFonts(w.hps(), QF_PUBLIC, nullptr, &want, sizeof(FONTMETRICS), nullptr);
  EXPECT_GE(total, 5);
  std::vector<FONTMETRICS> list(static_cast<std::size_t>(total));
  want = total;
  EXPECT_EQ(GpiQueryFonts(w.hps(), QF_PUBLIC, nullptr, &want, sizeof(FONTMETRICS), list.data()), 0);
  EXPECT_EQ(want, total);
  for (const FONTMETRICS& fm : list) {
    EXPECT_TRUE(fm.fsDefn & FM_DEFN_OUTLINE) << fm.szFacename;
    EXPECT_GT(fm.lMatch, 0);
  }
  for (const char* face : {"System Proportional", "System Monospaced", "Courier", "Helv", "Tms Rmn"}) {
    LONG one = 1;
    FONTMETRICS fm;
    EXPECT_EQ(GpiQueryFonts(w.hps(), QF_PUBLIC, face, &one, sizeof fm, &fm), 0) << face;
    EXPECT_EQ(one, 1);
    EXPECT_STREQ(fm.szFacename, face);
  }
  // The count goes in as the room available and comes out as the entries found, so it drops from 5
  // to 0 for an unknown face.
  LONG none = 5;
  FONTMETRICS fm[5];
  EXPECT_EQ(GpiQueryFonts(w.hps(), QF_PUBLIC, "Nope", &none, sizeof(FONTMETRICS), fm), 0);
  EXPECT_EQ(none, 0);
}

TEST(GpiText, ReplacingTheSelectedFontTakesEffect) {
  TestWindow w(10, 10);
  SelectFont(w.hps(), "Helv", 8);
  const LONG small = TextHeight(w.hps(), "X");
  SelectFont(w.hps(), "Helv", 24);  // same id, still selected
  EXPECT_GT(TextHeight(w.hps(), "X"), small);
  // The default font is selected first so that font 1 is no longer in use when it is deleted. A
  // second delete finds nothing and fails.
  EXPECT_TRUE(GpiSetCharSet(w.hps(), LCID_DEFAULT));
  EXPECT_TRUE(GpiDeleteSetId(w.hps(), 1));
  EXPECT_FALSE(GpiDeleteSetId(w.hps(), 1));
  // The height is back to 16 although the last character box set here was 32 pixels (96 * 24 /
  // 72).
  EXPECT_EQ(TextHeight(w.hps(), "X"), 16);
}

}  // namespace
