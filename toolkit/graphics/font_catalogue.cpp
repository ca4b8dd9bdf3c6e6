// EzfQueryFonts: filling the bitmap font catalogue from the display's public fonts.
#include "graphics/font_catalogue.h"

#include <cstring>

#include "lpx/instance.h"
#include "lpx/memory.h"
#include "pm/gpi.h"

using namespace pm;

// Each face is queried twice, first for the number of fonts and then for their metrics, and the
// match numbers of bitmap fonts at the device's resolution go into a process-wide table. The
// lookup only reads that table, so it returns 0 for everything until the query has run. The order
// of the two arrays below is the index into the table for both sides.
const char* const kLpxCatalogueFaces[LPX_CATALOGUE_FACES] = {"System Proportional", "System Monospaced",
                                                             "Courier", "Helv", "Tms Rmn"};
const int16_t kLpxCatalogueSizes[LPX_CATALOGUE_SIZES] = {80, 100, 120, 140, 180, 240};

namespace {
LONG g_catalogue[LPX_CATALOGUE_FACES][LPX_CATALOGUE_SIZES] = {};
}  // namespace

LONG Lpx_Catalogue_Match(const char* face, int32_t points, const char** catalogueFace) {
  for (int f = 0; f < LPX_CATALOGUE_FACES; ++f) {
    if (std::strcmp(face, kLpxCatalogueFaces[f]) != 0) continue;
    for (int s = 0; s < LPX_CATALOGUE_SIZES; ++s) {
      // Sizes are in tenths, so 12 points meets 120 / 10; an empty slot counts as no match.
      if (kLpxCatalogueSizes[s] / 10 == points && g_catalogue[f][s] != 0) {
        if (catalogueFace) *catalogueFace = kLpxCatalogueFaces[f];
        return g_catalogue[f][s];
      }
    }
  }
  return 0;
}

extern "C" int16_t EzfQueryFonts(HPS hps) {
  LONG resolution[2] = {96, 96};
  DevQueryCaps(GpiQueryDevice(hps), CAPS_HORIZONTAL_FONT_RES, 2, resolution);
  const int16_t instance = Li_get_current_instance();
  for (int f = 0; f < LPX_CATALOGUE_FACES; ++f) {
    LONG count = 0;
    GpiQueryFonts(hps, QF_PUBLIC, kLpxCatalogueFaces[f], &count, sizeof(FONTMETRICS), nullptr);
    if (count <= 0) continue;
    auto* fonts = static_cast<FONTMETRICS*>(Li_Calloc(instance, static_cast<int32_t>(count * sizeof(FONTMETRICS))));
    // Slots already filled for earlier faces stay usable after this return.
    if (!fonts) return 0;
    GpiQueryFonts(hps, QF_PUBLIC, kLpxCatalogueFaces[f], &count, sizeof(FONTMETRICS), fonts);
    for (LONG i = 0; i < count; ++i) {
      const FONTMETRICS& m = fonts[i];
      if (m.sXDeviceRes != resolution[0] || m.sYDeviceRes != resolution[1] || (m.fsDefn & FM_DEFN_OUTLINE)) continue;
      for (int s = 0; s < LPX_CATALOGUE_SIZES; ++s) {
        // When several fonts fit one slot, the last one listed wins.
        if (m.sNominalPointSize == kLpxCatalogueSizes[s]) g_catalogue[f][s] = m.lMatch;
      }
    }
    Li_Free(instance, fonts);
  }
  return 1;
}
