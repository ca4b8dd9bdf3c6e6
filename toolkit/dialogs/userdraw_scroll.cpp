// Scrolling a user-draw area: document sizes and positions, its scroll bars and the contents.
#include <algorithm>

#include "dialogs/userdraw_internal.h"
#include "pm/frame.h"
#include "util/scroll_values.h"

using namespace pm;

namespace lpxud {

namespace {

int32_t& SizeOf(LpxUserDraw* r, bool vertical) { return vertical ? r->vSize : r->hSize; }
int32_t& PositionOf(LpxUserDraw* r, bool vertical) { return vertical ? r->vPosition : r->hPosition; }

}  // namespace

int32_t Visible(const LpxUserDraw* r, bool vertical) {
  return std::max(0, vertical ? r->area.y2 - r->area.y1 : r->area.x2 - r->area.x1);
}

int32_t Limit(const LpxUserDraw* r, bool vertical) {
  const int32_t size = vertical ? r->vSize : r->hSize;
  return std::max<int32_t>(0, size - Visible(r, vertical));
}

void ApplyBar(const LpxUserDraw* r, bool vertical) {
  const HWND bar = vertical ? r->vScrollBar : r->hScrollBar;
  if (!bar) return;
  const int32_t size = vertical ? r->vSize : r->hSize;
  const int32_t position = vertical ? r->vPosition : r->hPosition;
  lpxscroll::SetBar(bar, Visible(r, vertical), size, position, Limit(r, vertical));
  WinEnableWindow(bar, size > Visible(r, vertical));
}

void ApplySize(LpxUserDraw* r, bool vertical, int32_t size) {
  SizeOf(r, vertical) = std::max<int32_t>(size, 0);
  ApplyBar(r, vertical);
  const int32_t position = PositionOf(r, vertical);
  const int32_t limit = Limit(r, vertical);
  if (position > limit) Scroll(r, vertical, limit - position);
}

void Scroll(LpxUserDraw* r, bool vertical, int32_t delta) {
  int32_t& position = PositionOf(r, vertical);
  const int32_t target = std::clamp<int32_t>(position + delta, 0, Limit(r, vertical));
  const int32_t change = target - position;
  if (change == 0) return;
  position = target;
  lpxscroll::SetBarPos(vertical ? r->vScrollBar : r->hScrollBar, target, SizeOf(r, vertical));
  if (const HWND client = r->client) {
    // The contents move against the scrolling; what comes into view is painted.
    WinScrollWindow(client, vertical ? 0 : -change, vertical ? change : 0, nullptr, nullptr, 0,
                    nullptr, SW_INVALIDATERGN);
    WinUpdateWindow(client);
  }
}

void OnScrollMessage(LpxUserDraw* r, bool vertical, MPARAM mp2) {
  int32_t delta = 0;
  if (lpxscroll::Delta(mp2, LPX_UD_LINE, Visible(r, vertical), PositionOf(r, vertical),
                       SizeOf(r, vertical), Limit(r, vertical), &delta)) {
    Scroll(r, vertical, delta);
  }
}

}  // namespace lpxud

extern "C" {

int16_t L_Set_Userdraw_Slider_Pos(LpxDialogTree* tree, int16_t object, int32_t h, int32_t v,
                                  int16_t) {
  LpxUserDraw* r = Li_get_dw_ptr(tree, object);
  if (!r) return 0;
  if (h != -1) r->hPosition = std::clamp<int32_t>(h, 0, lpxud::Limit(r, false));
  if (v != -1) r->vPosition = std::clamp<int32_t>(v, 0, lpxud::Limit(r, true));
  lpxscroll::SetBarPos(r->hScrollBar, r->hPosition, r->hSize);
  lpxscroll::SetBarPos(r->vScrollBar, r->vPosition, r->vSize);
  return 1;
}

int16_t L_Set_Userdraw_Slider_Size(LpxDialogTree* tree, int16_t object, int32_t h, int32_t v,
                                   int16_t) {
  LpxUserDraw* r = Li_get_dw_ptr(tree, object);
  if (!r) return 0;
  if (h != -1) lpxud::ApplySize(r, false, h);
  if (v != -1) lpxud::ApplySize(r, true, v);
  return 1;
}

}  // extern "C"
