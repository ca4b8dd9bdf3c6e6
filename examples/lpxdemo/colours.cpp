// The colour dialog: a scrolling user-draw area shows the 16 colours of the toolkit one below
// the other; a click marks a colour, a double click takes it at once, OK takes the marked one.
#include "app_ids.h"
#include "app_internal.h"

namespace lpxdemo {
namespace {

constexpr int16_t kColourCount = 16;
constexpr int16_t kSwatch = 24;  // rows per colour
constexpr int16_t kBlack = 1;
constexpr int16_t kWhite = 0;
constexpr int16_t kMarkWidth = 14;

void PaintColours(LpxDialogTree* tree, int16_t object, LpxRect* area, int32_t, int32_t dy) {
  const int16_t window = Record().userDrawWindow;
  LpxRect visible{};
  L_Get_Userdraw_Rect(tree, object, &visible);
  for (int16_t i = 0; i < kColourCount; ++i) {
    const int32_t top = i * kSwatch + dy;
    if (top + kSwatch <= area->y1 || top >= area->y2) continue;
    // The mark left of the marked colour, then the colour with a black outline.
    L_Line_Settings(window, kBlack, 0, 0, 0, 0);
    L_Fill_Settings(window, i == State().markedColour ? kBlack : kWhite, 0, 0, 0);
    const LpxRect mark{4, static_cast<int16_t>(top + 8), kMarkWidth, static_cast<int16_t>(top + kSwatch - 8)};
    L_Rect(window, &mark);
    L_Fill_Settings(window, i, 0, 0, 1);
    const LpxRect swatch{kMarkWidth + 6, static_cast<int16_t>(top + 3), static_cast<int16_t>(visible.x2 - 4),
                         static_cast<int16_t>(top + kSwatch - 3)};
    L_Rect(window, &swatch);
  }
}

int16_t ClickColour(LpxDialogTree* tree, int16_t object, int16_t, int16_t y, int16_t, int16_t clicks) {
  int32_t h = 0, v = 0;
  L_Get_Userdraw_Slider_Pos(tree, object, &h, &v);
  const int32_t colour = (y + v) / kSwatch;
  if (colour < 0 || colour >= kColourCount) return 0;
  MutableState().markedColour = static_cast<int16_t>(colour);
  L_Redraw_Userdraw(tree, object, nullptr);
  // A double click takes the colour and ends the dialog.
  return clicks >= 2 ? 1 : 0;
}

}  // namespace

void ChooseColour() {
  AppState& s = MutableState();
  LpxDialogTree* tree = Loaded().colours;
  s.markedColour = s.colour;
  L_Init_Userdraw(tree, kColourArea, LPX_UD_VSCROLL, PaintColours, ClickColour, 0,
                  kColourCount * kSwatch, 0);
  // The current colour is in view.
  L_Set_Userdraw_Slider_Pos(tree, kColourArea, -1, s.colour * kSwatch, 0);
  const int16_t exit = L_Modal_Dialog(tree, 0, nullptr);
  if ((exit == kColourOk || exit == kColourArea) && s.markedColour >= 0) SetColour(s.markedColour);
  s.markedColour = -1;
}

}  // namespace lpxdemo
