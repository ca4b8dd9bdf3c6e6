// Scaling scroll values to the 16-bit scroll bars.
#include "util/scroll_values.h"

#include <algorithm>

#include "pm/frame.h"
#include "pm/win.h"

namespace lpxscroll {

namespace {
constexpr int32_t kBarMax = 32767;
}  // namespace

int32_t Scale(int32_t extent) {
  // Zero and negative extents also give 1, so the divisions by the scale never meet zero.
  if (extent <= kBarMax) return 1;
  // Rounds up, so the scaled extent never exceeds kBarMax: 100000 gives 132766 / 32767 = 4, and
  // 100000 / 4 = 25000. The sum is 64-bit because it could overflow near INT32_MAX.
  return static_cast<int32_t>((static_cast<int64_t>(extent) + kBarMax - 1) / kBarMax);
}

pm::SHORT ToBar(int32_t pixels, int32_t extent) {
  return static_cast<pm::SHORT>(std::clamp<int32_t>(pixels / Scale(extent), 0, kBarMax));
}

int32_t FromBar(pm::SHORT value, int32_t extent, int32_t limit) {
  limit = std::max<int32_t>(limit, 0);
  // ToBar drops the remainder, so multiplying back can miss the end: with extent 100000 and limit
  // 99003, unit 24750 would give 99000.
  if (value >= ToBar(limit, extent)) return limit;
  return std::clamp<int32_t>(static_cast<int32_t>(value) * Scale(extent), 0, limit);
}

bool Delta(pm::MPARAM mp2, int32_t line, int32_t page, int32_t position, int32_t extent,
           int32_t limit, int32_t* delta) {
  switch (pm::SHORT2FROMMP(mp2)) {
    case pm::SB_LINEUP: *delta = -line; return true;
    case pm::SB_LINEDOWN: *delta = line; return true;
    case pm::SB_PAGEUP: *delta = -page; return true;
    case pm::SB_PAGEDOWN: *delta = page; return true;
    // The slider reports a place, so the position is subtracted; line and page steps are not
    // clamped here.
    case pm::SB_SLIDERTRACK:
    case pm::SB_SLIDERPOSITION:
      *delta = FromBar(pm::SHORT1FROMMP(mp2), extent, limit) - position;
      return true;
    default: return false;
  }
}

void SetBar(pm::HWND bar, int32_t visible, int32_t extent, int32_t position, int32_t limit) {
  if (!bar) return;
  pm::WinSendMsg(bar, pm::SBM_SETTHUMBSIZE,
                 pm::MPFROM2SHORT(ToBar(visible, extent), ToBar(extent, extent)), 0);
  // The range ends at the unit that FromBar turns back into the limit.
  pm::WinSendMsg(bar, pm::SBM_SETSCROLLBAR, pm::MPFROMSHORT(ToBar(position, extent)),
                 pm::MPFROM2SHORT(0, ToBar(limit, extent)));
}

void SetBarPos(pm::HWND bar, int32_t position, int32_t extent) {
  if (bar) pm::WinSendMsg(bar, pm::SBM_SETPOS, pm::MPFROMSHORT(ToBar(position, extent)), 0);
}

}  // namespace lpxscroll
