// The row-by-row drawing paths against the coverage-mask path they stand in for: a filled
// rectangle, a glyph blended straight into the rows, square boxes, straight lines, and text
// drawn letter by letter against the same text drawn through a mask (underlined).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "gpi/canvas.h"
#include "gpi/pixel_rows.h"
#include "gpi/text_render.h"
#include "surface_fixture.h"

namespace {

using namespace pm;
using gpi::Canvas;
using gpi::Ink;
using gpi::Mask;
using gpitest::P;
using gpitest::TestWindow;

constexpr int kSide = 24;

// A surface of kSide x kSide with a different colour in every pixel.
struct Picture {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSide, kSide);
  Picture() {
    cairo_surface_flush(surface);
    auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < kSide; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
      for (int x = 0; x < kSide; ++x) row[x] = 0xFF000000u | static_cast<std::uint32_t>(x * 10 << 16 | y * 10 << 8 | (x ^ y) * 9);
    }
    cairo_surface_mark_dirty(surface);
  }
  ~Picture() { cairo_surface_destroy(surface); }
  std::vector<std::uint32_t> pixels() const {
    cairo_surface_flush(surface);
    std::vector<std::uint32_t> out;
    const auto* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < kSide; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface));
      out.insert(out.end(), row, row + kSide);
    }
    return out;
  }
  // Two overlapping visible rectangles, so runs of a row are merged.
  gpi::DrawTarget target(std::vector<gpi::DeviceRect>* changes) const {
    gpi::DrawTarget t;
    t.surface = surface;
    t.originX = 0;
    t.originY = kSide - 1;
    t.clip = {{2, 1, 15, 20}, {9, 5, 23, 23}};
    t.width = t.height = kSide;
    t.changed = [changes](const gpi::DeviceRect& r) { changes->push_back(r); };
    return t;
  }
};

bool SameRects(const std::vector<gpi::DeviceRect>& a, const std::vector<gpi::DeviceRect>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::memcmp(&a[i], &b[i], sizeof a[i]) != 0) return false;
  }
  return true;
}

TEST(PaintPaths, RectangleDrawsWhatAFullMaskDraws) {
  const LONG mixes[] = {FM_OVERPAINT, FM_DEFAULT, FM_XOR, FM_INVERT, FM_AND, FM_LEAVEALONE, FM_NOTCOPYSRC};
  const LONG backMixes[] = {BM_LEAVEALONE, BM_OVERPAINT, BM_XOR, BM_DEFAULT};
  const LONG patterns[] = {PATSYM_SOLID, PATSYM_DEFAULT, PATSYM_HALFTONE, PATSYM_DIAG1, PATSYM_DENSE3, PATSYM_BLANK};
  const gpi::DeviceRect rect{-3, 4, 19, 30};  // reaches past the surface
  for (LONG mix : mixes) {
    for (LONG backMix : backMixes) {
      for (LONG pattern : patterns) {
        SCOPED_TRACE(testing::Message() << "mix " << mix << " back mix " << backMix << " pattern " << pattern);
        const Ink ink{0x3366CC, 0xCC9933, mix, backMix, pattern};
        Picture byMask, byRect;
        std::vector<gpi::DeviceRect> maskChanges, rectChanges;
        {
          const gpi::DrawTarget target = byMask.target(&maskChanges);
          Canvas canvas(target, nullptr);
          Mask full(gpi::Intersect(rect, canvas.bounds()));
          for (int y = full.box().y0; y < full.box().y1; ++y) full.span(y, full.box().x0, full.box().x1);
          gpi::PaintMask(canvas, full, ink);
        }
        {
          const gpi::DrawTarget target = byRect.target(&rectChanges);
          Canvas canvas(target, nullptr);
          gpi::PaintRect(canvas, rect, ink);
        }
        EXPECT_EQ(byMask.pixels(), byRect.pixels());
        EXPECT_TRUE(SameRects(maskChanges, rectChanges));
      }
    }
  }
}

TEST(PaintPaths, GlyphBlendsAsItsMaskDoes) {
  // Coverage with empty, partial and full pixels, placed so that it is clipped on three sides.
  constexpr int kW = 9, kH = 7;
  std::uint8_t coverage[kW * kH];
  for (int i = 0; i < kW * kH; ++i) coverage[i] = static_cast<std::uint8_t>(i % 5 == 0 ? 0 : i % 7 == 0 ? 255 : i * 37);
  const struct {
    long long x, y;
  } places[] = {{4, 4}, {-3, 2}, {18, 19}, {10, -2}, {40, 40}};
  for (const auto& at : places) {
    SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y);
    Picture byMask, byGlyph;
    std::vector<gpi::DeviceRect> ignored;
    {
      const gpi::DrawTarget target = byMask.target(&ignored);
      Canvas canvas(target, nullptr);
      Mask mask(gpi::Intersect(gpi::DeviceRect{static_cast<int>(at.x), static_cast<int>(at.y),
                                               static_cast<int>(at.x + kW), static_cast<int>(at.y + kH)},
                               canvas.bounds()));
      for (int r = 0; r < kH; ++r) {
        for (int c = 0; c < kW; ++c) {
          mask.add(static_cast<int>(at.x + c), static_cast<int>(at.y + r), coverage[r * kW + c]);
        }
      }
      gpi::PaintMask(canvas, mask, Ink{0x102030, 0xFFFFFF, FM_OVERPAINT, BM_LEAVEALONE, PATSYM_SOLID});
    }
    {
      const gpi::DrawTarget target = byGlyph.target(&ignored);
      Canvas canvas(target, nullptr);
      gpi::PaintGlyph(canvas, at.x, at.y, kW, kH, coverage, 0x102030);
    }
    EXPECT_EQ(byMask.pixels(), byGlyph.pixels());
  }
}

