// Applying the text settings: colour and write mode on every call; the font (a catalogued
// bitmap font, else a scalable one by name), its character box and the alignment when the
// text applied flag is clear.
#include <cstring>

#include "graphics/draw_apply.h"
#include "graphics/draw_text.h"
#include "graphics/font_catalogue.h"

using namespace pm;

namespace {

constexpr LONG kFontId = 1;
// Set while a logical font made here is selected in the space being drawn on; Li_end_draw
// releases it. Drawing is not re-entrant, so one note serves the process.
bool g_fontInUse = false;

USHORT selection(int16_t effects) {
  USHORT flags = 0;
  if (effects & 0x01) flags |= FATTR_SEL_BOLD;
  if (effects & 0x04) flags |= FATTR_SEL_ITALIC;
  if (effects & 0x08) flags |= FATTR_SEL_UNDERSCORE;
  // The viewer's S, STRIKE and DEL pass 0x10 as they find it in their style.
  if (effects & 0x10) flags |= FATTR_SEL_STRIKEOUT;
  return flags;
}

LONG horizontal(int16_t a) {
  switch (a) {
    case 0: return TA_LEFT;
    case 1: return TA_CENTER;
    case 2: return TA_RIGHT;
    default: return TA_NORMAL_HORIZ;
  }
}

LONG vertical(int16_t a) {
  switch (a) {
    case 0: return TA_BASE;
    case 1: return TA_TOP;
    case 3: return TA_BOTTOM;
    default: return TA_NORMAL_VERT;
  }
}

// The character box for the text height and width (0: 10 points; width 0: the height), in
// the settings' unit divided by divisor, at the device's font resolution.
void setCharBox(HPS hps, const LpxSettings* s, int32_t divisor) {
  LONG res[2] = {96, 96};
  DevQueryCaps(GpiQueryDevice(hps), CAPS_HORIZONTAL_FONT_RES, 2, res);
  const int64_t h = (s->textHeight ? s->textHeight : 10) * int64_t{10};
  const int64_t w = s->textWidth ? s->textWidth * int64_t{10} : h;
  // Sixteenths of a device pixel, rounded.
  POINTL box{static_cast<LONG>((res[0] * 16 * w / divisor + 360) / 720),
             static_cast<LONG>((res[1] * 16 * h / divisor + 360) / 720)};
  GpiConvert(hps, CVTC_DEVICE, CVTC_PAGE, 1, &box);
  const SIZEF size{box.x << 12, box.y << 12};  // sixteenths to 16.16 fixed point
  GpiSetCharBox(hps, &size);
}

// The face name into the font attributes, cut to their size (as snprintf would, without its
// cost on every change of font).
void copyFace(char* to, const char* from) {
  const size_t n = strnlen(from, FACESIZE - 1);
  std::memcpy(to, from, n);
  to[n] = 0;
}

void selectFont(HPS hps, LpxSettings* s) {
  const int32_t height = s->textHeight ? s->textHeight : 10;
  const char* face = s->faceName;
  if (std::strcmp(face, "System") == 0 && height != 10) face = "Helv";
  const int32_t points = s->textMode ? height / 100 : height;
  FATTRS fat;
  fat.fsSelection = selection(s->textEffects);
  const char* catalogueFace = nullptr;
  const LONG match = Lpx_Catalogue_Match(s->faceName, points, &catalogueFace);
  LONG created;
  if (match) {
    fat.lMatch = match;
    copyFace(fat.szFacename, catalogueFace);
    created = GpiCreateLogFont(hps, nullptr, kFontId, &fat);
  } else {
    copyFace(fat.szFacename, face);
    fat.usCodePage = 850;
    fat.fsType = 12;
    created = GpiCreateLogFont(hps, nullptr, kFontId, &fat);
    setCharBox(hps, s, 1);
  }
  // A font that cannot be created leaves the space's current font.
  if (created != GPI_ERROR) GpiSetCharSet(hps, kFontId);
}

}  // namespace

void Lpx_Apply_Text(HPS hps, int16_t instance, LpxSettings* s) {
  Lpx_Apply_Color(hps, instance, PRIM_CHAR, s->textColor);
  Lpx_Apply_Writemode(hps, s);
  Lpx_Apply_Font(hps, s);
}

void Lpx_Apply_Font(HPS hps, LpxSettings* s) {
  if (s->textApplied) return;
  s->textApplied = 1;
  g_fontInUse = true;
  selectFont(hps, s);
  GpiSetTextAlignment(hps, horizontal(s->hAlign), vertical(s->vAlign));
  if (s->textMode) setCharBox(hps, s, 100);
}

void Lpx_Release_Font(HPS hps) {
  if (!g_fontInUse) return;
  g_fontInUse = false;
  GpiSetCharSet(hps, LCID_DEFAULT);
  GpiDeleteSetId(hps, kFontId);
}
