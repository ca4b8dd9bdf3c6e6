// The drawing window: a page of kPageWidth x kPageHeight pixels with an optional grid, a title
// and a pattern of circles, rectangles or pictures, drawn by the redraw handler with the
// toolkit's primitives. The page is larger than the window, so the window scrolls.
#include <algorithm>

#include "app_ids.h"
#include "app_internal.h"

namespace lpxdemo {
namespace {

constexpr int16_t kWhite = 0;
constexpr int16_t kBlack = 1;
constexpr int16_t kPaleGrey = 8;
constexpr int16_t kGridStep = 40;
// The pattern: kColumns x kRows cells of kCell pixels below the title.
constexpr int16_t kCell = 120;
constexpr int16_t kColumns = 7;
constexpr int16_t kRows = 5;
constexpr int16_t kTop = 60;
constexpr int16_t kLeft = 30;

LpxRect Rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return LpxRect{static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                 static_cast<int16_t>(y2)};
}

void DrawGrid(int16_t window, const LpxRect& area, int32_t dx, int32_t dy) {
  L_Line_Settings(window, kPaleGrey, 0, 0, 0, 0);
  // Only the lines that meet the area to redraw.
  for (int32_t x = 0; x <= kPageWidth; x += kGridStep) {
    const int32_t sx = x + dx;
    if (sx >= area.x1 && sx < area.x2) L_Line(window, static_cast<int16_t>(sx), area.y1, static_cast<int16_t>(sx), area.y2);
  }
  for (int32_t y = 0; y <= kPageHeight; y += kGridStep) {
    const int32_t sy = y + dy;
    if (sy >= area.y1 && sy < area.y2) L_Line(window, area.x1, static_cast<int16_t>(sy), area.x2, static_cast<int16_t>(sy));
  }
}

void DrawShape(int16_t window, Mode mode, int16_t colour, const LpxRect& cell) {
  if (mode == Mode::Picture) {
    c_bitmap& picture = Picture();
    if (picture.data == nullptr) return;
    picture.src_x = picture.src_y = 0;
    picture.src_w = picture.width;
    picture.src_h = picture.height;
    picture.dst_x = cell.x1;
    picture.dst_y = cell.y1;
    picture.dst_w = static_cast<int16_t>(cell.x2 - cell.x1);
    picture.dst_h = static_cast<int16_t>(cell.y2 - cell.y1);
    L_Draw_Bitmap(window, &picture, 0);
    return;
  }
  L_Fill_Settings(window, colour, 0, 0, 1);
  L_Line_Settings(window, kBlack, 0, 0, 0, 0);
  if (mode == Mode::Circles) {
    L_Ellipse(window, &cell);
  } else {
    L_Rect(window, &cell);
  }
}

void Redraw(int16_t window, LpxRect* area, int32_t dx, int32_t dy) {
  AppState& s = MutableState();
  ++s.redraws;
  L_Fill_Settings(window, kWhite, 0, 0, 0);
  L_Rect(window, area);
  if (s.grid) DrawGrid(window, *area, dx, dy);
  L_Text_Settings(window, "Helvetica", kBlack, 14, 0, 1, 0, 1);
  L_Text(window, static_cast<int16_t>(kLeft + dx), static_cast<int16_t>(16 + dy), s.title.c_str());
  for (int16_t row = 0; row < kRows; ++row) {
    for (int16_t column = 0; column < kColumns; ++column) {
      const int32_t x = kLeft + column * kCell + dx;
      const int32_t y = kTop + row * kCell + dy;
      const LpxRect cell = Rect(x + 10, y + 10, x + kCell - 10, y + kCell - 10);
      // Cells outside the area to redraw are left alone.
      if (cell.x2 <= area->x1 || cell.x1 >= area->x2 || cell.y2 <= area->y1 || cell.y1 >= area->y2) continue;
      DrawShape(window, s.mode, s.colour, cell);
    }
  }
}

// The drawing window is to close: the user decides.
int16_t AskClose(int16_t window) {
  AppState& s = MutableState();
  if (L_Message(2, L_Ex_Get_String_Ptr(kStrAskClose)) != 1) {
    ++s.closesRefused;
    return 0;
  }
  if (window == s.drawingWindow) s.drawingWindow = -1;
  return 1;
}

// A new size may need scroll bars or no longer need them.
void Sized(int16_t window, int16_t*, int16_t*) {
  L_Set_Slider_Size(window, kPageWidth, kPageHeight, 0);
}

}  // namespace

void OpenDrawing() {
  AppState& s = MutableState();
  if (s.drawingWindow != -1) {
    L_Bring_Front(s.drawingWindow);
    return;
  }
  const int16_t window = L_Open_LPX_Wind(Loaded().drawing, 0, nullptr, nullptr);
  if (window < 0) return;
  s.drawingWindow = window;
  L_Set_Wind_Name(window, s.title.c_str());
  L_Set_Hdl_Redraw(window, Redraw);
  L_Set_Hdl_Closer(window, AskClose);
  L_Set_Hdl_Sizer(window, Sized);
  L_Set_Slider_Size(window, kPageWidth, kPageHeight, 0);
  L_Full_Redraw(window);
}

void RedrawDrawing() {
  const AppState& s = State();
  if (s.drawingWindow != -1) L_Full_Redraw(s.drawingWindow);
}

}  // namespace lpxdemo
