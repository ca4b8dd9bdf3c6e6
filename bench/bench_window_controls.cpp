// Scrolling a toolkit window that holds controls inserted at run time (as a page of form
// controls does): every inserted control moves with the contents, headless.
#include <benchmark/benchmark.h>

#include "LPXDLL.h"
#include "pm/testing.h"
#include "pm/win.h"

namespace {

void Redraw(int16_t window, LpxRect* area, int32_t, int32_t) {
  L_Fill_Settings(window, 0, 0, 0, 0);
  L_Rect(window, area);
}

// A window of 600 x 400 pixels over a page with `count` entry fields, 30 pixels apart.
void ScrollWithControls(benchmark::State& state) {
  pm::testing::Session session(800, 600);
  LpxInstance record{};
  const int16_t instance = Li_init_lpx(&record);
  record.hab = session.hab();
  record.screenWidth = record.deskW = 800;
  record.screenHeight = record.deskH = 600;
  record.charWidth = 8;
  record.charHeight = 16;
  record.mainFrame = record.mainClient = pm::HWND_DESKTOP;
  LpxWindow* desk = L_get_wind_ptr(record.desktopWindow);
  desk->frame = desk->client = pm::HWND_DESKTOP;
  Li_register_window_class(session.hab());
  const int16_t window = L_Open_Wind(20, 20, 600, 400, LPX_WKIND_TITLEBAR | LPX_WKIND_SIZEBORDER, 0,
                                     Redraw, nullptr, nullptr);
  const auto count = static_cast<int32_t>(state.range(0));
  for (int32_t i = 0; i < count; ++i) L_InsertControl(window, LPX_CTL_EDIT, 0, 20, 10 + 30 * i, 200, 22, "Feld");
  L_Set_Slider_Size(window, -1, 30 * count + 400, 0);
  pm::testing::PumpUntilIdle();
  int32_t step = 16;
  for (auto _ : state) {
    if (Li_scroll_vertical(window, step) == 0) {
      step = -step;
      Li_scroll_vertical(window, step);
    }
    pm::testing::PumpUntilIdle();
  }
  state.SetItemsProcessed(state.iterations() * count);
  L_Close_Wind(window);
  Li_delete_All_window(instance);
  L_Delete_Instance(instance);
}
BENCHMARK(ScrollWithControls)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
