// The drawing settings record of a window and its setters.
#include <cstring>

#include "lpx/draw.h"
#include "lpx/instance.h"
#include "lpx/memory.h"

extern "C" {

// The record is made on first request and kept in the window, so later calls give the same one.
// Null means a negative number, no window or no memory; the setters then return 0.
LpxSettings* L_get_setting_field(int16_t window) {
  if (window < 0) return nullptr;  // bit 15 set
  LpxWindow* w = L_get_wind_ptr(window);
  if (!w) return nullptr;
  if (!w->settings) {
    w->settings = static_cast<LpxSettings*>(Li_Calloc(w->instance, sizeof(LpxSettings)));
    if (w->settings) w->settings->window = window;
  }
  return w->settings;
}

// Clears the flags but keeps the values, so the next drawing sends the same settings again to a
// space that has not had them.
LpxSettings* Li_reset_settingsflags(int16_t window) {
  LpxSettings* s = L_get_setting_field(window);
  if (s) s->writeModeApplied = s->lineApplied = s->fillApplied = s->textApplied = 0;
  return s;
}

int16_t L_Set_Writemode(int16_t window, int16_t mode) {
  LpxSettings* s = L_get_setting_field(window);
  if (!s) return 0;
  // The same setting again changes nothing: what is applied stays applied.
  if (s->writeMode == mode) return mode;
  s->writeMode = mode;
  s->writeModeApplied = 0;
  return mode;
}

int16_t L_Line_Settings(int16_t window, int16_t color, int16_t type, int16_t width, int16_t value4,
                        int16_t value5) {
  LpxSettings* s = L_get_setting_field(window);
  if (!s) return 0;
  if (s->lineColor == color && s->lineType == type && s->lineWidth == width && s->lineValue4 == value4 &&
      s->lineValue5 == value5)
    return value5;
  s->lineColor = color;
  s->lineType = type;
  s->lineWidth = width;
  s->lineValue4 = value4;
  s->lineValue5 = value5;
  s->lineApplied = 0;
  return value5;
}

int16_t L_Fill_Settings(int16_t window, int16_t color, int16_t interior, int16_t style,
                        int16_t perimeter) {
  LpxSettings* s = L_get_setting_field(window);
  if (!s) return 0;
  if (s->fillColor == color && s->fillInterior == interior && s->fillStyle == style &&
      s->fillPerimeter == perimeter)
    return perimeter;
  s->fillColor = color;
  s->fillInterior = interior;
  s->fillStyle = style;
  s->fillPerimeter = perimeter;
  s->fillApplied = 0;
  return perimeter;
}

int16_t L_Text_Settings(int16_t window, const char* face, int16_t color, int16_t height,
                        int16_t value5, int16_t effects, int16_t hAlign, int16_t vAlign) {
  LpxSettings* s = L_get_setting_field(window);
  if (!s) return 0;
  // The colour is applied on every call; the font only when one of its settings changed, so
  // settings sent again unchanged keep the selected font. The stored face is the given one cut
  // to the field, so comparing that many characters tells whether it changed.
  s->textColor = color;
  if (s->textHeight == height && s->textValue5 == value5 && s->textEffects == effects && s->hAlign == hAlign &&
      s->vAlign == vAlign && s->textWidth == 0 &&
      std::strncmp(s->faceName, face ? face : "", sizeof s->faceName - 1) == 0)
    return effects;
  char name[sizeof s->faceName] = {};
  if (face) std::strncpy(name, face, sizeof name - 1);
  std::memcpy(s->faceName, name, sizeof name);
  s->textHeight = height;
  s->textValue5 = value5;
  s->textEffects = effects;
  s->hAlign = hAlign;
  s->vAlign = vAlign;
  s->textWidth = 0;
  s->textApplied = 0;
  return effects;
}

int16_t L_Set_Text_Width(int16_t window, int16_t width) {
  LpxSettings* s = L_get_setting_field(window);
  if (!s) return 0;
  if (s->textWidth == width) return width;
  s->textWidth = width;
  s->textApplied = 0;
  return width;
}

int16_t L_Set_Text_Modus(int16_t window, int16_t mode) {
  LpxSettings* s = L_get_setting_field(window);
  if (!s) return 0;
  s->textMode = mode;
  return mode;
}

// These do nothing: settings reach the space when a primitive is drawn, through the Lpx_Apply
// functions.
void Li_set_writemode(LpxSettings*) {}
void Li_line_settings(LpxSettings*) {}
void Li_fill_settings(LpxSettings*) {}
void L_BeginPaint(int16_t) {}
void L_EndPaint(int16_t) {}

}  // extern "C"
