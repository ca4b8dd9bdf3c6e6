// Applying drawing settings. Colours are set as RGB values with the space in RGB mode: the
// fixed numbers as the RGB values of the colours they name, so that a line colour set before
// a user-colour fill keeps its meaning.
#include "graphics/draw_apply.h"

#include "lpx/colours.h"
#include "lpx/instance.h"

using namespace pm;

namespace {

// The system colour each fixed number 0 ... 15 draws in; CLR_BLACK for the unlisted ones.
constexpr LONG kFixed[16] = {
    CLR_WHITE, CLR_BLACK,    CLR_RED,      CLR_GREEN, CLR_DARKBLUE, CLR_CYAN,  CLR_YELLOW, CLR_DARKPINK,
    CLR_PALEGRAY, CLR_DARKGRAY, CLR_PINK,  CLR_BLACK, CLR_BLUE,     CLR_BLACK, CLR_BLACK,  CLR_BLACK,
};

LONG lineType(int16_t type) {
  switch (type) {
    case 2: return LINETYPE_SHORTDASH;
    case 3: return LINETYPE_DOT;
    case 4: return LINETYPE_DASHDOT;
    case 5: return LINETYPE_DASHDOUBLEDOT;
    case 6: return LINETYPE_ALTERNATE;
    default: return LINETYPE_DEFAULT;
  }
}

}  // namespace

LONG Lpx_Color_RGB(int16_t instance, int16_t number) {
  if (number >= 0 && number < 16) return DefaultColorRGB(kFixed[number]);
  if (number >= LPX_FIRST_USER_COLOR && number <= LPX_LAST_USER_COLOR) {
    int16_t r = 0, g = 0, b = 0;
    Li_Get_Usercolor_RGB(instance, number, &r, &g, &b);
    return static_cast<LONG>(r << 16 | g << 8 | b);
  }
  return 0;
}

void Lpx_Apply_Color(HPS hps, int16_t instance, LONG primitive, int16_t number) {
  // Without RGB mode the value cannot be shown: black, as the index of an unknown colour.
  const bool rgb = GpiQueryColorData(hps) == LCOLF_RGB || GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  AREABUNDLE bundle;
  bundle.lColor = rgb ? Lpx_Color_RGB(instance, number) : CLR_BLACK;
  GpiSetAttrs(hps, primitive, ABB_COLOR, 0, &bundle);
}

void Lpx_Apply_Writemode(HPS hps, LpxSettings* s) {
  if (s->writeModeApplied) return;
  s->writeModeApplied = 1;
  GpiSetBackColor(hps, CLR_WHITE);
  switch (s->writeMode) {
    case 1:
      GpiSetMix(hps, FM_OVERPAINT);
      GpiSetBackMix(hps, BM_OVERPAINT);
      break;
    case 2:
      GpiSetMix(hps, FM_OVERPAINT);
      GpiSetBackMix(hps, BM_LEAVEALONE);
      break;
    case 3:
      GpiSetMix(hps, FM_INVERT);
      GpiSetBackMix(hps, BM_LEAVEALONE);
      break;
    case 4:
      // Nothing is drawn: neither the foreground nor the background.
      GpiSetMix(hps, FM_LEAVEALONE);
      GpiSetBackMix(hps, BM_LEAVEALONE);
      break;
    default:
      break;
  }
}

void Lpx_Apply_Line(HPS hps, int16_t instance, LpxSettings* s) {
  Lpx_Apply_Color(hps, instance, PRIM_LINE, s->lineColor);
  Lpx_Apply_Writemode(hps, s);
  if (s->lineApplied) return;
  s->lineApplied = 1;
  GpiSetLineWidth(hps, s->lineWidth);
  GpiSetLineType(hps, lineType(s->lineType));
}

void Lpx_Apply_Fill(HPS hps, int16_t instance, LpxSettings* s) {
  Lpx_Apply_Writemode(hps, s);
  Lpx_Apply_Color(hps, instance, PRIM_AREA, s->fillColor);
  if (s->fillApplied) return;
  s->fillApplied = 1;
  GpiSetPattern(hps, PATSYM_DEFAULT);
}