TEST(PaintPaths, SquareBoxOutlineIsPenDeepAndTheFillIsTheRest) {
  for (int pen = 1; pen <= 4; ++pen) {
    for (int side = 1; side <= 9; ++side) {
      SCOPED_TRACE(testing::Message() << "pen " << pen << " side " << side);
      TestWindow w(16, 16);
      GpiSetLineWidth(w.hps(), pen * LINEWIDTH_NORMAL);
      GpiSetColor(w.hps(), CLR_RED);
      AREABUNDLE ab;
      ab.lColor = CLR_BLUE;
      GpiSetAttrs(w.hps(), PRIM_AREA, ABB_COLOR, 0, &ab);
      POINTL a = P(3, 3), b = P(3 + side - 1, 3 + side + 1);  // side x (side + 2)
      GpiMove(w.hps(), &a);
      GpiBox(w.hps(), DRO_OUTLINEFILL, &b, 0, 0);
      const int innerW = std::max(0, side - 2 * pen), innerH = std::max(0, side + 2 - 2 * pen);
      const int inner = innerW > 0 && innerH > 0 ? innerW * innerH : 0;
      EXPECT_EQ(w.count(0x0000FF), inner);
      EXPECT_EQ(w.count(0xFF0000), side * (side + 2) - inner);
    }
  }
}

TEST(PaintPaths, StraightLineDrawsWhatTheSameLineInTwoPiecesDraws) {
  // One segment takes the rectangle path; two collinear segments go through the mask, which
  // draws their common pixel once. Both must give the same pixels, also when inverting.
  const struct {
    POINTL a, middle, b;
  } lines[] = {{{3, 9}, {11, 9}, {20, 9}}, {{14, 2}, {14, 8}, {14, 18}}, {{20, 5}, {9, 5}, {-4, 5}},
               {{6, 6}, {6, 6}, {6, 6}}};
  for (LONG mix : {FM_OVERPAINT, FM_XOR}) {
    for (int pen = 1; pen <= 4; ++pen) {
      for (const auto& l : lines) {
        SCOPED_TRACE(testing::Message() << "mix " << mix << " pen " << pen << " from " << l.a.x << "," << l.a.y);
        std::vector<std::uint32_t> drawn[2];
        for (int pieces = 1; pieces <= 2; ++pieces) {
          TestWindow w(24, 24);
          for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) w.setDevice(x, y, static_cast<std::uint32_t>(x * 9 << 16 | y * 9 << 8 | 0x40));
          }
          GpiSetColor(w.hps(), CLR_RED);
          GpiSetMix(w.hps(), mix);
          GpiSetLineWidth(w.hps(), pen * LINEWIDTH_NORMAL);
          POINTL start = l.a;
          GpiMove(w.hps(), &start);
          if (pieces == 1) {
            GpiLine(w.hps(), &l.b);
          } else {
            const POINTL rest[2] = {l.middle, l.b};
            GpiPolyLine(w.hps(), 2, rest);
          }
          drawn[pieces - 1] = w.snapshot();
        }
        EXPECT_EQ(drawn[0], drawn[1]);
      }
    }
  }
}

