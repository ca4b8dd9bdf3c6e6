// Logical fonts, the character box, text alignment, drawing text and text measurements.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>

#include "gpi/font_catalog.h"
#include "gpi/raster.h"

namespace pm {
namespace {

using gpi::DevPoint;
using gpi::DeviceRect;
using gpi::FindPS;
using gpi::FontInstance;
using gpi::PresentationSpace;

// The font text is drawn with now: the selected logical font at the character box, or the
// default font.
FontInstance* CurrentFont(const PresentationSpace& ps) {
  if (ps.state.charSet != LCID_DEFAULT) {
    auto it = ps.fonts.find(ps.state.charSet);
    if (it != ps.fonts.end()) {
      const FATTRS& f = it->second;
      gpi::FontSpec spec;
      spec.face.assign(f.szFacename, strnlen(f.szFacename, FACESIZE));
      const auto& catalog = gpi::CatalogFaces();
      if (spec.face.empty() && f.lMatch > 0 && static_cast<std::size_t>(f.lMatch) <= catalog.size()) {
        spec.face = catalog[static_cast<std::size_t>(f.lMatch - 1)];
      }
      spec.selection = f.fsSelection;
      if (f.lMaxBaselineExt > 0 && !(f.fsFontUse & FATTR_FONTUSE_OUTLINE)) {
        spec.baselineExtent = std::max(1LL, gpi::ToPixelsY(ps, f.lMaxBaselineExt));
      } else {
        spec.emY = std::fabs(ps.state.charBox.cy / 65536.0 * gpi::PageScaleY(ps));
        spec.emX = std::fabs(ps.state.charBox.cx / 65536.0 * gpi::PageScaleX(ps));
        if (spec.emX <= 0) spec.emX = spec.emY;
      }
      if (FontInstance* font = gpi::RealiseFont(spec)) return font;
    }
  }
  return gpi::RealiseFont(gpi::DefaultFontSpec());
}

// Where a string goes relative to its reference point, in pixels: the advance of each
// character, the total width, the horizontal offset of its start and the row (relative to the
// reference row, y up) on which its letters stand.
struct Layout {
  std::vector<long long> advances;
  long long width = 0;
  long long offsetX = 0;
  long long baseRow = 0;
  long long ascent = 0;
  long long descent = 0;
};

Layout LayOut(const PresentationSpace& ps, FontInstance& font, const char* text, LONG count, const LONG* adx) {
  Layout l;
  const FONTMETRICS& m = font.metrics();
  l.ascent = m.lMaxAscender;
  l.descent = m.lMaxDescender;
  l.advances.resize(static_cast<std::size_t>(count));
  for (LONG i = 0; i < count; ++i) {
    const long long a = adx != nullptr ? gpi::ToPixelsX(ps, adx[i]) : font.advance(static_cast<unsigned char>(text[i]));
    l.advances[static_cast<std::size_t>(i)] = a;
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

DeviceRect RectToDevice(const PresentationSpace& ps, const gpi::DrawTarget& target, const RECTL& r) {
  const DevPoint a = gpi::ToDevice(ps, target, POINTL{r.xLeft, r.yTop});
  const DevPoint b = gpi::ToDevice(ps, target, POINTL{r.xRight, r.yBottom});
  return DeviceRect{gpi::ClampCoord(a.x), gpi::ClampCoord(a.y + 1), gpi::ClampCoord(b.x), gpi::ClampCoord(b.y + 1)};
}

LONG DrawText(PresentationSpace& ps, const POINTL& at, const RECTL* rect, ULONG options, LONG count,
              const char* text, const LONG* adx) {
  FontInstance* font = CurrentFont(ps);
  if (font == nullptr) return GPI_ERROR;
  const Layout l = LayOut(ps, *font, text, count, (options & CHS_VECTOR) ? adx : nullptr);
  const FONTMETRICS& m = font->metrics();
  gpi::DrawTarget target;
  if (gpi::ResolveTarget(ps, target)) {
    std::optional<DeviceRect> clip = gpi::DeviceClip(ps, target);
    DeviceRect rectDev;
    if (rect != nullptr) rectDev = RectToDevice(ps, target, *rect);
    if (rect != nullptr && (options & CHS_CLIP)) {
      clip = clip ? gpi::Intersect(*clip, rectDev) : rectDev;
      if (clip->empty()) clip = DeviceRect{0, 0, 0, 0};
    }
    gpi::Canvas canvas(target, clip ? &*clip : nullptr);
    const DevPoint ref = gpi::ToDevice(ps, target, at);
    const long long penX = ref.x + l.offsetX;
    const long long baseline = ref.y - l.baseRow + 1;  // first device row below the letters
    const DeviceRect textBox{gpi::ClampCoord(penX), gpi::ClampCoord(baseline - l.ascent),
                             gpi::ClampCoord(penX + l.width), gpi::ClampCoord(baseline + l.descent)};
    gpi::Ink back = gpi::MakeInk(ps, ps.state.chr, PATSYM_BLANK);
    if (rect != nullptr && (options & CHS_OPAQUE)) {
      gpi::Mask box(gpi::Intersect(rectDev, canvas.bounds()));
      for (int y = box.box().y0; y < box.box().y1; ++y) box.span(y, box.box().x0, box.box().x1);
      gpi::Ink opaque = back;
      opaque.backMix = BM_OVERPAINT;
      gpi::PaintMask(canvas, box, opaque);
    }
    const LONG backMix = ps.state.chr.backMix == BM_DEFAULT ? BM_LEAVEALONE : ps.state.chr.backMix;
    if (backMix != BM_LEAVEALONE) {
      gpi::Mask box(gpi::Intersect(textBox, canvas.bounds()));
      for (int y = box.box().y0; y < box.box().y1; ++y) box.span(y, box.box().x0, box.box().x1);
      gpi::PaintMask(canvas, box, back);
    }
    // One coverage mask for the whole string, so overlapping letters are drawn once.
    DeviceRect inkBox = textBox;
    long long x = penX;
    for (LONG i = 0; i < count; ++i) {
      const gpi::GlyphImage& g = font->glyph(static_cast<unsigned char>(text[i]));
      if (g.width > 0 && g.rows > 0) {
        inkBox = gpi::Union(inkBox, DeviceRect{gpi::ClampCoord(x + g.left), gpi::ClampCoord(baseline - g.top),
                                               gpi::ClampCoord(x + g.left + g.width),
                                               gpi::ClampCoord(baseline - g.top + g.rows)});
      }
      x += l.advances[static_cast<std::size_t>(i)];
    }
    gpi::Mask ink(gpi::Intersect(inkBox, canvas.bounds()));
    if (!ink.empty()) {
      x = penX;
      for (LONG i = 0; i < count; ++i) {
        const gpi::GlyphImage& g = font->glyph(static_cast<unsigned char>(text[i]));
        for (int r = 0; r < g.rows; ++r) {
          const long long y = baseline - g.top + r;
          if (y < ink.box().y0 || y >= ink.box().y1) continue;
          for (int c = 0; c < g.width; ++c) {
            const long long px = x + g.left + c;
            if (px < ink.box().x0 || px >= ink.box().x1) continue;
            ink.add(static_cast<int>(px), static_cast<int>(y), g.coverage[static_cast<std::size_t>(r) * g.width + c]);
          }
        }
        x += l.advances[static_cast<std::size_t>(i)];
      }
      const USHORT sel = m.fsSelection;
      if (sel & FATTR_SEL_UNDERSCORE) {
        for (long long k = 0; k < m.lUnderscoreSize; ++k) {
          const long long y = baseline + m.lUnderscorePosition - 1 + k;
          if (y >= ink.box().y0 && y < ink.box().y1) ink.span(static_cast<int>(y), penX, penX + l.width);
        }
      }
      if (sel & FATTR_SEL_STRIKEOUT) {
        for (long long k = 0; k < m.lStrikeoutSize; ++k) {
          const long long y = baseline - m.lStrikeoutPosition - k;
          if (y >= ink.box().y0 && y < ink.box().y1) ink.span(static_cast<int>(y), penX, penX + l.width);
        }
      }
      gpi::PaintMask(canvas, ink, gpi::MakeInk(ps, ps.state.chr));
    }
  }
  if (!(options & CHS_LEAVEPOS)) {
    const long long endX = at.x + std::llround((l.offsetX + l.width) / gpi::PageScaleX(ps));
    ps.state.current = POINTL{static_cast<LONG>(std::clamp<long long>(endX, INT32_MIN, INT32_MAX)), at.y};
  }
  return GPI_OK;
}

bool ValidText(LONG count, const char* text) { return count >= 0 && (count == 0 || text != nullptr); }

LONG PageLength(const PresentationSpace& ps, long long px, bool vertical) {
  return static_cast<LONG>(std::llround(px / (vertical ? gpi::PageScaleY(ps) : gpi::PageScaleX(ps))));
}

}  // namespace

LONG GpiCreateLogFont(HPS hps, const char*, LONG lLcid, const FATTRS* pfat) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || pfat == nullptr || lLcid < 1 || lLcid > 254) return GPI_ERROR;
  FATTRS f = *pfat;
  f.szFacename[FACESIZE - 1] = '\0';
  bool matched = false;
  gpi::FontSpec probe;
  probe.face = f.szFacename;
  probe.selection = f.fsSelection;
  probe.emX = probe.emY = gpi::DefaultFontSpec().emY;
  if (probe.face.empty() && f.lMatch > 0 && static_cast<std::size_t>(f.lMatch) <= gpi::CatalogFaces().size()) {
    probe.face = gpi::CatalogFaces()[static_cast<std::size_t>(f.lMatch - 1)];
  }
  if (gpi::RealiseFont(probe, &matched) == nullptr) return GPI_ERROR;
  ps->fonts[lLcid] = f;
  return matched ? FONT_MATCH : FONT_DEFAULT;
}

BOOL GpiDeleteSetId(HPS hps, LONG lLcid) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr) return FALSE;
  if (lLcid == LCID_ALL) {
    ps->fonts.clear();
    ps->state.charSet = LCID_DEFAULT;
    return TRUE;
  }
  if (ps->fonts.erase(lLcid) == 0) return FALSE;
  if (ps->state.charSet == lLcid) ps->state.charSet = LCID_DEFAULT;
  return TRUE;
}

