#include "hints.h"

#include "rules.h"
#include "state.h"
#include "status.h"

namespace vtdemoos {

void HintTimer() {
  Browser& b = TheBrowser();
  // A modal loop inside the write (none today) must not run the timer again.
  const LpxTimerFunc self = b.record.timerFunc;
  b.record.timerFunc = nullptr;
  int16_t x = 0, y = 0;
  L_Get_Mouse_State(&x, &y, nullptr, nullptr);
  const int16_t control = L_Find_Control(b.toolbar, 0, 0, x, y);
  const char* hint = HintText(control);
  if (!hint) hint = b.statusText;
  if (hint != b.lastHint) {
    b.lastHint = hint;
    ShowStatusLine(hint);
  }
  b.record.timerFunc = self;
}

}  // namespace vtdemoos
