// Frame and work-area calculations: how much a window kind's frame elements add around the
// work area, and the frame-creation flags a kind stands for.
#include "windows/window_internal.h"

#include "pm/frame.h"

using namespace pm;

namespace {

LONG Sys(LONG value) { return WinQuerySysValue(HWND_DESKTOP, value); }

// The kind bits whose frame flag lives in the style word's 0x0008 ... 0x0100 range.
struct KindFlag {
  uint16_t kind;
  ULONG flag;
};
constexpr KindFlag kKindFlags[] = {
    {LPX_WKIND_TITLEBAR, FCF_TITLEBAR},     {LPX_WKIND_SYSMENU, FCF_SYSMENU},
    {LPX_WKIND_MAXBUTTON, FCF_MAXBUTTON},   {LPX_WKIND_SIZEBORDER, FCF_SIZEBORDER},
    {LPX_WKIND_MINBUTTON, FCF_MINBUTTON},   {LPX_WKIND_DLGBORDER, FCF_DLGBORDER},
};

}  // namespace

extern "C" {

void L_Wind_Calc(int16_t direction, uint16_t kind, int16_t x, int16_t y, int16_t w, int16_t h,
                 int16_t* outX, int16_t* outY, int16_t* outW, int16_t* outH) {
  const int32_t c = direction == 0 ? 1 : -1;
  int32_t rx = x, ry = y, rw = w, rh = h;
  if (kind & LPX_WKIND_TITLEBAR) {
    ry -= c * Sys(SV_CYTITLEBAR);
    rh += c * Sys(SV_CYTITLEBAR);
  }
  const bool sizing = kind & LPX_WKIND_SIZEBORDER;
  const int32_t bx = Sys(sizing ? SV_CXSIZEBORDER : SV_CXDLGFRAME);
  const int32_t by = Sys(sizing ? SV_CYSIZEBORDER : SV_CYDLGFRAME);
  rx -= c * bx;
  ry -= c * by;
  rw += 2 * c * bx;
  rh += 2 * c * by;
  // The slider bits only reserve room; the bars themselves come later (L_Set_Slider_Size).
  if (kind & LPX_WKIND_HSLIDER) rh += c * (Sys(SV_CXVSCROLL) - 2);
  if (kind & LPX_WKIND_VSLIDER) rw += c * (Sys(SV_CYHSCROLL) - 2);
  if (outX) *outX = lpxwin::Narrow(rx);
  if (outY) *outY = lpxwin::Narrow(ry);
  if (outW) *outW = lpxwin::Narrow(rw);
  if (outH) *outH = lpxwin::Narrow(rh);
}

void Li_Calc_Frame_Rect(int16_t instance, uint16_t kind, uint16_t mode, int16_t* x, int16_t* y,
                        int16_t* w, int16_t* h) {
  if (mode & LPX_WPOS_WORK_AREA) {
    L_Wind_Calc(0, kind, *x, *y, *w, *h, x, y, w, h);
  } else if (mode & LPX_WPOS_WORK_SIZE) {
    L_Wind_Calc(0, kind, *x, *y, *w, *h, nullptr, nullptr, w, h);
  }
  if (mode & LPX_WPOS_DESKTOP) {
    if (const LpxInstance* record = Li_get_global_variables(instance)) {
      *x = lpxwin::Narrow(*x + record->deskX);
      *y = lpxwin::Narrow(*y + record->deskY);
    }
  }
}

void Li_Calc_Window_Rect(int16_t instance, uint16_t kind, uint16_t mode, int16_t* x,
                         int16_t* y, int16_t* w, int16_t* h) {
  if (mode & LPX_WPOS_DESKTOP) {
    if (const LpxInstance* record = Li_get_global_variables(instance)) {
      *x = lpxwin::Narrow(*x - record->deskX);
      *y = lpxwin::Narrow(*y - record->deskY);
    }
  }
  if (mode & LPX_WPOS_WORK_AREA) {
    L_Wind_Calc(1, kind, *x, *y, *w, *h, x, y, w, h);
  } else if (mode & LPX_WPOS_WORK_SIZE) {
    L_Wind_Calc(1, kind, *x, *y, *w, *h, nullptr, nullptr, w, h);
  }
}

ULONG Li_kind_to_frame_flags(uint16_t kind) {
  ULONG flags = FCF_ICON | FCF_NOBYTEALIGN;
  for (const KindFlag& kf : kKindFlags) {
    if (kind & kf.kind) flags |= kf.flag;
  }
  // The sizing border wins over the dialog border; a frame with neither gets a thin one.
  if (kind & LPX_WKIND_SIZEBORDER) flags &= ~FCF_DLGBORDER;
  if (!(kind & (LPX_WKIND_SIZEBORDER | LPX_WKIND_DLGBORDER))) flags |= FCF_BORDER;
  return flags;
}

uint16_t Li_frame_flags_to_kind(ULONG style) {
  uint16_t kind = 0;
  for (const KindFlag& kf : kKindFlags) {
    if (style & kf.flag) kind |= kf.kind;
  }
  if (style & FCF_VERTSCROLL) kind |= LPX_WKIND_VSLIDER;
  if (style & FCF_HORZSCROLL) kind |= LPX_WKIND_HSLIDER;
  return kind;
}

}  // extern "C"
