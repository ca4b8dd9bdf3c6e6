// Pieces shared by the toolkit's control window procedures: finding the object a control
// shows, its button behaviour, redrawing it in its dialog and painting helpers.
#pragma once

#include <cstdint>

#include "lpx/controls.h"
#include "lpx/resources.h"
#include "pm/gpi.h"
#include "pm/win.h"

namespace lpxctl {

// The tree in the control's window word and the object its window id names; null when the
// control has no tree or its id is no object of it.
LpxObject* ObjectOf(pm::HWND hwnd, LpxDialogTree** tree = nullptr);

// WM_CREATE: takes the tree being built into window word 0.
void TakeBuildingTree(pm::HWND hwnd);

// What every control window of the toolkit does alike: on WM_CREATE it takes the tree being
// built, on WM_PAINT it calls paint. True when the message was one of these.
bool CreateOrPaint(pm::HWND hwnd, pm::ULONG msg, void (*paint)(pm::HWND));

// An exit object without flag 0x0010: it acts as a button itself.
inline bool ActsAsButton(const LpxObject* o) {
  return o && (o->flags & LPX_OF_EXIT) && !(o->flags & LPX_OF_NOBUTTON);
}

// Repaints the control's area of its dialog (the dialog's background, then the control).
void RedrawInDialog(pm::HWND hwnd);

// Repaints the control alone, over what it showed before: the icon images' pressed look is
// their plain look inverted by the raster operations, so it must be drawn over the plain one.
void RedrawControl(pm::HWND hwnd);

// True when the point of a mouse message (window coordinates) lies on the control.
bool PointOnControl(pm::HWND hwnd, pm::MPARAM mp1);

// A paint of the control: the space of WinBeginPaint and the control's size.
class Paint {
 public:
  explicit Paint(pm::HWND hwnd);
  ~Paint();
  Paint(const Paint&) = delete;
  Paint& operator=(const Paint&) = delete;
  pm::HPS hps() const { return hps_; }
  pm::LONG width() const { return width_; }
  pm::LONG height() const { return height_; }

  // Lines and pixels in top-left coordinates (y downward) of the control.
  void Line(pm::LONG x1, pm::LONG y1, pm::LONG x2, pm::LONG y2, pm::LONG color);
  // Fills the rectangle x, y (top left), w x h.
  void Fill(pm::LONG x, pm::LONG y, pm::LONG w, pm::LONG h, pm::LONG color);

 private:
  pm::HPS hps_;
  pm::LONG width_ = 0;
  pm::LONG height_ = 0;
};

}  // namespace lpxctl
