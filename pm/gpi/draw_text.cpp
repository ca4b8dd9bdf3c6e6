// WinDrawText: one line of text placed in a rectangle, with mnemonics, word breaks and the
// disabled (halftone) look that controls and dialogs use.
#include <cstring>
#include <string>
#include <vector>

#include "gpi/text_render.h"

namespace pm {
namespace {

using gpi::PresentationSpace;

// The characters shown from text[0, end): "~x" marks x as the mnemonic (when asked for) and
// "~~" is one tilde. `source[i]` is the index in the text of shown character i.
struct Shown {
  std::string chars;
  std::vector<LONG> source;
  long mnemonic = -1;
};

Shown ShownCharacters(const char* text, LONG end, bool mnemonics) {
  Shown s;
  for (LONG i = 0; i < end; ++i) {
    if (mnemonics && text[i] == '~') {
      if (i + 1 < end && text[i + 1] == '~') {
        ++i;
      } else {
        if (s.mnemonic < 0 && i + 1 < end) s.mnemonic = static_cast<long>(s.chars.size());
        continue;
      }
    }
    s.chars += text[i];
    s.source.push_back(i);
  }
  return s;
}

long long Width(gpi::FontInstance& font, const std::string& s, std::size_t from, std::size_t to) {
  long long w = 0;
  for (std::size_t i = from; i < to; ++i) w += font.advance(static_cast<unsigned char>(s[i]));
  return w;
}

// Fills rows [y0, y1] of columns [x0, x1] (page coordinates, inclusive) in the area attributes.
void Bar(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1) {
  if (x1 < x0 || y1 < y0) return;
  POINTL a{x0, y0}, b{x1, y1};
  GpiMove(hps, &a);
  GpiBox(hps, DRO_FILL, &b, 0, 0);
}

}  // namespace

LONG WinDrawText(HPS hps, LONG cchText, const char* lpchText, RECTL* prcl, LONG clrFore, LONG clrBack, ULONG flCmd) {
  PresentationSpace* ps = gpi::FindPS(hps);
  if (ps == nullptr || prcl == nullptr || (cchText != 0 && lpchText == nullptr)) return 0;
  const LONG length = cchText < 0 ? static_cast<LONG>(std::strlen(lpchText)) : cchText;
  gpi::FontInstance* font = gpi::CurrentFont(*ps);
  if (font == nullptr) return 0;

  LONG lineEnd = 0;
  while (lineEnd < length && lpchText[lineEnd] != '\r' && lpchText[lineEnd] != '\n') ++lineEnd;
  LONG consumed = lineEnd;
  if (consumed < length) {
    consumed += (lpchText[consumed] == '\r' && consumed + 1 < length && lpchText[consumed + 1] == '\n') ? 2 : 1;
  }
  const Shown shown = ShownCharacters(lpchText, lineEnd, (flCmd & DT_MNEMONIC) != 0);
  std::size_t count = shown.chars.size();
  const long long rectWidth = gpi::ToPixelsX(*ps, static_cast<long long>(prcl->xRight) - prcl->xLeft);
  if ((flCmd & DT_WORDBREAK) && Width(*font, shown.chars, 0, count) > rectWidth) {
    // The longest run of whole words that fits; the first word always goes.
    std::size_t fit = 0;
    std::size_t i = 0;
    while (i < count) {
      while (i < count && shown.chars[i] == ' ') ++i;
      while (i < count && shown.chars[i] != ' ') ++i;
      if (fit != 0 && Width(*font, shown.chars, 0, i) > rectWidth) break;
      fit = i;
    }
    count = fit;
    std::size_t next = fit;
    while (next < shown.chars.size() && shown.chars[next] == ' ') ++next;
    consumed = next < shown.chars.size() ? shown.source[next] : consumed;
  }

  const FONTMETRICS& m = font->metrics();
  const LONG width = gpi::PageLength(*ps, Width(*font, shown.chars, 0, count), false);
  const LONG extent = gpi::PageLength(*ps, m.lMaxBaselineExt, true);
  LONG x = prcl->xLeft;
  if (flCmd & DT_RIGHT) {
    x = prcl->xRight - width;
  } else if (flCmd & DT_CENTER) {
    x = prcl->xLeft + (prcl->xRight - prcl->xLeft - width) / 2;
  }
  LONG bottom = prcl->yTop - extent;  // DT_TOP: the text box's top row is the rectangle's
  if (flCmd & DT_BOTTOM) {
    bottom = prcl->yBottom;
  } else if (flCmd & DT_VCENTER) {
    bottom = prcl->yBottom + (prcl->yTop - prcl->yBottom - extent) / 2;
  }
  if (flCmd & DT_QUERYEXTENT) {
    *prcl = RECTL{x, bottom, x + width, bottom + extent};
    return consumed;
  }

  const LONG saved = GpiSavePS(hps);
  if (!(flCmd & DT_TEXTATTRS)) {
    GpiSetColor(hps, clrFore);
    GpiSetBackColor(hps, clrBack);
  }
  GpiSetMix(hps, FM_OVERPAINT);
  GpiSetBackMix(hps, BM_LEAVEALONE);
  GpiSetPattern(hps, PATSYM_SOLID);
  GpiIntersectClipRectangle(hps, prcl);
  AREABUNDLE area;
  if (flCmd & DT_ERASERECT) {
    area.lColor = ps->state.chr.backColor;
    GpiSetAttrs(hps, PRIM_AREA, ABB_COLOR, 0, &area);
    Bar(hps, prcl->xLeft, prcl->yBottom, prcl->xRight - 1, prcl->yTop - 1);
  }
  area.lColor = ps->state.chr.color;  // the lines below are drawn in the text colour
  GpiSetAttrs(hps, PRIM_AREA, ABB_COLOR, 0, &area);
  const LONG pattern = (flCmd & DT_HALFTONE) ? PATSYM_HALFTONE : PATSYM_SOLID;
  GpiSetTextAlignment(hps, TA_LEFT, TA_BOTTOM);
  gpi::DrawString(*ps, POINTL{x, bottom}, nullptr, CHS_LEAVEPOS, static_cast<LONG>(count), shown.chars.data(),
                  nullptr, pattern);
  // Lines under or through the text, and under the mnemonic character.
  GpiSetPattern(hps, pattern);
  const LONG base = bottom + gpi::PageLength(*ps, m.lMaxDescender, true);  // the row the letters stand on
  const LONG underTop = base - gpi::PageLength(*ps, m.lUnderscorePosition, true);
  const LONG underBottom = underTop - gpi::PageLength(*ps, m.lUnderscoreSize, true) + 1;
  if (flCmd & DT_UNDERSCORE) Bar(hps, x, underBottom, x + width - 1, underTop);
  if (flCmd & DT_STRIKEOUT) {
    const LONG strike = base - 1 + gpi::PageLength(*ps, m.lStrikeoutPosition, true);
    Bar(hps, x, strike, x + width - 1, strike + gpi::PageLength(*ps, m.lStrikeoutSize, true) - 1);
  }
  if (shown.mnemonic >= 0 && static_cast<std::size_t>(shown.mnemonic) < count) {
    const std::size_t i = static_cast<std::size_t>(shown.mnemonic);
    const LONG from = x + gpi::PageLength(*ps, Width(*font, shown.chars, 0, i), false);
    const LONG to = from + gpi::PageLength(*ps, font->advance(static_cast<unsigned char>(shown.chars[i])), false) - 1;
    Bar(hps, from, underBottom, to, underTop);
  }
  GpiRestorePS(hps, saved);
  return consumed;
}

}  // namespace pm
