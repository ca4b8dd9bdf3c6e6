// Scroll bars take 16-bit values. A document larger than 32767 pixels is shown on its bar in
// units of several pixels, so that the whole extent fits and the end stays reachable; window
// scrolling and user-draw areas both go through these helpers.
#pragma once

#include <cstdint>

#include "pm/types.h"

namespace lpxscroll {

// Pixels per bar unit for a document extent: 1 up to 32767, more beyond.
int32_t Scale(int32_t extent);
// A pixel value (position, visible extent) in bar units for the extent.
pm::SHORT ToBar(int32_t pixels, int32_t extent);
// A bar position back in pixels, within 0 ... limit; the bar's last unit is the limit itself.
int32_t FromBar(pm::SHORT value, int32_t extent, int32_t limit);

// What a scroll bar notification (mp2 of WM_VSCROLL / WM_HSCROLL) asks for, as a change of the
// position: a line or a page back or forward, or the slider's place (within 0 ... limit). False
// for the notifications that ask for nothing.
bool Delta(pm::MPARAM mp2, int32_t line, int32_t page, int32_t position, int32_t extent,
           int32_t limit, int32_t* delta);

// Sets the bar: thumb for visible / extent, range 0 ... limit, the position.
void SetBar(pm::HWND bar, int32_t visible, int32_t extent, int32_t position, int32_t limit);
// Moves the bar's slider to the position.
void SetBarPos(pm::HWND bar, int32_t position, int32_t extent);

}  // namespace lpxscroll
