// Logical fonts, the character box, text alignment, drawing text and text measurements.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>

#include "gpi/text_render.h"

namespace pm {
namespace {

using gpi::CurrentFont;
using gpi::DrawString;
using gpi::FindPS;
using gpi::FontInstance;
using gpi::LayOut;
using gpi::Layout;
using gpi::PageLength;
using gpi::PresentationSpace;

// Zero characters may come with a null pointer, but a negative count is refused: LayOut turns the
// count into a vector size and reads text[i] below it.
bool ValidText(LONG count, const char* text) { return count >= 0 && (count == 0 || text != nullptr); }

}  // namespace

// Stores a copy of the attributes under lLcid, replacing an earlier font with that id. The font
// realised here only proves that one can be had and decides the return value; CurrentFont realises
// the one used for drawing.
LONG GpiCreateLogFont(HPS hps, const char*, LONG lLcid, const FATTRS* pfat) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || pfat == nullptr || lLcid < 1 || lLcid > 254) return GPI_ERROR;
  FATTRS f = *pfat;
  // The name is read as a C string below, so the copy must end within its array.
  f.szFacename[FACESIZE - 1] = '\0';
  bool matched = false;
  gpi::FontSpec probe;
  probe.face = f.szFacename;
  probe.selection = f.fsSelection;
  // The default size will do for the probe; FindCurrentFont works out the real one from
  // lMaxBaselineExt or the character box.
  probe.emX = probe.emY = gpi::DefaultFontSpec().emY;
  // lMatch counts from 1 and matters only without a face name: 3 picks CatalogFaces()[2], the
  // number GpiQueryFonts reports for that face.
  if (probe.face.empty() && f.lMatch > 0 && static_cast<std::size_t>(f.lMatch) <= gpi::CatalogFaces().size()) {
    probe.face = gpi::CatalogFaces()[static_cast<std::size_t>(f.lMatch - 1)];
  }
  if (gpi::RealiseFont(probe, &matched) == nullptr) return GPI_ERROR;
  ps->fonts[lLcid] = f;
  // CurrentFont compares this serial with its memos. Redefining the selected id leaves charSet
  // unchanged, so without the step the old font would still be found.
  ++ps->fontsSerial;
  return matched ? FONT_MATCH : FONT_DEFAULT;
}

BOOL GpiDeleteSetId(HPS hps, LONG lLcid) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr) return FALSE;
  if (lLcid == LCID_ALL) {
    ps->fonts.clear();
    ++ps->fontsSerial;
    ps->state.charSet = LCID_DEFAULT;
    return TRUE;
  }
  if (ps->fonts.erase(lLcid) == 0) return FALSE;
  ++ps->fontsSerial;
  // The selected id must not outlive its entry, because GpiQueryFontMetrics looks it up with at(),
  // which throws for a missing key.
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

// The box is 16.16 fixed point in page units, so a height of 10 is 655360. It needs no serial
// step, since CurrentFont compares the box itself.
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

// Alignments in range that LayOut has no case for act like the normal ones: no horizontal offset,
// baseline at the reference point.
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

// Afterwards the current position moves by offset plus width, so left-aligned strings follow one
// another. A centred string 30 pixels wide moves it by 15, a right-aligned one not at all.
LONG GpiCharString(HPS hps, LONG lCount, const char* pchString) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || !ValidText(lCount, pchString)) return GPI_ERROR;
  return DrawString(*ps, ps->state.current, nullptr, 0, lCount, pchString, nullptr, PATSYM_SOLID);
}

LONG GpiCharStringAt(HPS hps, const POINTL* pptlPoint, LONG lCount, const char* pchString) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || pptlPoint == nullptr || !ValidText(lCount, pchString)) return GPI_ERROR;
  return DrawString(*ps, *pptlPoint, nullptr, 0, lCount, pchString, nullptr, PATSYM_SOLID);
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
  // LayOut would fall back to the font's own advances without the array, so a vector request
  // lacking it is refused here.
  if ((flOptions & CHS_VECTOR) && lCount > 0 && alAdx == nullptr) return GPI_ERROR;
  // DrawString skips filling and clipping when there is no rectangle, so the omission has to be
  // caught before it.
  if ((flOptions & (CHS_OPAQUE | CHS_CLIP)) && prclRect == nullptr) return GPI_ERROR;
  const POINTL start = *pptlStart;  // may point at the current position, which drawing moves
  return DrawString(*ps, start, prclRect, flOptions, lCount, pchString, alAdx, PATSYM_SOLID);
}

