// What the frame, its title bar, the tracking code and the menus share inside pm (not public).
#pragma once

#include "pm/frame.h"
#include "pm/menu.h"
#include "win/frame_layout.h"

namespace pm::detail {

// True for a window of class WC_FRAME (or one subclassed from it).
bool IsFrame(HWND hwnd);
// The system measures of the current session.
FrameMetrics CurrentFrameMetrics();
// Lays out the frame controls and the client for the frame's current size.
void FormatFrame(HWND frame);
// Fills up to 7 SWPs (frame controls, then the client) for a frame of size cx x cy; returns
// how many. This is WM_FORMATFRAME's answer.
int ComputeFrameSwps(HWND frame, LONG cx, LONG cy, SWP* out);
// The layout of the frame at its current size.
FrameLayout CurrentFrameLayout(HWND frame);
// Paints the border and what the frame controls and the client leave of the frame.
void PaintFrame(HWND frame);
// Makes the FID_MINMAX buttons match the style bits and the minimised / maximised state
// (minimise or restore, maximise or restore); creates or destroys the control as needed.
void SyncMinMaxButtons(HWND frame);
// Minimised / maximised state as the window manager reports it (0, SWP_MINIMIZE, SWP_MAXIMIZE).
ULONG FrameMinMaxState(HWND frame);
// Smallest frame size the sizing border allows: the title row's buttons stay usable.
SIZEL MinimumFrameSize(HWND frame);

// The window procedure of title bars (class WC_TITLEBAR).
MRESULT TitleBarWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// ---- moving and sizing frames with the mouse (frame_track.cpp)
constexpr ULONG kTrackLeft = 0x01;
constexpr ULONG kTrackRight = 0x02;
constexpr ULONG kTrackBottom = 0x04;
constexpr ULONG kTrackTop = 0x08;
constexpr ULONG kTrackMove = 0x10;
// Starts tracking: `capture` (the title bar or the frame) takes the mouse; `edges` says which
// edges follow the pointer (kTrackMove: all of them). mp1 is the press point in capture's
// coordinates.
void TrackBegin(HWND capture, HWND frame, ULONG edges, MPARAM mp1);
// True while `capture` tracks a frame.
bool Tracking(HWND capture);
// The edges `capture` is tracking, 0 when it is not.
ULONG TrackingEdges(HWND capture);
// Moves or sizes the frame for a pointer position in capture's coordinates.
void TrackUpdate(HWND capture, MPARAM mp1);
void TrackEnd(HWND capture);
// The edges a press at pt (frame coordinates) grabs: 0 outside the sizing border.
ULONG SizingEdgesAt(HWND frame, POINTL pt);

// ---- moving and sizing with the keyboard (the system menu's Move and Size)
// The frame takes the focus; arrows move it (or its right and bottom edges) by 8 pixels, 1
// with Ctrl; Enter keeps the place, Esc goes back to where it started. False when the frame
// cannot be moved or sized now.
bool KeyTrackBegin(HWND frame, bool size);
bool KeyTracking(HWND frame);
// A key for a frame in keyboard tracking; true when it was taken.
bool KeyTrackChar(HWND frame, MPARAM mp1, MPARAM mp2);
// Ends keyboard tracking where the frame is; the focus goes back.
void KeyTrackEnd(HWND frame);

}  // namespace pm::detail
