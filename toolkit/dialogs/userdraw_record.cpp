// The user-draw record of a type-12 object: made when its dialog is loaded, set up by the
// client, read and changed by the operations on user-draw areas.
#include "dialogs/class_common.h"
#include "dialogs/tree_internal.h"
#include "dialogs/userdraw_internal.h"
#include "lpx/memory.h"

using namespace pm;

namespace {

// Clears the record; while a showing exists its windows and the area stay, so the area goes on
// working with the new settings.
void Clear(LpxUserDraw* r) {
  LpxUserDraw fresh{};
  fresh.frame = r->frame;
  fresh.client = r->client;
  fresh.area = r->area;
  fresh.vScrollBar = r->vScrollBar;
  fresh.hScrollBar = r->hScrollBar;
  *r = fresh;
}

// After a new set-up of a shown area: the bars take the sizes and the area is painted anew.
void Refresh(LpxUserDraw* r) {
  lpxud::ApplyBar(r, false);
  lpxud::ApplyBar(r, true);
  if (r->client) WinInvalidateRect(r->client, nullptr, FALSE);
}

}  // namespace

namespace lpxud {

Area AreaOf(HWND hwnd) {
  Area a;
  LpxObject* o = lpxctl::ObjectOf(hwnd, &a.tree);
  if (!o || o->type != LPX_OBJ_USERDRAW) return a;
  a.object = static_cast<int16_t>(WinQueryWindowUShort(hwnd, QWS_ID));
  a.record = o->block.userDraw;
  return a;
}

}  // namespace lpxud

extern "C" {

int16_t Li_new_userdraw(LpxDialogTree* tree, int16_t object, uint16_t style) {
  LpxObject* o = lpxtree::Object(tree, object);
  if (!o || o->type != LPX_OBJ_USERDRAW) return 0;
  auto* record = static_cast<LpxUserDraw*>(Li_Calloc(tree->instance, sizeof(LpxUserDraw)));
  if (!record) return 0;
  record->style = style;
  o->block.userDraw = record;
  return 1;
}

LpxUserDraw* Li_get_dw_ptr(LpxDialogTree* tree, int16_t object) {
  const LpxObject* o = lpxtree::Object(tree, object);
  return o && o->type == LPX_OBJ_USERDRAW ? o->block.userDraw : nullptr;
}

int16_t L_Init_Userdraw(LpxDialogTree* tree, int16_t object, uint16_t style, LpxUserDrawPaint paint,
                        LpxUserDrawClick click, int16_t hSize, int16_t vSize, intptr_t user) {
  LpxUserDraw* r = Li_get_dw_ptr(tree, object);
  if (!r) return 0;
  Clear(r);
  r->style = style;
  r->paint = paint;
  r->click = click;
  r->hSize = hSize > 0 ? hSize : 0;
  r->vSize = vSize > 0 ? vSize : 0;
  r->user = user;
  Refresh(r);
  return 1;
}

int16_t Li_Init_Userdraw(LpxDialogTree* tree, int16_t object, LpxUserDrawTemplate* templ) {
  LpxUserDraw* r = Li_get_dw_ptr(tree, object);
  if (!r) return 0;
  const uint16_t style = r->style;
  Clear(r);
  r->style = style;
  r->templ = templ;
  if (templ) {
    r->paint = templ->paint;
    r->click = templ->click;
  }
  Refresh(r);
  return 1;
}

intptr_t L_Get_Userdraw_User(LpxDialogTree* tree, int16_t object) {
  const LpxUserDraw* r = Li_get_dw_ptr(tree, object);
  return r ? r->user : 0;
}

int16_t L_Set_Userdraw_User(LpxDialogTree* tree, int16_t object, intptr_t value) {
  LpxUserDraw* r = Li_get_dw_ptr(tree, object);
  if (!r) return 0;
  r->user = value;
  return 1;
}

int16_t L_Get_Userdraw_Rect(LpxDialogTree* tree, int16_t object, LpxRect* rect) {
  const LpxUserDraw* r = Li_get_dw_ptr(tree, object);
  if (!r || !rect) return 0;
  *rect = LpxRect{0, 0, static_cast<int16_t>(lpxud::Visible(r, false)),
                  static_cast<int16_t>(lpxud::Visible(r, true))};
  return 1;
}

int16_t L_Get_Userdraw_Slider_Pos(LpxDialogTree* tree, int16_t object, int32_t* h, int32_t* v) {
  const LpxUserDraw* r = Li_get_dw_ptr(tree, object);
  if (!r) return 0;
  if (h) *h = r->hPosition;
  if (v) *v = r->vPosition;
  return 1;
}

int16_t L_Get_Userdraw_Slider_Size(LpxDialogTree* tree, int16_t object, int32_t* h, int32_t* v) {
  const LpxUserDraw* r = Li_get_dw_ptr(tree, object);
  if (!r) return 0;
  if (h) *h = r->hSize;
  if (v) *v = r->vSize;
  return 1;
}

int16_t L_Redraw_Userdraw(LpxDialogTree* tree, int16_t object, const LpxRect* rect) {
  const LpxUserDraw* r = Li_get_dw_ptr(tree, object);
  if (!r || !r->client) return 0;
  RECTL window{};
  WinQueryWindowRect(r->client, &window);
  if (rect) {
    // Area coordinates (top left, y down) into the window's bottom-up ones.
    const RECTL part{rect->x1, window.yTop - rect->y2, rect->x2, window.yTop - rect->y1};
    WinInvalidateRect(r->client, &part, TRUE);
  } else {
    WinInvalidateRect(r->client, nullptr, TRUE);
  }
  WinUpdateWindow(r->client);
  return 1;
}

}  // extern "C"