BOOL GpiSetCharSet(HPS hps, LONG llcid) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || (llcid != LCID_DEFAULT && ps->fonts.count(llcid) == 0)) return FALSE;
  ps->state.charSet = llcid;
  return TRUE;
}

LONG GpiQueryCharSet(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  return ps != nullptr ? ps->state.charSet : GPI_ALTERROR;
}

BOOL GpiSetCharBox(HPS hps, const SIZEF* psizfxBox) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || psizfxBox == nullptr) return FALSE;
  ps->state.charBox = *psizfxBox;
  return TRUE;
}

BOOL GpiQueryCharBox(HPS hps, SIZEF* psizfxSize) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || psizfxSize == nullptr) return FALSE;
  *psizfxSize = ps->state.charBox;
  return TRUE;
}

BOOL GpiSetTextAlignment(HPS hps, LONG lHoriz, LONG lVert) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || lHoriz < TA_NORMAL_HORIZ || lHoriz > TA_STANDARD_HORIZ || lVert < TA_NORMAL_VERT ||
      lVert > TA_STANDARD_VERT) {
    return FALSE;
  }
  ps->state.alignH = lHoriz;
  ps->state.alignV = lVert;
  return TRUE;
}

BOOL GpiQueryTextAlignment(HPS hps, LONG* plHoriz, LONG* plVert) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || plHoriz == nullptr || plVert == nullptr) return FALSE;
  *plHoriz = ps->state.alignH;
  *plVert = ps->state.alignV;
  return TRUE;
}

