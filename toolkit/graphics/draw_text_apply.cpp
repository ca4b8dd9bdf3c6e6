// Applying the text settings: colour and write mode on every call; the font (a catalogued
// bitmap font, else a scalable one by name), its character box and the alignment when the
// text applied flag is clear.
//
// Text is measured and drawn word by word, and a page switches between a few fonts (body,
// bold, code, headings) thousands of times. Each font asked for in a presentation space is
// therefore made once, as a logical font of its own, and asking for it again selects it by
// its id: the catalogue match and the font creation happen once per font and space.
#include <algorithm>
#include <cstring>

#include "graphics/draw_apply.h"
#include "graphics/draw_text.h"
#include "graphics/font_catalogue.h"

using namespace pm;

namespace {

// Logical font ids 1 ... kFontSlots of a space belong to the text settings.
constexpr int kFontSlots = 16;
constexpr LONG idOf(int slot) { return slot + 1; }

// What decides the logical font a selection makes (the character box is set on every
// selection of a scalable font, from the settings of the moment).
struct FontRequest {
  char face[LPX_FACE_NAME_SIZE] = {};
  int16_t height = 0;
  int16_t mode = 0;
  int16_t effects = 0;
  bool catalogued = false;  // made as a catalogued bitmap font: no character box

  bool matches(const LpxSettings* s) const {
    return height == s->textHeight && mode == s->textMode && effects == s->textEffects &&
           std::strncmp(face, s->faceName, sizeof face) == 0;
  }
};

// The logical fonts made in one presentation space. Spaces are not re-entered while another
// draws, but a paint may start inside another paint, so a few spaces are remembered.
struct SpaceFonts {
  HPS hps = NULLHANDLE;
  LONG resolution[2] = {0, 0};  // the device's font resolution, asked once (0: not yet)
  bool used[kFontSlots] = {};
  FontRequest fonts[kFontSlots];
  int next = 0;  // the slot a new font takes when every slot is in use
};

constexpr int kSpaces = 4;
SpaceFonts g_spaces[kSpaces];  // the most recently used first

// The record of the space, moved to the front; a space without one takes the place of the
// least recently used. A space forgotten that way keeps its fonts until it goes, and ids are
// deleted before they are made again, so nothing clashes if it comes back.
SpaceFonts& spaceFonts(HPS hps) {
  if (g_spaces[0].hps == hps) return g_spaces[0];
  int i = 1;
  while (i < kSpaces - 1 && g_spaces[i].hps != hps) ++i;
  if (g_spaces[i].hps != hps) g_spaces[i] = SpaceFonts{};
  g_spaces[i].hps = hps;
  std::rotate(g_spaces, g_spaces + i, g_spaces + i + 1);
  return g_spaces[0];
}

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
void setCharBox(HPS hps, SpaceFonts& space, const LpxSettings* s, int32_t divisor) {
  LONG* res = space.resolution;
  if (res[0] == 0) {
    res[0] = res[1] = 96;
    DevQueryCaps(GpiQueryDevice(hps), CAPS_HORIZONTAL_FONT_RES, 2, res);
  }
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

// Makes the logical font for the settings under the slot's id; false when it cannot be made.
bool makeFont(HPS hps, SpaceFonts& space, int slot, LpxSettings* s) {
  const int32_t height = s->textHeight ? s->textHeight : 10;
  const char* face = s->faceName;
  if (std::strcmp(face, "System") == 0 && height != 10) face = "Helv";
  const int32_t points = s->textMode ? height / 100 : height;
  FATTRS fat;
  fat.fsSelection = selection(s->textEffects);
  const char* catalogueFace = nullptr;
  const LONG match = Lpx_Catalogue_Match(s->faceName, points, &catalogueFace);
  const LONG id = idOf(slot);
  GpiDeleteSetId(hps, id);
  space.used[slot] = false;
  LONG created;
  if (match) {
    fat.lMatch = match;
    copyFace(fat.szFacename, catalogueFace);
    created = GpiCreateLogFont(hps, nullptr, id, &fat);
  } else {
    copyFace(fat.szFacename, face);
    fat.usCodePage = 850;
    fat.fsType = 12;
    created = GpiCreateLogFont(hps, nullptr, id, &fat);
    setCharBox(hps, space, s, 1);
  }
  if (created == GPI_ERROR) return false;
  FontRequest& made = space.fonts[slot];
  static_assert(sizeof made.face == sizeof s->faceName);
  std::memcpy(made.face, s->faceName, sizeof made.face);
  made.face[sizeof made.face - 1] = 0;
  made.height = s->textHeight;
  made.mode = s->textMode;
  made.effects = s->textEffects;
  made.catalogued = match != 0;
  space.used[slot] = true;
  return true;
}

// Selects the settings' font in the space, made there the first time; the space's record.
SpaceFonts& selectFont(HPS hps, LpxSettings* s) {
  SpaceFonts& space = spaceFonts(hps);
  int slot = 0;
  while (slot < kFontSlots && !(space.used[slot] && space.fonts[slot].matches(s))) ++slot;
  // Made before and still there (a reset of the space may have deleted it).
  if (slot < kFontSlots && GpiSetCharSet(hps, idOf(slot))) {
    if (!space.fonts[slot].catalogued) setCharBox(hps, space, s, 1);
    return space;
  }
  if (slot == kFontSlots) {
    slot = 0;
    while (slot < kFontSlots && space.used[slot]) ++slot;
    if (slot == kFontSlots) {
      slot = space.next;
      space.next = (space.next + 1) % kFontSlots;
    }
  }
  // A font that cannot be made leaves the space's current font.
  if (makeFont(hps, space, slot, s)) GpiSetCharSet(hps, idOf(slot));
  return space;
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
  SpaceFonts& space = selectFont(hps, s);
  GpiSetTextAlignment(hps, horizontal(s->hAlign), vertical(s->vAlign));
  if (s->textMode) setCharBox(hps, space, s, 100);
}

void Lpx_Release_Font(HPS hps) {
  for (SpaceFonts& space : g_spaces) {
    if (space.hps != hps || hps == NULLHANDLE) continue;
    GpiSetCharSet(hps, LCID_DEFAULT);
    for (int slot = 0; slot < kFontSlots; ++slot) {
      if (space.used[slot]) GpiDeleteSetId(hps, idOf(slot));
    }
    space = SpaceFonts{};
  }
}
