// The HTML viewer library's public interface: 25 exported functions and six callback types, and
// one setter with its callback of the library's own (links whose page cannot be loaded).
//
// A client first creates a root bound to a toolkit instance (L_initHTMLLpx, or L_initHTML
// which starts an instance of its own), then up to 32 viewers per root, each living in a
// toolkit window. It installs callbacks on a viewer and asks it to show HTML files or HTML
// text held in memory. Everything the viewer draws goes through the toolkit.
//
// Conventions: every function returns a 32-bit result, 0 for success and -1 for failure
// unless said otherwise, and checks only that its first handle is not null. Roots and viewers
// are opaque handles owned by the library until L_exitHTML and L_delHTMLViewer. Texts passed
// in stay owned by the caller. All calls and callbacks run on the thread of the toolkit's
// message loop; callbacks are called synchronously from inside library calls and window
// handlers.
#pragma once

#include <cstdint>

#include "lpx/instance.h"
#include "pm/types.h"

// The library root: a toolkit instance and 32 viewer slots.
class LCRoot;
// One viewer: a window showing one document, with its callbacks.
class LCInstance;

// Number of viewers one root holds.
inline constexpr int32_t kHTMLViewersPerRoot = 32;

// Callbacks. The first argument is always the viewer, the second the user data given to the
// setter called last on that viewer.

// A page was shown: the resolved name without fragment (empty for a buffer) and its title.
// Called after parsing, before the window is redrawn.
using LFHTMLNewPage = void (*)(LCInstance* viewer, int32_t userData, const char* url, const char* title);
// A form is submitted: method ("GET" or "POST"), action URL, query text (names and values
// escaped, pairs joined by '&'), and a flag (1 on entry) that lets the library submit it itself
// (L_doINETSubmit) when left non-zero. The texts are the library's and valid during the call
// only; the callback may show another page (the forms of the old one are gone then).
using LFHTMLSubmit = void (*)(LCInstance* viewer, int32_t userData, const char* method, const char* action,
                              const char* query, int32_t* librarySubmits);
// A link whose target begins with one of the client's prefixes was clicked: the matching
// prefix and the rest of the target behind it. The viewer does not follow such a link.
using LFHTMLClick = void (*)(LCInstance* viewer, int32_t userData, const char* prefix, const char* rest);
// Stored only; the viewer never calls it (no pointer-motion handling).
using LFHTMLLink = void (*)(LCInstance* viewer, int32_t userData, const char* url);
// A network URL is about to be shown (the viewer then fails to load it): always 100 and 1.
using LFHTMLLoadPage = void (*)(LCInstance* viewer, int32_t userData, int32_t percent, int32_t state);
// Stored only; the viewer never calls it.
using LFHTMLLoadFTP = void (*)(LCInstance* viewer, int32_t userData, const char* url);
// A link was clicked whose page cannot be shown (a missing or unreadable file, a network URL):
// the link's target as the page writes it. The page shown stays. Not called for
// L_showHTMLFile, whose result says so. (A callback of this library's own, beyond the six.)
using LFHTMLLoadError = void (*)(LCInstance* viewer, int32_t userData, const char* url);