LONG GpiCharString(HPS hps, LONG lCount, const char* pchString) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || !ValidText(lCount, pchString)) return GPI_ERROR;
  return DrawText(*ps, ps->state.current, nullptr, 0, lCount, pchString, nullptr);
}

LONG GpiCharStringAt(HPS hps, const POINTL* pptlPoint, LONG lCount, const char* pchString) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || pptlPoint == nullptr || !ValidText(lCount, pchString)) return GPI_ERROR;
  return DrawText(*ps, *pptlPoint, nullptr, 0, lCount, pchString, nullptr);
}

LONG GpiCharStringPos(HPS hps, const RECTL* prclRect, ULONG flOptions, LONG lCount, const char* pchString,
                      const LONG* alAdx) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr) return GPI_ERROR;
  return GpiCharStringPosAt(hps, &ps->state.current, prclRect, flOptions, lCount, pchString, alAdx);
}

LONG GpiCharStringPosAt(HPS hps, const POINTL* pptlStart, const RECTL* prclRect, ULONG flOptions, LONG lCount,
                        const char* pchString, const LONG* alAdx) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || pptlStart == nullptr || !ValidText(lCount, pchString)) return GPI_ERROR;
  if ((flOptions & CHS_VECTOR) && lCount > 0 && alAdx == nullptr) return GPI_ERROR;
  if ((flOptions & (CHS_OPAQUE | CHS_CLIP)) && prclRect == nullptr) return GPI_ERROR;
  const POINTL start = *pptlStart;  // may point at the current position, which drawing moves
  return DrawText(*ps, start, prclRect, flOptions, lCount, pchString, alAdx);
}

