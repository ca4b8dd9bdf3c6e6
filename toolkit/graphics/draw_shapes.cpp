// Lines, boxes and ellipses in work-area coordinates: y becomes top row - y.
#include <cstdlib>

#include "graphics/draw_apply.h"
#include "graphics/draw_surface.h"
#include "lpx/instance.h"

using namespace pm;

namespace {

// A filled box or ellipse (rounding 0: a box) over the rectangle's pixels.
void filled(int16_t window, const LpxRect* r, bool ellipse) {
  // The destructor gives the space back on every return, the early ones included.
  LpxDrawing d(window);
  if (!d.ok() || !r) return;
  LpxSettings* s = d.settings();
  // The outline is drawn with the line attributes, so they are sent only when there is one.
  if (s->fillPerimeter) Lpx_Apply_Line(d.hps(), d.instance(), s);
  Lpx_Apply_Fill(d.hps(), d.instance(), s);
  const POINTL from = d.at(r->x1, r->y1);
  // x2 and y2 lie just outside the rectangle: x from 10 to 20 covers pixels 10 ... 19.
  const POINTL to = d.at(r->x2 - 1, r->y2 - 1);
  // Rounding as long as the whole side makes the corner arcs meet, which turns the box into an
  // ellipse. For x from 10 to 20 it is 9, the distance between the corner points.
  const LONG hRound = ellipse ? std::abs(r->x2 - r->x1 - 1) : 0;
  const LONG vRound = ellipse ? std::abs(r->y2 - r->y1 - 1) : 0;
  GpiMove(d.hps(), &from);
  GpiBox(d.hps(), s->fillPerimeter ? DRO_OUTLINEFILL : DRO_FILL, &to, hRound, vRound);
}

}  // namespace

extern "C" {

void L_Line(int16_t window, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  LpxDrawing d(window);
  if (!d.ok()) return;
  Lpx_Apply_Line(d.hps(), d.instance(), d.settings());
  const POINTL from = d.at(x1, y1);
  // The end point is used as given, unlike the exclusive x2 and y2 of a rectangle.
  const POINTL to = d.at(x2, y2);
  GpiMove(d.hps(), &from);
  GpiLine(d.hps(), &to);
}

void L_Rectangle(int16_t window, const LpxRect* r) {
  LpxDrawing d(window);
  if (!d.ok() || !r) return;
  Lpx_Apply_Line(d.hps(), d.instance(), d.settings());
  const POINTL from = d.at(r->x1, r->y1);
  const POINTL to = d.at(r->x2 - 1, r->y2 - 1);
  GpiMove(d.hps(), &from);
  GpiBox(d.hps(), DRO_OUTLINE, &to, 0, 0);
}

void L_Rect(int16_t window, const LpxRect* r) { filled(window, r, false); }

void L_Ellipse(int16_t window, const LpxRect* r) { filled(window, r, true); }

}  // extern "C"
