// Colour tables, colours, mixes, attribute bundles, patterns, line types and widths.
#include <climits>

#include "gpi/ps.h"

namespace pm {
namespace {

using gpi::Bundle;
using gpi::ColorTable;
using gpi::FindPS;
using gpi::PresentationSpace;
using gpi::Rgb;

// RGB values of the default table, indices 0 (CLR_BACKGROUND) ... 15 (CLR_PALEGRAY).
constexpr Rgb kDefaultTable[16] = {
    0xFFFFFF, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF, 0xFFFF00, 0x000000,
    0x808080, 0x000080, 0x800000, 0x800080, 0x008000, 0x008080, 0x808000, 0xCCCCCC,
};

// The special values from CLR_FALSE up to -1 pass in every table mode. Other colours are read by
// mode: a 24-bit value in RGB mode, otherwise an index below the loaded count, or below 16 when
// nothing is loaded.
bool ValidColor(const ColorTable& t, LONG c) {
  if (c >= CLR_FALSE && c < 0) return true;
  if (t.rgb) return c >= 0 && c <= 0xFFFFFF;
  return c >= 0 && c < (t.loaded ? t.count : 16);
}

// 3 lies inside the numeric range but is refused as a foreground mix.
bool ValidMix(LONG m) { return m >= FM_DEFAULT && m <= FM_ONE && m != 3; }
bool ValidBackMix(LONG m) {
  return m == BM_DEFAULT || m == BM_OR || m == BM_OVERPAINT || m == BM_XOR || m == BM_LEAVEALONE;
}

// The pointer leads into the presentation space itself, so a write through it takes effect at
// once. An unknown primitive gives null, which callers must check.
Bundle* BundleOf(PresentationSpace& ps, LONG prim) {
  switch (prim) {
    case PRIM_LINE: return &ps.state.line;
    case PRIM_CHAR: return &ps.state.chr;
    case PRIM_MARKER: return &ps.state.marker;
    case PRIM_AREA: return &ps.state.area;
    case PRIM_IMAGE: return &ps.state.image;
    default: return nullptr;
  }
}

template <typename F>
void ForEachBundle(PresentationSpace& ps, F&& f) {
  for (Bundle* b : {&ps.state.line, &ps.state.chr, &ps.state.marker, &ps.state.area, &ps.state.image}) f(*b);
}

}  // namespace

namespace gpi {

// The special colours are settled before the table is looked at, so no loaded table can change
// them. CLR_DEFAULT is the one value that depends on the background flag: white for a background,
// black otherwise.
Rgb ResolveColor(const ColorTable& table, LONG color, bool background) {
  switch (color) {
    case CLR_FALSE: return 0x000000;
    case CLR_TRUE: return 0xFFFFFF;
    case CLR_DEFAULT: return background ? 0xFFFFFF : 0x000000;
    case CLR_WHITE: return 0xFFFFFF;
    case CLR_BLACK: return 0x000000;
    default: break;
  }
  // Other negative values must stop here, or they would index in front of the table below.
  if (color < 0) return 0;
  if (table.rgb) return static_cast<Rgb>(color) & 0xFFFFFF;
  // Colours are checked when they are set, but the table can be replaced later. Index 200, set
  // under a 256-entry table, is past the end once the table is reset, and then resolves to black.
  if (table.loaded) return color < table.count ? table.entries[static_cast<std::size_t>(color)] : 0;
  return color < 16 ? kDefaultTable[color] : 0;
}

// Colours become RGB here, against the table in force now, while both mixes are handed on as
// stored, default values included.
Ink MakeInk(const PresentationSpace& ps, const Bundle& b, LONG pattern) {
  Ink ink;
  ink.fg = ResolveColor(ps.state.colors, b.color, false);
  ink.bg = ResolveColor(ps.state.colors, b.backColor, true);
  ink.mix = b.mix;
  ink.backMix = b.backMix;
  ink.pattern = pattern;
  return ink;
}

}  // namespace gpi

LONG DefaultColorRGB(LONG lColor) {
  // -1 cannot be mistaken for a colour, since resolved colours lie between 0 and 0xFFFFFF.
  if (lColor < CLR_FALSE || lColor > CLR_PALEGRAY) return -1;
  static const ColorTable kDefaults{};  // built once: the table is a kilobyte
  return static_cast<LONG>(gpi::ResolveColor(kDefaults, lColor, false));
}

BOOL GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG lStart, LONG lCount,
                            const LONG* alTable) {
  PresentationSpace* ps = FindPS(hps);
  // A null table is accepted when the count is 0, as no entry is read then.
  if (ps == nullptr || lCount < 0 || (lCount > 0 && alTable == nullptr)) return FALSE;
  ColorTable& t = ps->state.colors;
  switch (lFormat) {
    case LCOLF_DEFAULT:
      if (flOptions & LCOL_RESET) t = ColorTable{};
      return TRUE;
    case LCOLF_RGB:
      // RGB mode needs no entries: colours are their own values from now on, so alTable is ignored
      // and loaded entries are dropped.
      t = ColorTable{};
      t.rgb = true;
      return TRUE;
    case LCOLF_CONSECRGB:
    case LCOLF_INDRGB: {
      // Changes are made in a copy that replaces the live table only at the end, so a bad entry
      // halfway through leaves the old table whole. Coming from RGB mode, there are no entries to
      // keep, so the copy starts fresh even without LCOL_RESET.
      ColorTable n = (flOptions & LCOL_RESET) || t.rgb ? ColorTable{} : t;
      // The first load starts from the 16 default colours, so indices the caller leaves out keep
      // their usual colour.
      if (!n.loaded) {
        for (int i = 0; i < 16; ++i) n.entries[static_cast<std::size_t>(i)] = kDefaultTable[i];
        n.count = 16;
      }
      n.loaded = true;
      if (lFormat == LCOLF_CONSECRGB) {
        // Comparing with 256 - lStart avoids overflow in lStart + lCount. From start 250, 6
        // entries fit and 7 are refused; start 256 passes only with a count of 0.
        if (lStart < 0 || lStart > 256 || lCount > 256 - lStart) return FALSE;
        for (LONG i = 0; i < lCount; ++i) {
          n.entries[static_cast<std::size_t>(lStart + i)] = static_cast<Rgb>(alTable[i]) & 0xFFFFFF;
        }
        // The count grows but never shrinks here: 4 entries from 20 raise 16 to 24, while 4
        // entries from 0 leave it at 16.
        if (lStart + lCount > n.count) n.count = lStart + lCount;
      } else {
        // This format holds pairs of index and colour, so an odd count would leave an index
        // without its colour.
        if (lCount % 2 != 0) return FALSE;
        for (LONG i = 0; i < lCount; i += 2) {
          const LONG index = alTable[i];
          if (index < 0 || index >= 256) return FALSE;
          n.entries[static_cast<std::size_t>(index)] = static_cast<Rgb>(alTable[i + 1]) & 0xFFFFFF;
          if (index + 1 > n.count) n.count = index + 1;
        }
      }
      t = n;
      return TRUE;
    }
    default:
      return FALSE;
  }
}