// The points are relative to the string's reference point and include the alignment offsets; the
// current position plays no part.
BOOL GpiQueryTextBox(HPS hps, LONG lCount1, const char* pchString, LONG lCount2, POINTL* aptlPoints) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || !ValidText(lCount1, pchString) || lCount2 < 0 || (lCount2 > 0 && aptlPoints == nullptr)) {
    return FALSE;
  }
  FontInstance* font = CurrentFont(*ps);
  if (font == nullptr) return FALSE;
  const Layout l = LayOut(*ps, *font, pchString, lCount1, nullptr, false);
  const LONG left = PageLength(*ps, l.offsetX, false);
  const LONG right = PageLength(*ps, l.offsetX + l.width, false);
  // Top is one row above the highest row and bottom is the lowest row itself. With ascent 12,
  // descent 3 and TA_TOP, baseRow is -11, giving top 1 and bottom -14 at one pixel per unit.
  const LONG top = PageLength(*ps, l.baseRow + l.ascent, true);
  const LONG bottom = PageLength(*ps, l.baseRow - l.descent, true);
  // The last point is where DrawString would leave the current position, relative to the start.
  const POINTL box[TXTBOX_COUNT] = {{left, top}, {left, bottom}, {right, top}, {right, bottom}, {right, 0}};
  for (LONG i = 0; i < lCount2 && i < TXTBOX_COUNT; ++i) aptlPoints[i] = box[i];
  return TRUE;
}

BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, FONTMETRICS* pfmMetrics) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || pfmMetrics == nullptr || lMetricsLength < 0) return FALSE;
  FontInstance* font = CurrentFont(*ps);
  if (font == nullptr) return FALSE;
  // A copy, because the conversions below write into it while LayOut needs the font's own metrics
  // in pixels.
  FONTMETRICS m = font->metrics();
  if (ps->state.charSet != LCID_DEFAULT) {
    const FATTRS& f = ps->fonts.at(ps->state.charSet);
    // Reports the face name that was asked for, even if another face was realised for it.
    std::memcpy(m.szFacename, f.szFacename, FACESIZE);
  }
  // Lengths are page units (the same as pixels in a PU_PELS space).
  for (LONG* v : {&m.lXHeight, &m.lMaxAscender, &m.lMaxDescender, &m.lLowerCaseAscent, &m.lLowerCaseDescent,
                  &m.lInternalLeading, &m.lExternalLeading, &m.lMaxBaselineExt, &m.lEmHeight,
                  &m.lUnderscoreSize, &m.lUnderscorePosition, &m.lStrikeoutSize, &m.lStrikeoutPosition}) {
    *v = PageLength(*ps, *v, true);
  }
  // Widths use the horizontal page scale, which may differ from the vertical one used above.
  for (LONG* v : {&m.lAveCharWidth, &m.lMaxCharInc, &m.lEmInc}) *v = PageLength(*ps, *v, false);
  std::memcpy(pfmMetrics, &m, std::min<std::size_t>(static_cast<std::size_t>(lMetricsLength), sizeof m));
  return TRUE;
}

BOOL GpiQueryWidthTable(HPS hps, LONG lFirstChar, LONG lCount, LONG* alData) {
  PresentationSpace* ps = FindPS(hps);
  // Codes stop at 255: from 250, six widths are allowed and seven refused. The sum is widened so
  // that it cannot overflow LONG.
  if (ps == nullptr || lFirstChar < 0 || lCount < 0 || lFirstChar + static_cast<long long>(lCount) > 256 ||
      (lCount > 0 && alData == nullptr)) {
    return FALSE;
  }
  FontInstance* font = CurrentFont(*ps);
  if (font == nullptr) return FALSE;
  // Each width is rounded by itself, so sums can differ from GpiQueryTextBox. At two pixels per
  // unit, three advances of 5 pixels give 3 each, 9 in all, while the box rounds 15 pixels to 8.
  for (LONG i = 0; i < lCount; ++i) alData[i] = PageLength(*ps, font->advance(static_cast<unsigned char>(lFirstChar + i)), false);
  return TRUE;
}

// On entry *plReqFonts is the room in afmMetrics, on return the number of records stored. The
// result is how many matching faces were not stored.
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
    // Counting goes on after the array is full, so that the result covers the whole catalog.
    if (stored >= *plReqFonts) continue;
    gpi::FontSpec request;
    request.face = faces[i];
    request.emX = request.emY = 10.0 * 96.0 / 72.0 * gpi::FaceScale(request.face);  // a nominal 10 points
    FontInstance* font = gpi::RealiseFont(request);
    if (font == nullptr) continue;
    FONTMETRICS m = font->metrics();
    m.lMatch = static_cast<LONG>(i + 1);
    // The record length may be shorter than ours; records are laid out at that stride.
    std::memcpy(reinterpret_cast<char*>(afmMetrics) + static_cast<std::size_t>(stored) * length, &m, length);
    ++stored;
  }
  // With five matches and room for two, two are stored and 3 is returned. Asking with room for
  // none returns the full count and needs no array.
  const LONG missing = found - stored;
  *plReqFonts = stored;
  return missing;
}

}  // namespace pm
