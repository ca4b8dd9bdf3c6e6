// The test interface: a headless session under a test's control.
#include "pm/testing.h"

#include <algorithm>
#include <cstdint>

#include "display/backend.h"
#include "pm/win.h"
#include "win/internal.h"
#include "win/script.h"
#include "win/session.h"

namespace pm::testing {

using namespace pm::detail;

Session::Session(int cx, int cy) {
  ResetWm();
  SessionOptions opt;
  opt.backend = SessionOptions::Headless;
  opt.width = cx;
  opt.height = cy;
  opt.test = true;
  // Opening the session before WinInitialize makes that call find a screen, so it skips the PM_
  // environment variables and the test keeps its own size and the headless backend.
  OpenSession(opt);
  hab_ = WinInitialize(0);
  hmq_ = WinCreateMsgQueue(hab_, 0);
}

Session::~Session() {
  // Windows are destroyed while the shared state still exists; ResetWm comes after.
  EndSession();
  ResetWm();
}

void MouseMove(LONG x, LONG y) { InjectMove(x, y); }
void MousePress(int button, LONG x, LONG y) { InjectButton(button, true, x, y); }
void MouseRelease(int button, LONG x, LONG y) { InjectButton(button, false, x, y); }

void Click(int button, LONG x, LONG y) {
  InjectButton(button, true, x, y);
  InjectButton(button, false, x, y);
}

void DoubleClick(int button, LONG x, LONG y) {
  // Nothing here moves the clock between the two clicks.
  Click(button, x, y);
  Click(button, x, y);
}

void Wheel(LONG x, LONG y, int notchesDown, int notchesRight) {
  InjectWheel(x, y, notchesDown, notchesRight);
}

bool ResizeScreen(LONG cx, LONG cy) {
  // The qualifier is needed: an unqualified name would find this function first and call itself.
  // The same goes for Now below.
  return WmActive() && detail::ResizeScreen(static_cast<int>(cx), static_cast<int>(cy));
}

void KeyDown(int scancode) { InjectKey(scancode, true); }
void KeyUp(int scancode) { InjectKey(scancode, false); }
bool Key(const std::string& chord) { return InjectChord(chord); }
void TypeText(const std::string& text) { InjectText(text); }

ULONG Now() { return detail::Now(); }

std::vector<ULONG> Alarms() { return WmActive() ? Wm().alarms : std::vector<ULONG>{}; }

int PumpUntilIdle(int maxMessages) {
  if (!WmActive() || Wm().habs.empty()) return 0;
  HAB hab = Wm().habs.front();
  int n = 0;
  QMSG m;
  while (WinPeekMsg(hab, &m, 0, 0, 0, PM_REMOVE)) {
    // Returns -1 when messages keep coming beyond the limit. With a limit of 3, three messages and
    // then an empty queue return 3, while a fourth message returns -1.
    if (n >= maxMessages) return -1;
    WinDispatchMsg(hab, &m);
    ++n;
  }
  return n;
}

// Moves the clock from timer to timer instead of in one jump, so handlers run at the time their
// timer is due. With timers due 30 and 60 ms from now and ms = 100, it stops at 30, 60 and 100,
// pumping at each. The target is fixed before the first pump.
void AdvanceClock(ULONG ms) {
  if (!WmActive()) return;
  Backend& be = *Wm().backend;
  ULONG target = be.now() + ms;
  PumpUntilIdle();
  for (;;) {
    ULONG due = 0;
    ULONG now = be.now();
    if (NextTimerDue(&due) && static_cast<LONG>(due - target) <= 0) {
      if (static_cast<LONG>(due - now) > 0) be.advanceClock(due - now);
      PumpUntilIdle();
      // The next due time is asked for again because handlers may have started or stopped timers.
      continue;
    }
    if (static_cast<LONG>(target - now) > 0) be.advanceClock(target - now);
    PumpUntilIdle();
    return;
  }
}

// Unlike AdvanceClock, this jumps in one go and dispatches nothing.
void MoveClock(ULONG ms) {
  if (WmActive()) Wm().backend->advanceClock(ms);
}

ULONG ScreenPixel(LONG x, LONG y) {
  if (!WmActive()) return 0;
  WmState& s = Wm();
  if (x < 0 || y < 0 || x >= s.screenW || y >= s.screenH) return 0;
  cairo_surface_flush(s.screen);
  const unsigned char* data = cairo_image_surface_get_data(s.screen);
  int stride = cairo_image_surface_get_stride(s.screen);
  // Image rows are stored from the top, so y = 0 is the last row.
  int row = s.screenH - 1 - y;
  const auto* px = reinterpret_cast<const std::uint32_t*>(data + row * stride) + x;
  // The top byte of a CAIRO_FORMAT_RGB24 pixel is unused, so it is masked off.
  return *px & 0xFFFFFF;
}

void ScreenRow(LONG x, LONG y, LONG cx, ULONG* rgb) {
  // Clearing first makes positions off the screen read as 0.
  for (LONG i = 0; i < cx; ++i) rgb[i] = 0;
  if (!WmActive() || cx <= 0) return;
  WmState& s = Wm();
  if (y < 0 || y >= s.screenH) return;
  cairo_surface_flush(s.screen);
  const unsigned char* data = cairo_image_surface_get_data(s.screen);
  int stride = cairo_image_surface_get_stride(s.screen);
  const auto* row = reinterpret_cast<const std::uint32_t*>(data + (s.screenH - 1 - y) * stride);
  // Clips to the screen while keeping the caller's indexing: x = -2 and cx = 5 read columns 0 to 2
  // into rgb[2] to rgb[4].
  LONG from = std::max<LONG>(x, 0), to = std::min<LONG>(x + cx, s.screenW);
  for (LONG sx = from; sx < to; ++sx) rgb[sx - x] = row[sx] & 0xFFFFFF;
}

bool SaveScreenshot(const std::string& path) {
  return WmActive() && WriteSurfacePng(Wm().screen, path);
}

bool QueueScript(const std::string& script, std::string* error) {
  if (!WmActive()) return false;
  std::deque<ScriptStep> steps;
  // Parsing comes before the runner is touched, so a faulty script leaves queued steps alone. New
  // steps go behind those still waiting.
  if (!ParseScript(script, &steps, error)) return false;
  WmState& s = Wm();
  if (!s.script) s.script = new ScriptRunner;
  s.script->append(std::move(steps));
  return true;
}

}  // namespace pm::testing
