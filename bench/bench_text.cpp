// The toolkit's text and fill primitives as a page uses them, headless: measuring words while
// the font changes between body, bold and code text, drawing words, and filling the window.
// All of it in one paint space, as the viewer measures and draws inside its redraw handler.
#include <benchmark/benchmark.h>

#include <array>

#include "LPXDLL.h"
#include "graphics/draw_text.h"
#include "pm/testing.h"
#include "pm/win.h"

namespace {

constexpr std::array<const char*, 8> kWords = {"The", "quick", "brown", "fox", "jumps", "over", "lazy", "dogs."};

// A toolkit window of 800 x 600 whose client space stands in for the paint space.
class PaintedWindow {
 public:
  PaintedWindow() {
    instance_ = Li_init_lpx(&record_);
    record_.hab = session_.hab();
    record_.screenWidth = record_.deskW = 800;
    record_.screenHeight = record_.deskH = 600;
    record_.mainFrame = record_.mainClient = pm::HWND_DESKTOP;
    LpxWindow* desk = L_get_wind_ptr(record_.desktopWindow);
    desk->frame = desk->client = pm::HWND_DESKTOP;
    Li_register_window_class(session_.hab());
    window_ = L_Open_Wind(0, 0, 800, 600, 0, 0, nullptr, nullptr, nullptr);
    pm::testing::PumpUntilIdle();
    record_.paintPs = pm::WinGetPS(L_get_wind_ptr(window_)->client);
    record_.paintWindow = window_;
  }
  ~PaintedWindow() {
    Lpx_Release_Font(record_.paintPs);
    pm::WinReleasePS(record_.paintPs);
    record_.paintPs = 0;
    L_Close_Wind(window_);
    Li_delete_All_window(instance_);
    L_Delete_Instance(instance_);
  }
  int16_t window() const { return window_; }

 private:
  pm::testing::Session session_{800, 600};
  LpxInstance record_{};
  int16_t instance_ = -1;
  int16_t window_ = -1;
};

// Body, bold and code text in turn, as a page of documentation switches between them.
void UseFont(int16_t window, int i) {
  switch (i % 3) {
    case 0: L_Text_Settings(window, "Helv", 1, 10, 0, 0, 0, 1); break;
    case 1: L_Text_Settings(window, "Helv", 1, 10, 0, 1, 0, 1); break;
    default: L_Text_Settings(window, "Courier", 1, 10, 0, 0, 0, 1); break;
  }
}

void MeasureWordsSwitchingFonts(benchmark::State& state) {
  PaintedWindow w;
  int i = 0;
  for (auto _ : state) {
    UseFont(w.window(), i / 4);  // a font for four words
    int16_t width = 0, height = 0;
    L_Get_Text_Size(w.window(), kWords[static_cast<std::size_t>(i) % kWords.size()], &width, &height);
    benchmark::DoNotOptimize(width);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MeasureWordsSwitchingFonts);

void DrawWords(benchmark::State& state) {
  PaintedWindow w;
  L_Set_Writemode(w.window(), 2);
  int i = 0;
  for (auto _ : state) {
    UseFont(w.window(), i / 4);
    L_Text(w.window(), static_cast<int16_t>(i % 12 * 60), static_cast<int16_t>(i / 12 % 30 * 18),
           kWords[static_cast<std::size_t>(i) % kWords.size()]);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DrawWords);

void FillWindow(benchmark::State& state) {
  PaintedWindow w;
  L_Set_Writemode(w.window(), 1);
  LpxRect all{0, 0, 800, 600};
  int16_t colour = 0;
  for (auto _ : state) {
    L_Fill_Settings(w.window(), colour, 0, 0, 0);
    L_Rect(w.window(), &all);
    colour = static_cast<int16_t>((colour + 1) % 16);
  }
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(FillWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
