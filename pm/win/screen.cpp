// Telling the display backend which pixels of the screen changed.
#include "win/internal.h"

namespace pm::detail {

void ScreenChanged(const IRect& r) {
  WmState& s = Wm();
  IRect c = r.intersect(IRect{0, 0, s.screenW, s.screenH});
  if (c.empty() || !s.backend) return;
  s.backend->invalidate(c.x0, c.y0, c.x1, c.y1);
}

}  // namespace pm::detail
