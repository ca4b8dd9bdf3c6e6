// Operations shared by the window manager's files (not part of the public interface).
#pragma once

#include <functional>

#include "win/wm.h"

namespace pm::detail {

// ---- visibility and exposure (visibility.cpp)
// Device pixels of w that are visible on the screen: inside w and every ancestor, outside every
// visible sibling above w or above an ancestor, and outside w's visible children when
// clipChildren; WS_SEETHROUGH windows clip nothing. Empty when w or an ancestor is hidden.
// The region is kept with the window and worked out again only after the window tree or a
// window's place changed (GeometryChanged), so the reference is good until then.
const Region& VisibleRegion(const Window* w, bool clipChildren);
// What w shows of itself when it paints (children clipped when it has WS_CLIPCHILDREN).
const Region& PaintRegion(const Window* w);
// Drawing to w is suppressed (WinLockWindowUpdate, WinEnableWindowUpdate).
bool UpdateSuppressed(const Window* w);
// Adds to the update region of every visible window the part of `area` (device coordinates)
// where that window's pixels show.
void ExposeDeviceArea(const Region& area);
// Runs change() on w and invalidates what the change uncovered (in the windows beneath) and,
// unless exposeOnlyLost, what it revealed of w and its descendants.
void WithExposure(Window* w, const std::function<void()>& change, bool exposeOnlyLost = false);
// The same for several windows changed at once (scrolling moves all children in one go).
void WithExposure(const std::vector<HWND>& windows, const std::function<void()>& change,
                  bool exposeOnlyLost = false);
// True when w and its ancestors are WS_VISIBLE.
bool IsShown(const Window* w);

// ---- update regions (paint.cpp)
// Adds r (window coordinates) to w's update region, and to the windows that must paint again
// after w there: its children unless w clips them, and the WS_SEETHROUGH windows drawn over it.
void InvalidateWindowRect(Window* w, const IRect& r, bool includeChildren);
// Invalidates the WS_SEETHROUGH siblings above w and above its ancestors where they overlap
// `device` (device coordinates): they must draw over w again there.
void InvalidateSeeThroughAbove(const Window* w, const IRect& device);
// The next window (parents first, lower siblings first) with a non-empty update region among
// hwndFilter and its descendants (0: all windows); 0 when none.
HWND FindInvalidWindow(HWND hwndFilter);
// Sends WM_PAINT to hwnd now; validates its update region if the procedure did not paint.
void SendPaint(HWND hwnd);
// Paints every window that is invalid, again while painting invalidates more (bounded): what a
// screenshot must show, whatever the program was doing when it was asked for.
void PaintEverythingPending();
// Tells the backend which device pixels changed.
void ScreenChanged(const IRect& deviceRect);
// The sizes a screen side may have (PM_SCREEN, a resized host window).
constexpr int kMinScreenSide = 64;
constexpr int kMaxScreenSide = 8192;
// Gives the screen a new size, as when the host window showing it was resized: the desktop
// window takes the size, the top-level windows follow it (maximised frames fill it, the
// others keep their place from its top-left corner) and everything is painted again. False
// for a size out of range or when no surface can be made; the screen stays as it was.
bool ResizeScreen(int width, int height);

// ---- tree helpers (tree.cpp)
bool IsAncestorOrSelf(HWND ancestor, HWND hwnd);
// Every window of the subtree rooted at w, w first, parents before children.
void CollectSubtree(const Window* w, std::vector<HWND>& out);
void UnlinkFromParent(Window* w);
void LinkToParent(Window* w, Window* parent, HWND insertBehind);
// Moves w among its siblings: behind insertBehind (HWND_TOP, HWND_BOTTOM or a sibling).
void Reorder(Window* w, HWND insertBehind);
// The deepest enabled-or-not visible window under a screen point (bottom-up), honouring
// WM_HITTEST transparency; the desktop when no window is there.
HWND WindowUnderScreenPoint(POINTL pt);
// w or an ancestor below the desktop is disabled.
bool InputDisabled(const Window* w);

// ---- focus and activation (focus.cpp)
bool IsFrameWindow(const Window* w);
// The innermost frame window that is hwnd or contains it; 0 for none.
HWND FrameOf(HWND hwnd);
// Activates the frames around hwnd (see WinSetActiveWindow); moves the focus when moveFocus.
void ActivateChain(HWND hwnd, bool moveFocus);
// `leaving` (a frame that is being hidden or destroyed) was the active child of `parent`: the
// next visible frame among its siblings takes over, or nobody is active there.
void PassActivationOn(HWND parent, HWND leaving);
// Called before a subtree goes away (destroy) or is hidden: drops focus, capture and activation
// that point into it.
void ForgetSubtree(const std::vector<HWND>& subtree, bool destroying);

// ---- positions (window_pos.cpp)
// Sends WM_MOVE to every window of the subtree whose screen position differs from the one last
// reported.
void NotifyMoves(HWND root);
// Moves w to the top of its siblings, with exposure.
void RaiseWindow(Window* w);

// ---- queue (queue.cpp)
void RemoveMessagesFor(const std::vector<HWND>& windows);
void StopTimersFor(const std::vector<HWND>& windows);
ULONG Now();
// The earliest due time of any timer; false when there is none.
bool NextTimerDue(ULONG* due);

// ---- clipboard (clipboard.cpp)
// Frees what the clipboard holds and closes it: it starts empty in the next session.
void ReleaseClipboard();

// ---- input (input.cpp)
// The msg value of an InputMsg that only changes the keyboard state (its message was dropped).
constexpr ULONG kStateOnlyMsg = 0xFFFFFFFF;
// Turns the next raw input event into messages appended to Wm().input.
void ConvertNextRawInput();
// Applies what taking this message does to the keyboard state.
void ApplyInputState(const InputMsg& m);
void PushInput(const InputEvent& ev);
// A headless program polls the physical input state: lets the input script go on.
void PollHeadless();

// ---- session (session.cpp)
// Ends the session's life: destroys the windows still there (each hears WM_DESTROY as usual)
// and empties the clipboard, so nothing a session made outlives it.
void EndSession();
// The program's end at an idle point with no more input: screenshot, exit status 0.
[[noreturn]] void EndAtIdle();
void WriteScreenshotIfAsked();

}  // namespace pm::detail