LONG GpiQueryColorData(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr) return GPI_ALTERROR;
  if (ps->state.colors.rgb) return LCOLF_RGB;
  // The table records only that it was loaded, so one loaded with LCOLF_CONSECRGB is reported as
  // LCOLF_INDRGB too.
  return ps->state.colors.loaded ? LCOLF_INDRGB : LCOLF_DEFAULT;
}

LONG GpiQueryRGBColor(HPS hps, ULONG, LONG lColor) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || !ValidColor(ps->state.colors, lColor)) return GPI_ALTERROR;
  return static_cast<LONG>(gpi::ResolveColor(ps->state.colors, lColor, false));
}

// Finds the entry with the smallest squared distance over red, green and blue. In the default
// table 0xFE0000 gives index 2 (0xFF0000) at distance 1.
LONG GpiQueryColorIndex(HPS hps, ULONG, LONG lRgbColor) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || lRgbColor < 0 || lRgbColor > 0xFFFFFF) return GPI_ALTERROR;
  const ColorTable& t = ps->state.colors;
  // In RGB mode a colour is its own index, so there is nothing to search.
  if (t.rgb) return lRgbColor;
  const int n = t.loaded ? t.count : 16;
  LONG best = 0;
  long long bestDistance = LLONG_MAX;
  for (int i = 0; i < n; ++i) {
    const Rgb c = gpi::ResolveColor(t, i, false);
    const long long dr = static_cast<long long>((c >> 16) & 0xFF) - ((lRgbColor >> 16) & 0xFF);
    const long long dg = static_cast<long long>((c >> 8) & 0xFF) - ((lRgbColor >> 8) & 0xFF);
    const long long db = static_cast<long long>(c & 0xFF) - (lRgbColor & 0xFF);
    const long long d = dr * dr + dg * dg + db * db;
    // The strict comparison lets the lowest index win a tie: 0x400000 is equally far from index 7
    // (0x000000) and index 10 (0x800000), and 7 is returned.
    if (d < bestDistance) bestDistance = d, best = i;
  }
  return best;
}

