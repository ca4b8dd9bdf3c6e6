#include "hints.h"

#include "pm/win.h"
#include "rules.h"
#include "state.h"
#include "status.h"

namespace vtdemoos {

namespace {

// The tool bar control under the screen point (top-left origin), or -1. The tree's objects lie
// relative to its root, whose own position need not be where the docked tool bar is shown, so
// the point is first taken relative to the tool bar's dialog window.
int16_t ToolbarControlAt(int16_t x, int16_t y) {
  Browser& b = TheBrowser();
  const pm::HWND dialog = Li_get_tree_handle(b.toolbar, b.record.desktopWindow);
  if (!dialog) return -1;
  pm::RECTL r{};
  pm::WinQueryWindowRect(dialog, &r);
  pm::WinMapWindowPoints(dialog, pm::HWND_DESKTOP, reinterpret_cast<pm::POINTL*>(&r), 2);
  const int16_t top = static_cast<int16_t>(b.record.screenHeight - r.yTop);
  int16_t rootX = 0, rootY = 0;
  L_Object_Offset(b.toolbar, 0, &rootX, &rootY);
  return L_Find_Control(b.toolbar, 0, 0, static_cast<int16_t>(x - r.xLeft + rootX),
                        static_cast<int16_t>(y - top + rootY));
}

}  // namespace

void HintTimer() {
  Browser& b = TheBrowser();
  // A modal loop inside the write (none today) must not run the timer again.
  const LpxTimerFunc self = b.record.timerFunc;
  b.record.timerFunc = nullptr;
  int16_t x = 0, y = 0;
  L_Get_Mouse_State(&x, &y, nullptr, nullptr);
  const char* hint = HintText(ToolbarControlAt(x, y));
  // A failure message just written stays readable for a while, pointer or not.
  if (!hint || StatusHeld()) hint = b.statusText;
  if (hint != b.lastHint) {
    b.lastHint = hint;
    ShowStatusLine(hint);
  }
  b.record.timerFunc = self;
}

}  // namespace vtdemoos
