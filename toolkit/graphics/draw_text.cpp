// Text primitives: text at a point, text with tabs, text centred in a box, text size, and
// scrolling a part of the work area.
#include <cstring>
#include <string>

#include "graphics/draw_apply.h"
#include "graphics/draw_surface.h"
#include "graphics/draw_text.h"
#include "lpx/instance.h"
#include "pm/win.h"

using namespace pm;

extern "C" {

void L_Text(int16_t window, int16_t x, int16_t y, const char* text) {
  LpxDrawing d(window);
  if (!d.ok() || !text) return;
  Lpx_Apply_Text(d.hps(), d.instance(), d.settings());
  const POINTL at = d.at(x, y);
  GpiCharStringAt(d.hps(), &at, static_cast<LONG>(std::strlen(text)), text);
}

void L_Text_Rect(int16_t window, const LpxRect* rect, const char* text, int16_t) {
  LpxDrawing d(window);
  if (!d.ok() || !rect || !text) return;
  Lpx_Apply_Text(d.hps(), d.instance(), d.settings());
  // The box (x1, y1) ... (x2 - 1, y2 - 1); RECTL excludes its right and top edges.
  RECTL box{rect->x1, d.top() - (rect->y2 - 1), rect->x2, d.top() - rect->y1 + 1};
  WinDrawText(d.hps(), -1, text, &box, 0, 0, DT_CENTER | DT_VCENTER | DT_TEXTATTRS);
}

void L_Get_Text_Size(int16_t window, const char* text, int16_t* width, int16_t* height) {
  LpxDrawing d(window);
  if (!d.ok() || !text) return;
  Lpx_Apply_Font(d.hps(), d.settings());
  POINTL box[TXTBOX_COUNT];
  GpiQueryTextBox(d.hps(), static_cast<LONG>(std::strlen(text)), text, TXTBOX_COUNT, box);
  if (width) *width = static_cast<int16_t>(box[TXTBOX_TOPRIGHT].x - box[TXTBOX_TOPLEFT].x);
  if (height) *height = static_cast<int16_t>(box[TXTBOX_TOPLEFT].y - box[TXTBOX_BOTTOMLEFT].y);
}

void L_Get_Font_Height(int16_t window, int16_t* ascent, int16_t* descent) {
  LpxDrawing d(window);
  if (!d.ok()) return;
  Lpx_Apply_Font(d.hps(), d.settings());
  FONTMETRICS m;
  if (!GpiQueryFontMetrics(d.hps(), sizeof m, &m)) return;
  if (ascent) *ascent = static_cast<int16_t>(m.lMaxAscender);
  if (descent) *descent = static_cast<int16_t>(m.lMaxDescender);
}

void L_Format_Text(int16_t window, int16_t x, int16_t y, const char* text) {
  if (!text) return;
  int16_t tab = 0, ignored = 0;
  L_Get_Text_Size(window, "        ", &tab, &ignored);
  // Tab stops lie at multiples of the width of eight spaces from the work area's left edge;
  // a piece that ends exactly on a stop goes on at the next one.
  for (const char* piece = text;;) {
    const char* next = std::strchr(piece, '\t');
    if (!next || tab <= 0) {
      L_Text(window, x, y, piece);
      return;
    }
    const std::string part(piece, next);
    L_Text(window, x, y, part.c_str());
    int16_t width = 0;
    L_Get_Text_Size(window, part.c_str(), &width, &ignored);
    x = static_cast<int16_t>(((x + width) / tab + 1) * tab);
    piece = next + 1;
  }
}

void L_Scroll_Rect(int16_t window, const LpxRect* rect, int16_t dx, int16_t dy, int16_t update) {
  if (window == -1 || !rect) return;
  LpxWindow* w = L_get_wind_ptr(window);
  if (!w) return;
  const int32_t top = Li_top_row(window);
  const RECTL box{rect->x1, top - (rect->y2 - 1), rect->x2, top - rect->y1 + 1};
  WinScrollWindow(w->client, dx, dy, &box, nullptr, NULLHANDLE, nullptr, update ? SW_INVALIDATERGN : 0);
  if (update) WinUpdateWindow(w->client);
}

}  // extern "C"