// Stores the colour as given, not its RGB value, so loading another table later changes what the
// same index draws.
BOOL GpiSetColor(HPS hps, LONG lColor) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || !ValidColor(ps->state.colors, lColor)) return FALSE;
  ForEachBundle(*ps, [&](Bundle& b) { b.color = lColor; });
  return TRUE;
}

BOOL GpiSetBackColor(HPS hps, LONG lColor) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || !ValidColor(ps->state.colors, lColor)) return FALSE;
  ForEachBundle(*ps, [&](Bundle& b) { b.backColor = lColor; });
  return TRUE;
}

// Answers from the line bundle on behalf of all five. They agree after GpiSetColor, but
// GpiSetAttrs can give another primitive a colour that does not show here.
LONG GpiQueryColor(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  return ps != nullptr ? ps->state.line.color : CLR_ERROR;
}

LONG GpiQueryBackColor(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  return ps != nullptr ? ps->state.line.backColor : CLR_ERROR;
}

BOOL GpiSetMix(HPS hps, LONG lMixMode) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || !ValidMix(lMixMode)) return FALSE;
  ForEachBundle(*ps, [&](Bundle& b) { b.mix = lMixMode; });
  return TRUE;
}

BOOL GpiSetBackMix(HPS hps, LONG lMixMode) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || !ValidBackMix(lMixMode)) return FALSE;
  ForEachBundle(*ps, [&](Bundle& b) { b.backMix = lMixMode; });
  return TRUE;
}

LONG GpiQueryMix(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  return ps != nullptr ? ps->state.line.mix : FM_ERROR;
}

LONG GpiQueryBackMix(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  return ps != nullptr ? ps->state.line.backMix : BM_ERROR;
}

BOOL GpiSetAttrs(HPS hps, LONG lPrimType, ULONG flAttrMask, ULONG flDefMask, const void* ppbunAttrs) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr) return FALSE;
  Bundle* b = BundleOf(*ps, lPrimType);
  if (b == nullptr || (flAttrMask != 0 && ppbunAttrs == nullptr)) return FALSE;
  const auto* in = static_cast<const ATTRBUNDLE*>(ppbunAttrs);
  // Changes gather in a copy, and the pattern in a local, so a refused value leaves every
  // attribute as it was.
  Bundle n = *b;
  const Bundle defaults;
  if (flAttrMask & ABB_COLOR) {
    if (!ValidColor(ps->state.colors, in->lColor)) return FALSE;
    n.color = in->lColor;
  }
  if (flAttrMask & ABB_BACK_COLOR) {
    if (!ValidColor(ps->state.colors, in->lBackColor)) return FALSE;
    n.backColor = in->lBackColor;
  }
  if (flAttrMask & ABB_MIX_MODE) {
    if (!ValidMix(in->usMixMode)) return FALSE;
    n.mix = in->usMixMode;
  }
  if (flAttrMask & ABB_BACK_MIX_MODE) {
    if (!ValidBackMix(in->usBackMixMode)) return FALSE;
    n.backMix = in->usBackMixMode;
  }
  // Defaults are applied last and win when a bit is in both masks. The caller's value for that bit
  // must still be valid, as it has been checked above.
  if (flDefMask & ABB_COLOR) n.color = defaults.color;
  if (flDefMask & ABB_BACK_COLOR) n.backColor = defaults.backColor;
  if (flDefMask & ABB_MIX_MODE) n.mix = defaults.mix;
  if (flDefMask & ABB_BACK_MIX_MODE) n.backMix = defaults.backMix;
  LONG pattern = ps->state.pattern;
  // The pattern is kept outside the bundles and belongs to areas alone. ppbunAttrs may be null
  // when only defaults are asked for, so area is read only under flAttrMask.
  if (lPrimType == PRIM_AREA) {
    const auto* area = static_cast<const AREABUNDLE*>(ppbunAttrs);
    if (flAttrMask & ABB_SYMBOL) pattern = area->usSymbol;
    if (flDefMask & ABB_SYMBOL) pattern = PATSYM_DEFAULT;
  }
  *b = n;
  ps->state.pattern = pattern;
  return TRUE;
}