extern "C" {

// --- roots ---

// Creates a root bound to the client's registered toolkit instance and its instance record.
// Both stay the client's: L_exitHTML neither ends the instance nor frees the record. Writes
// the root to *root when root is not null. Returns 0, -1 when memory fails.
int32_t L_initHTMLLpx(int32_t reserved, int16_t instance, LpxInstance* record, LCRoot** root);
// Creates a root with an instance record of its own and starts a toolkit instance for it
// (L_Init_LPX_Dll with the anchor block, no resource file); L_exitHTML ends both. Returns 0,
// -1 for an anchor block of 0 or when memory or the start-up fails.
int32_t L_initHTML(int32_t reserved, pm::HAB anchorBlock, LCRoot** root);
// Deletes the root with every viewer it holds, ends the toolkit instance (L_Exit_LPX_Dll) and
// releases the instance record. -1 for a null root.
int32_t L_exitHTML(int32_t reserved, LCRoot* root);

// --- viewers ---

// Creates a viewer in the toolkit window `window`, or in a new window opened at x, y with the
// given size when window is -1 (the viewer then owns it). The viewer covers the work area of
// its parent window. Writes the viewer to *viewer when not null. -1 for a null root, when the
// window cannot be opened, when all 32 slots are used or memory fails.
int32_t L_newHTMLViewerLPXWin(LCRoot* root, int16_t window, int16_t x, int16_t y, int16_t width, int16_t height,
                              LCInstance** viewer);
// The same in a system frame window `frame` (adopted as a toolkit window), or in a new
// toolkit window when frame is 0.
int32_t L_newHTMLViewerSysWin(LCRoot* root, pm::HWND frame, int16_t x, int16_t y, int16_t width, int16_t height,
                              LCInstance** viewer);
// Deletes the viewer *viewer, frees its slot, sets *viewer to null and closes the parent
// window when the viewer opened it. -1 when root, viewer or *viewer is null.
int32_t L_delHTMLViewer(LCRoot* root, LCInstance** viewer);

// --- callbacks (each setter also stores the user data for all of them; -1 for a null viewer) ---

int32_t L_setHTMLonNewPage(LCInstance* viewer, int32_t userData, LFHTMLNewPage callback);
// `prefixes`: texts each ended by a zero byte, the list ended by an empty text; at most 128
// bytes are examined. The list stays owned by the caller and must live as long as the viewer.
int32_t L_setHTMLonClick(LCInstance* viewer, int32_t userData, LFHTMLClick callback, const char* prefixes);
int32_t L_setHTMLonSubmit(LCInstance* viewer, int32_t userData, LFHTMLSubmit callback);
int32_t L_setHTMLonLink(LCInstance* viewer, int32_t userData, LFHTMLLink callback);
int32_t L_setHTMLonLoadPage(LCInstance* viewer, int32_t userData, LFHTMLLoadPage callback);
int32_t L_setHTMLonLoadFTP(LCInstance* viewer, int32_t userData, LFHTMLLoadFTP callback);
// Installs the callback for links whose page cannot be loaded (LFHTMLLoadError); like the
// others it also stores the user data.
int32_t L_setHTMLonLoadError(LCInstance* viewer, int32_t userData, LFHTMLLoadError callback);

// --- showing ---

// Shows HTML text of `length` bytes (copied). -1 for a null text or a length below 1.
int32_t L_showHTMLBuff(LCInstance* viewer, const char* text, int32_t length);
// Shows a file, resolved against the directory of the page shown; a fragment ("page.htm#part")
// scrolls to the anchor of that name at the first repaint. -1 when it cannot be loaded; 1 when
// it is longer than the viewer reads (64 MB) and only its beginning is shown.
int32_t L_showHTMLFile(LCInstance* viewer, const char* name);
// Prints the shown document. -1 while the viewer is busy or when printing fails.
int32_t L_printHTMLWindow(LCInstance* viewer);
// Loads the shown file again. -1 while busy, or when no file is shown (after a buffer).
int32_t L_redrawHTMLWindow(LCInstance* viewer);
// Lays the shown document out again and repaints it. Returns 0.
int32_t L_refreshHTMLWindow(LCInstance* viewer);
// Moves and sizes the viewer's drawing window inside its parent. Returns 0.
int32_t L_posHTMLWindow(LCInstance* viewer, int16_t x, int16_t y, int16_t width, int16_t height);

// --- settings ---

// Changes the font part of the library's default style `id` (0 ... 32; unknown ids change
// style 0): an empty or null face and -1 values leave a field as it is. For ids 8 ... 16 and
// 26, 27 only colour and flags apply, for 21 ... 25 everything but the size. Applies to every
// viewer from its next document on. -1 for a null viewer.
int32_t L_setHTMLStyle(LCInstance* viewer, int32_t id, const char* face, int32_t size, int32_t fontFlags,
                       int32_t colour);
// Images on (non-zero) or off from the next document on.
int32_t L_setHTMLShowImage(LCInstance* viewer, int32_t flag);
// Copies the version text "Ventara 2.0 (32)" into buffer (at least 17 bytes). -1 for a null
// buffer.
int32_t L_getHTMLVersion(int32_t reserved, char* buffer);

// --- network entry points: there is no network access, all of them return -1 ---

int32_t L_setINETProxy(intptr_t reserved1, intptr_t reserved2, intptr_t reserved3);
int32_t L_delINETProxy(intptr_t reserved1, intptr_t reserved2, intptr_t reserved3, intptr_t reserved4);
// The library's own form submission: the client's onSubmit left its flag set.
int32_t L_doINETSubmit(LCInstance* viewer, const char* method, const char* action, const char* query,
                       const char* target);
int32_t L_DnloadINETFtp(intptr_t reserved1, intptr_t reserved2, intptr_t reserved3, intptr_t reserved4,
                        intptr_t reserved5, intptr_t reserved6);

}  // extern "C"