TEST(PaintPaths, TextDrawsTheJointCoverageOfItsLettersAndLinesOnce) {
  // Whether letters are blended one by one or through a mask, each pixel gets the largest
  // coverage of the letters and lines over it, blended once with the background: slanted
  // and bold letters whose images overlap (some sharing pixels, some only touching), with and
  // without underscore and strikeout.
  struct Case {
    const char* face;
    USHORT selection;
    const char* text;
  };
  const Case cases[] = {
      {"Tms Rmn", FATTR_SEL_ITALIC, "ffi AVAWAY Wolf fjord"},
      {"Helv", FATTR_SEL_BOLD | FATTR_SEL_ITALIC, "jfk Tfy lf"},
      {"Helv", FATTR_SEL_UNDERSCORE, "Haus im Tal, gyp"},
      {"Tms Rmn", FATTR_SEL_ITALIC | FATTR_SEL_UNDERSCORE, "ffi jog"},
      {"Courier", FATTR_SEL_STRIKEOUT | FATTR_SEL_BOLD, "Strike out"},
      {"Helv", 0, "rn vw xy"},
  };
  constexpr int kW = 220, kH = 40;
  constexpr std::uint32_t kBack = 0xE0D0C0, kInk = 0x203080;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.face << " " << c.selection << " " << c.text);
    TestWindow w(kW, kH);
    w.fill(kBack);
    FATTRS fat;
    std::strcpy(fat.szFacename, c.face);
    fat.fsSelection = c.selection;
    ASSERT_NE(GpiCreateLogFont(w.hps(), nullptr, 1, &fat), GPI_ERROR);
    GpiSetCharSet(w.hps(), 1);
    const SIZEF box{22 << 16, 22 << 16};
    GpiSetCharBox(w.hps(), &box);
    ASSERT_TRUE(GpiCreateLogColorTable(w.hps(), 0, LCOLF_RGB, 0, 0, nullptr));
    GpiSetColor(w.hps(), static_cast<LONG>(kInk));
    const LONG n = static_cast<LONG>(std::strlen(c.text));
    const POINTL at = P(6, 14);
    ASSERT_EQ(GpiCharStringAt(w.hps(), &at, n, c.text), GPI_OK);

    // The coverage by definition: the text's letters from (6, 14) on, bottom-up, so the
    // device row below them is kH - 14.
    gpi::FontInstance* font = gpi::CurrentFont(*gpi::FindPS(w.hps()));
    ASSERT_NE(font, nullptr);
    std::vector<std::uint8_t> cov(kW * kH, 0);
    const long long baseline = kH - 14;
    long long x = 6;
    for (LONG i = 0; i < n; ++i) {
      const gpi::GlyphImage& g = font->glyph(static_cast<unsigned char>(c.text[i]));
      for (int r = 0; r < g.rows; ++r) {
        for (int k = 0; k < g.width; ++k) {
          const long long px = x + g.left + k, py = baseline - g.top + r;
          ASSERT_TRUE(px >= 0 && px < kW && py >= 0 && py < kH);
          std::uint8_t& v = cov[static_cast<std::size_t>(py * kW + px)];
          v = std::max(v, g.coverage[static_cast<std::size_t>(r * g.width + k)]);
        }
      }
      x += font->advance(static_cast<unsigned char>(c.text[i]));
    }
    for (const auto& [first, rows] : gpi::DecorationRows(font->metrics(), baseline)) {
      for (long long y = first; y < first + rows; ++y) {
        for (long long px = 6; px < x; ++px) cov[static_cast<std::size_t>(y * kW + px)] = 255;
      }
    }
    int mismatches = 0, covered = 0;
    for (int y = 0; y < kH; ++y) {
      for (int px = 0; px < kW; ++px) {
        const std::uint8_t v = cov[static_cast<std::size_t>(y * kW + px)];
        covered += v != 0;
        const std::uint32_t expected = v == 0 ? kBack : gpi::BlendRgb(kBack, kInk, v);
        if (w.device(px, y) != expected && ++mismatches <= 3) {
          ADD_FAILURE() << "pixel " << px << ", " << y << ": " << std::hex << w.device(px, y) << " instead of "
                        << expected;
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(covered, 100);
  }
}

// Draws "Haus im Tal" (letters side by side) at (4, 10) in Helv 14 pixels, underlined or not; the window's pixels.
std::vector<std::uint32_t> DrawWord(bool underlined, LONG* underlineTop, LONG* underlineBottom) {
  TestWindow w(120, 30);
  FATTRS fat;
  std::strcpy(fat.szFacename, "Helv");
  fat.fsSelection = underlined ? FATTR_SEL_UNDERSCORE : 0;
  GpiCreateLogFont(w.hps(), nullptr, 1, &fat);
  GpiSetCharSet(w.hps(), 1);
  const SIZEF box{14 << 16, 14 << 16};
  GpiSetCharBox(w.hps(), &box);
  GpiSetColor(w.hps(), CLR_DARKBLUE);
  const POINTL at = P(4, 10);
  GpiCharStringAt(w.hps(), &at, 11, "Haus im Tal");
  FONTMETRICS m;
  GpiQueryFontMetrics(w.hps(), sizeof m, &m);
  // The underline's rows, bottom-up: below the baseline by its position, as thick as its size.
  *underlineTop = 10 - m.lUnderscorePosition;
  *underlineBottom = *underlineTop - m.lUnderscoreSize + 1;
  std::vector<std::uint32_t> out;
  for (int y = 0; y < w.height(); ++y) {
    for (int x = 0; x < w.width(); ++x) out.push_back(w.at(x, y));
  }
  return out;
}

TEST(PaintPaths, UnderlinedTextDiffersFromPlainTextOnlyInTheUnderline) {
  LONG top = 0, bottom = 0;
  const std::vector<std::uint32_t> plain = DrawWord(false, &top, &bottom);
  const std::vector<std::uint32_t> underlined = DrawWord(true, &top, &bottom);
  ASSERT_EQ(plain.size(), underlined.size());
  int differing = 0, outside = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (plain[i] == underlined[i]) continue;
    ++differing;
    const LONG y = static_cast<LONG>(i / 120);
    if (y < bottom || y > top) ++outside;
  }
  EXPECT_GT(differing, 0);  // the underline is drawn
  EXPECT_EQ(outside, 0);    // and the letters are the same pixels either way
}

}  // namespace