// Writes the requested fields and returns the mask of those that hold their default value. Fields
// outside flAttrMask are left untouched in the caller's buffer.
LONG GpiQueryAttrs(HPS hps, LONG lPrimType, ULONG flAttrMask, void* ppbunAttrs) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || ppbunAttrs == nullptr) return GPI_ALTERROR;
  Bundle* b = BundleOf(*ps, lPrimType);
  if (b == nullptr) return GPI_ALTERROR;
  auto* out = static_cast<ATTRBUNDLE*>(ppbunAttrs);
  const Bundle defaults;
  LONG atDefault = 0;
  if (flAttrMask & ABB_COLOR) out->lColor = b->color;
  if (flAttrMask & ABB_BACK_COLOR) out->lBackColor = b->backColor;
  if (flAttrMask & ABB_MIX_MODE) out->usMixMode = static_cast<USHORT>(b->mix);
  if (flAttrMask & ABB_BACK_MIX_MODE) out->usBackMixMode = static_cast<USHORT>(b->backMix);
  if (b->color == defaults.color) atDefault |= ABB_COLOR;
  if (b->backColor == defaults.backColor) atDefault |= ABB_BACK_COLOR;
  if (b->mix == defaults.mix) atDefault |= ABB_MIX_MODE;
  if (b->backMix == defaults.backMix) atDefault |= ABB_BACK_MIX_MODE;
  if (lPrimType == PRIM_AREA) {
    auto* area = static_cast<AREABUNDLE*>(ppbunAttrs);
    if (flAttrMask & ABB_SYMBOL) area->usSymbol = static_cast<USHORT>(ps->state.pattern);
    // No pattern set is stored, so it reads as 0 and counts as default.
    if (flAttrMask & ABB_SET) area->usSet = 0;
    if (ps->state.pattern == PATSYM_DEFAULT) atDefault |= ABB_SYMBOL;
    atDefault |= ABB_SET;
  }
  // The comparisons above ignore the request, so the mask is cut down here: asking for colour and
  // mix when only the mix is at its default returns ABB_MIX_MODE.
  return atDefault & static_cast<LONG>(flAttrMask);
}

BOOL GpiSetPattern(HPS hps, LONG lPatternSymbol) {
  PresentationSpace* ps = FindPS(hps);
  // PATSYM_BLANK is tested separately because it lies outside the run from PATSYM_DEFAULT to
  // PATSYM_DIAGHATCH.
  const bool known = (lPatternSymbol >= PATSYM_DEFAULT && lPatternSymbol <= PATSYM_DIAGHATCH) ||
                     lPatternSymbol == PATSYM_BLANK;
  if (ps == nullptr || !known) return FALSE;
  ps->state.pattern = lPatternSymbol;
  return TRUE;
}

LONG GpiQueryPattern(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  return ps != nullptr ? ps->state.pattern : GPI_ALTERROR;
}

// Everything between the two end constants is accepted, so this check relies on the line type
// values being consecutive.
BOOL GpiSetLineType(HPS hps, LONG lLineType) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || lLineType < LINETYPE_DEFAULT || lLineType > LINETYPE_ALTERNATE) return FALSE;
  ps->state.lineType = lLineType;
  return TRUE;
}

LONG GpiQueryLineType(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  return ps != nullptr ? ps->state.lineType : GPI_ALTERROR;
}

// The width is kept in 16.16 fixed point without scaling, so 0x18000 means 1.5. Zero is allowed,
// negative widths are not.
BOOL GpiSetLineWidth(HPS hps, FIXED fxLineWidth) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || fxLineWidth < 0) return FALSE;
  ps->state.lineWidth = fxLineWidth;
  return TRUE;
}

FIXED GpiQueryLineWidth(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  return ps != nullptr ? ps->state.lineWidth : GPI_ALTERROR;
}

}  // namespace pm
