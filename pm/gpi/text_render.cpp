// Text rendering shared by the text calls: the current font, laying out a string and drawing
// it with its background, clip and decorations.
#include "gpi/text_render.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "gpi/raster.h"
#include "gpi/vector.h"

namespace pm::gpi {
namespace {

// Turns a page rectangle (y up, top and right edges excluded) into device rows (y down, bottom
// excluded), hence the + 1 on both rows. With `originY` 99 and one pixel per unit, yBottom 0 and
// yTop 10 map to rows 99 and 89, giving y0 = 90 and y1 = 100: ten rows, the last of them row 99.
DeviceRect RectToDevice(const PresentationSpace& ps, const DrawTarget& target, const RECTL& r) {
  const DevPoint a = ToDevice(ps, target, POINTL{r.xLeft, r.yTop});
  const DevPoint b = ToDevice(ps, target, POINTL{r.xRight, r.yBottom});
  return DeviceRect{ClampCoord(a.x), ClampCoord(a.y + 1), ClampCoord(b.x), ClampCoord(b.y + 1)};
}

}  // namespace

namespace {

FontInstance* FindCurrentFont(const PresentationSpace& ps) {
  if (ps.state.charSet != LCID_DEFAULT) {
    auto it = ps.fonts.find(ps.state.charSet);
    if (it != ps.fonts.end()) {
      const FATTRS& f = it->second;
      FontSpec request;
      request.face.assign(f.szFacename, strnlen(f.szFacename, FACESIZE));
      const auto& catalog = CatalogFaces();
      if (request.face.empty() && f.lMatch > 0 && static_cast<std::size_t>(f.lMatch) <= catalog.size()) {
        request.face = catalog[static_cast<std::size_t>(f.lMatch - 1)];
      }
      request.selection = f.fsSelection;
      if (f.lMaxBaselineExt > 0 && !(f.fsFontUse & FATTR_FONTUSE_OUTLINE)) {
        request.baselineExtent = std::max(1LL, ToPixelsY(ps, f.lMaxBaselineExt));
      } else {
        const double scale = FaceScale(request.face);
        request.emY = std::fabs(ps.state.charBox.cy / 65536.0 * PageScaleY(ps)) * scale;
        request.emX = std::fabs(ps.state.charBox.cx / 65536.0 * PageScaleX(ps)) * scale;
        if (request.emX <= 0) request.emX = request.emY;
      }
      if (FontInstance* font = RealiseFont(request)) return font;
    }
  }
  return RealiseFont(DefaultFontSpec());
}

}  // namespace

FontInstance* CurrentFont(const PresentationSpace& ps) {
  // Text is measured and drawn word by word in a few fonts: a font found before is taken
  // again while nothing it was found for has changed.
  const double scaleX = PageScaleX(ps), scaleY = PageScaleY(ps);
  const unsigned generation = FontGeneration();
  auto fits = [&](const PresentationSpace::FontMemo& memo) {
    return memo.font != nullptr && memo.generation == generation && memo.fontsSerial == ps.fontsSerial &&
           memo.charSet == ps.state.charSet && memo.charBox.cx == ps.state.charBox.cx &&
           memo.charBox.cy == ps.state.charBox.cy && memo.scaleX == scaleX && memo.scaleY == scaleY;
  };
  if (fits(ps.fontMemos[static_cast<std::size_t>(ps.lastFontMemo)])) {
    return ps.fontMemos[static_cast<std::size_t>(ps.lastFontMemo)].font;
  }
  for (int i = 0; i < PresentationSpace::kFontMemos; ++i) {
    if (fits(ps.fontMemos[static_cast<std::size_t>(i)])) {
      ps.lastFontMemo = i;
      return ps.fontMemos[static_cast<std::size_t>(i)].font;
    }
  }
  FontInstance* font = FindCurrentFont(ps);
  // The entries are taken in turn; realising may have released the fonts before, so the
  // generation is read afterwards.
  ps.lastFontMemo = ps.nextFontMemo;
  ps.nextFontMemo = (ps.nextFontMemo + 1) % PresentationSpace::kFontMemos;
  ps.fontMemos[static_cast<std::size_t>(ps.lastFontMemo)] = {font,       FontGeneration(), ps.fontsSerial,
                                                            ps.state.charSet, ps.state.charBox, scaleX, scaleY};
  return font;
}

Layout LayOut(const PresentationSpace& ps, FontInstance& font, const char* text, LONG count, const LONG* adx,
              bool keepAdvances) {
  Layout l;
  const FONTMETRICS& m = font.metrics();
  l.ascent = m.lMaxAscender;
  l.descent = m.lMaxDescender;
  if (keepAdvances) l.advances.resize(static_cast<std::size_t>(count));
  for (LONG i = 0; i < count; ++i) {
    const long long a = adx != nullptr ? ToPixelsX(ps, adx[i]) : font.advance(static_cast<unsigned char>(text[i]));
    if (keepAdvances) l.advances[static_cast<std::size_t>(i)] = a;
    l.width += a;
  }
  switch (ps.state.alignH) {
    case TA_CENTER: l.offsetX = -l.width / 2; break;
    case TA_RIGHT: l.offsetX = -l.width; break;
    default: l.offsetX = 0; break;
  }
  // The text box covers the rows baseRow - descent ... baseRow + ascent - 1.
  switch (ps.state.alignV) {
    case TA_TOP: l.baseRow = -(l.ascent - 1); break;
    case TA_BOTTOM: l.baseRow = l.descent; break;
    case TA_HALF: l.baseRow = -(l.ascent - l.descent - 1) / 2; break;
    default: l.baseRow = 0; break;
  }
  return l;
}

namespace {

// Where one string goes on its target, in device pixels.
struct Placement {
  long long penX = 0;
  long long baseline = 0;  // the first device row below the letters
  DeviceRect textBox;
  // Borrowed from DrawString's local rectangle, so it is valid only during that call; null when
  // there is nothing to fill.
  const DeviceRect* opaque = nullptr;  // the rectangle to fill first (CHS_OPAQUE)
  bool fillBox = false;                // the background mix draws the text box
};

}  // namespace

// The rows [first, first + count) of the underscore and strikeout lines the font asks for.
std::vector<std::pair<long long, long long>> DecorationRows(const FONTMETRICS& m, long long baseline) {
  std::vector<std::pair<long long, long long>> rows;
  // Position 1 is the row directly below the letters: with baseline 100, position 2 and size 1,
  // the line is row 101.
  if (m.fsSelection & FATTR_SEL_UNDERSCORE) rows.push_back({baseline + m.lUnderscorePosition - 1, m.lUnderscoreSize});
  if (m.fsSelection & FATTR_SEL_STRIKEOUT) {
    // The position gives the lowest row and the thickness grows upwards: baseline 100, position 5
    // and size 2 cover rows 94 and 95.
    rows.push_back({baseline - m.lStrikeoutPosition - m.lStrikeoutSize + 1, m.lStrikeoutSize});
  }
  return rows;
}

namespace {

// The backgrounds of a string: the opaque rectangle, then the text box when the background
// mix draws it; `fill(rect, ink)` fills one rectangle.
template <typename Fill>
void DrawBackgrounds(const Placement& at, const Ink& back, Fill&& fill) {
  if (at.opaque != nullptr) {
    // The requested rectangle is filled even when the background mix would leave it alone, so the
    // mix is changed in a copy; the text box below keeps the original.
    Ink opaque = back;
    opaque.backMix = BM_OVERPAINT;
    fill(*at.opaque, opaque);
  }
  if (at.fillBox) fill(at.textBox, back);
}

void RasterString(Canvas& canvas, FontInstance& font, const Layout& l, const Placement& at, const char* text,
                  LONG count, const Ink& back, const Ink& fore) {
  DrawBackgrounds(at, back, [&](const DeviceRect& r, const Ink& ink) { PaintRect(canvas, r, ink); });
  // Letters whose images overlap (kerned or slanted ones) and decorations go through one
  // coverage mask over the letters and lines, so every pixel is drawn once. Plain text in a
  // plain colour, letters side by side, is blended into the rows letter by letter, which draws
  // the same pixels.
  DeviceRect inkBox = at.textBox;
  DeviceRect letters;  // the letter images alone
  long long x = at.penX;
  long long inkRight = LLONG_MIN;  // right edge of the letter images so far
  bool overlapping = false;
  for (LONG i = 0; i < count; ++i) {
    const GlyphImage& g = font.glyph(static_cast<unsigned char>(text[i]));
    if (g.width > 0 && g.rows > 0) {
      letters = Union(letters, DeviceRect{ClampCoord(x + g.left), ClampCoord(at.baseline - g.top),
                                          ClampCoord(x + g.left + g.width), ClampCoord(at.baseline - g.top + g.rows)});
      if (x + g.left < inkRight) overlapping = true;
      inkRight = std::max(inkRight, x + g.left + g.width);
    }
    x += l.advances[static_cast<std::size_t>(i)];
  }
  inkBox = Union(inkBox, letters);
  const DeviceRect drawn = Intersect(inkBox, canvas.bounds());
  if (drawn.empty()) return;
  const bool plainInk = (fore.pattern == PATSYM_DEFAULT || fore.pattern == PATSYM_SOLID) &&
                        (fore.mix == FM_OVERPAINT || fore.mix == FM_DEFAULT);
  const auto decorations = DecorationRows(font.metrics(), at.baseline);
  if (plainInk && !overlapping && decorations.empty()) {
    x = at.penX;
    for (LONG i = 0; i < count; ++i) {
      const GlyphImage& g = font.glyph(static_cast<unsigned char>(text[i]));
      if (g.width > 0 && g.rows > 0) {
        PaintGlyph(canvas, x + g.left, at.baseline - g.top, g.width, g.rows, g.coverage.data(), fore.fg);
      }
      x += l.advances[static_cast<std::size_t>(i)];
    }
    canvas.changed(drawn);
    return;
  }
  DeviceRect covered = letters;
  for (const auto& [first, rows] : decorations) {
    covered = Union(covered, DeviceRect{ClampCoord(at.penX), ClampCoord(first), ClampCoord(at.penX + l.width),
                                        ClampCoord(first + rows)});
  }
  Mask ink(Intersect(covered, drawn));
  if (!ink.empty()) {
    const DeviceRect& box = ink.box();
    x = at.penX;
    for (LONG i = 0; i < count; ++i) {
      const GlyphImage& g = font.glyph(static_cast<unsigned char>(text[i]));
      // The part of the letter inside the mask: columns [c0, c1) and rows [r0, r1) of its image.
      const long long gx = x + g.left, gy = at.baseline - g.top;
      const long long c0 = std::max<long long>(0, box.x0 - gx), c1 = std::min<long long>(g.width, box.x1 - gx);
      const long long r0 = std::max<long long>(0, box.y0 - gy), r1 = std::min<long long>(g.rows, box.y1 - gy);
      for (long long r = r0; r < r1 && c0 < c1; ++r) {
        const std::uint8_t* src = g.coverage.data() + r * g.width + c0;
        std::uint8_t* dst = ink.row(static_cast<int>(gy + r)) + (gx + c0 - box.x0);
        for (long long c = 0; c < c1 - c0; ++c) dst[c] = std::max(dst[c], src[c]);
      }
      x += l.advances[static_cast<std::size_t>(i)];
    }
    for (const auto& [first, rows] : decorations) {
      for (long long y = first; y < first + rows; ++y) {
        if (y >= box.y0 && y < box.y1) ink.span(static_cast<int>(y), at.penX, at.penX + l.width);
      }
    }
    PaintMask(canvas, ink, fore);
  }
  canvas.changed(drawn);
}

void VectorString(VectorCanvas& canvas, FontInstance& font, const Layout& l, const Placement& at, const char* text,
                  LONG count, const Ink& back, const Ink& fore) {
  DrawBackgrounds(at, back, [&](const DeviceRect& r, const Ink& ink) { VectorRect(canvas, r, ink); });
  VectorText(canvas, font, text, count, l.advances, at.penX, at.baseline, fore);
  Ink line = fore;
  // VectorText draws letters in the plain foreground colour whatever the pattern, so the lines are
  // made solid to match.
  line.pattern = PATSYM_SOLID;
  for (const auto& [first, rows] : DecorationRows(font.metrics(), at.baseline)) {
    VectorRect(canvas, DeviceRect{ClampCoord(at.penX), ClampCoord(first), ClampCoord(at.penX + l.width), ClampCoord(first + rows)}, line);
  }
}

}  // namespace

// Lays the string out, draws it if a target can be resolved, then moves the current position.
// Without a target it still moves the position and returns GPI_OK; only a missing font is an
// error.
LONG DrawString(PresentationSpace& ps, const POINTL& at, const RECTL* rect, ULONG options, LONG count,
                const char* text, const LONG* adx, LONG pattern) {
  FontInstance* font = CurrentFont(ps);
  if (font == nullptr) return GPI_ERROR;
  // Spacing values count only with CHS_VECTOR; otherwise the font's own advances are used.
  const Layout l = LayOut(ps, *font, text, count, (options & CHS_VECTOR) ? adx : nullptr);
  DrawTarget target;
  if (ResolveTarget(ps, target)) {
    std::optional<DeviceRect> clip = DeviceClip(ps, target);
    DeviceRect rectDev;
    if (rect != nullptr) rectDev = RectToDevice(ps, target, *rect);
    if (rect != nullptr && (options & CHS_CLIP)) {
      clip = clip ? Intersect(*clip, rectDev) : rectDev;
      // An empty result must remain a set clip, because an unset one is passed on as null, which
      // means no extra limit.
      if (clip->empty()) clip = DeviceRect{0, 0, 0, 0};
    }
    const DevPoint ref = ToDevice(ps, target, at);
    Placement place;
    place.penX = ref.x + l.offsetX;
    // Rows of the layout count upwards and device rows downwards, hence the subtraction; the + 1
    // steps to the row below the letters. With `ref.y` 99, `baseRow` 0, ascent 12 and descent 3,
    // the baseline is 100 and the text box covers rows 88 to 102.
    place.baseline = ref.y - l.baseRow + 1;
    place.textBox = DeviceRect{ClampCoord(place.penX), ClampCoord(place.baseline - l.ascent),
                               ClampCoord(place.penX + l.width), ClampCoord(place.baseline + l.descent)};
    if (rect != nullptr && (options & CHS_OPAQUE)) place.opaque = &rectDev;
    place.fillBox = ps.state.chr.backMix != BM_DEFAULT && ps.state.chr.backMix != BM_LEAVEALONE;
    const Ink back = MakeInk(ps, ps.state.chr, PATSYM_BLANK);
    const Ink fore = MakeInk(ps, ps.state.chr, pattern);
    if (IsVectorTarget(target)) {
      VectorCanvas canvas(target, clip ? &*clip : nullptr);
      VectorString(canvas, *font, l, place, text, count, back, fore);
    } else {
      Canvas canvas(target, clip ? &*clip : nullptr);
      RasterString(canvas, *font, l, place, text, count, back, fore);
    }
  }
  if (!(options & CHS_LEAVEPOS)) {
    // The position moves to the right end of the aligned string: the full width by default, half
    // of it when centred, nothing when right-aligned. The result is clamped to the range of LONG,
    // and y stays.
    const long long endX = at.x + std::llround((l.offsetX + l.width) / PageScaleX(ps));
    ps.state.current = POINTL{static_cast<LONG>(std::clamp<long long>(endX, INT32_MIN, INT32_MAX)), at.y};
  }
  return GPI_OK;
}

LONG PageLength(const PresentationSpace& ps, long long px, bool vertical) {
  const double scale = vertical ? PageScaleY(ps) : PageScaleX(ps);
  if (scale == 1.0) return static_cast<LONG>(px);  // pixels: the same number
  return static_cast<LONG>(std::llround(px / scale));
}

}  // namespace pm::gpi