BOOL GpiQueryTextBox(HPS hps, LONG lCount1, const char* pchString, LONG lCount2, POINTL* aptlPoints) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || !ValidText(lCount1, pchString) || lCount2 < 0 || (lCount2 > 0 && aptlPoints == nullptr)) {
    return FALSE;
  }
  FontInstance* font = CurrentFont(*ps);
  if (font == nullptr) return FALSE;
  const Layout l = LayOut(*ps, *font, pchString, lCount1, nullptr);
  const LONG left = PageLength(*ps, l.offsetX, false);
  const LONG right = PageLength(*ps, l.offsetX + l.width, false);
  const LONG top = PageLength(*ps, l.baseRow + l.ascent, true);
  const LONG bottom = PageLength(*ps, l.baseRow - l.descent, true);
  const POINTL box[TXTBOX_COUNT] = {{left, top}, {left, bottom}, {right, top}, {right, bottom}, {right, 0}};
  for (LONG i = 0; i < lCount2 && i < TXTBOX_COUNT; ++i) aptlPoints[i] = box[i];
  return TRUE;
}

BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, FONTMETRICS* pfmMetrics) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || pfmMetrics == nullptr || lMetricsLength < 0) return FALSE;
  FontInstance* font = CurrentFont(*ps);
  if (font == nullptr) return FALSE;
  FONTMETRICS m = font->metrics();
  if (ps->state.charSet != LCID_DEFAULT) {
    const FATTRS& f = ps->fonts.at(ps->state.charSet);
    std::memcpy(m.szFacename, f.szFacename, FACESIZE);
  }
  // Lengths are page units (the same as pixels in a PU_PELS space).
  for (LONG* v : {&m.lXHeight, &m.lMaxAscender, &m.lMaxDescender, &m.lLowerCaseAscent, &m.lLowerCaseDescent,
                  &m.lInternalLeading, &m.lExternalLeading, &m.lMaxBaselineExt, &m.lEmHeight,
                  &m.lUnderscoreSize, &m.lUnderscorePosition, &m.lStrikeoutSize, &m.lStrikeoutPosition}) {
    *v = PageLength(*ps, *v, true);
  }
  for (LONG* v : {&m.lAveCharWidth, &m.lMaxCharInc, &m.lEmInc}) *v = PageLength(*ps, *v, false);
  std::memcpy(pfmMetrics, &m, std::min<std::size_t>(static_cast<std::size_t>(lMetricsLength), sizeof m));
  return TRUE;
}

BOOL GpiQueryWidthTable(HPS hps, LONG lFirstChar, LONG lCount, LONG* alData) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || lFirstChar < 0 || lCount < 0 || lFirstChar + static_cast<long long>(lCount) > 256 ||
      (lCount > 0 && alData == nullptr)) {
    return FALSE;
  }
  FontInstance* font = CurrentFont(*ps);
  if (font == nullptr) return FALSE;
  for (LONG i = 0; i < lCount; ++i) alData[i] = PageLength(*ps, font->advance(static_cast<unsigned char>(lFirstChar + i)), false);
  return TRUE;
}

LONG GpiQueryFonts(HPS hps, ULONG, const char* pszFacename, LONG* plReqFonts, LONG lMetricsLength,
                   FONTMETRICS* afmMetrics) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || plReqFonts == nullptr || *plReqFonts < 0 || lMetricsLength < 0 ||
      (*plReqFonts > 0 && afmMetrics == nullptr)) {
    return GPI_ALTERROR;
  }
  const auto& faces = gpi::CatalogFaces();
  LONG found = 0;
  LONG stored = 0;
  const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(lMetricsLength), sizeof(FONTMETRICS));
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (pszFacename != nullptr && strcasecmp(pszFacename, faces[i].c_str()) != 0) continue;
    ++found;
    if (stored >= *plReqFonts) continue;
    gpi::FontSpec spec;
    spec.face = faces[i];
    spec.emX = spec.emY = 10.0 * 96.0 / 72.0;  // a nominal 10 points
    FontInstance* font = gpi::RealiseFont(spec);
    if (font == nullptr) continue;
    FONTMETRICS m = font->metrics();
    m.lMatch = static_cast<LONG>(i + 1);
    // The record length may be shorter than ours; records are laid out at that stride.
    std::memcpy(reinterpret_cast<char*>(afmMetrics) + static_cast<std::size_t>(stored) * length, &m, length);
    ++stored;
  }
  const LONG missing = found - stored;
  *plReqFonts = stored;
  return missing;
}

}  // namespace pm
