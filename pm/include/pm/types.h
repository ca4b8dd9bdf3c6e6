// Basic types of the pm window-system layer: integer widths, handles, message parameters,
// points and rectangles. Header-only, so libraries that only carry pm handles in their own
// records (the toolkit's public records, the viewer) include it without linking pm.
#pragma once

#include <cstdint>

namespace pm {

using BYTE = std::uint8_t;
using CHAR = char;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using BOOL = std::int32_t;
using APIRET = ULONG;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Handles are 32-bit values, as the toolkit's records store them. 0 (NULLHANDLE) is never a
// valid handle. Window handles are issued by the window manager; HWND_DESKTOP is the root of
// the window tree and HWND_OBJECT the root of invisible object windows.
using LHANDLE = std::uint32_t;
using HWND = LHANDLE;
using HAB = LHANDLE;      // anchor block: one per initialised session
using HMQ = LHANDLE;      // message queue
using HPS = LHANDLE;      // presentation space
using HDC = LHANDLE;      // device context
using HBITMAP = LHANDLE;  // bitmap
using HPOINTER = LHANDLE; // mouse pointer or icon
using HMODULE = LHANDLE;  // module; 0 is the running program
using HRGN = LHANDLE;     // region

constexpr LHANDLE NULLHANDLE = 0;
constexpr HWND HWND_DESKTOP = 1;
constexpr HWND HWND_OBJECT = 2;
// Relative positions for z-order changes (WinSetWindowPos's hwndInsertBehind).
constexpr HWND HWND_TOP = 3;
constexpr HWND HWND_BOTTOM = 4;

// Message parameters and results carry pointers as well as numbers, so they are pointer-wide.
using MPARAM = std::uintptr_t;
using MRESULT = std::uintptr_t;

using PFNWP = MRESULT (*)(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Packing helpers in the classic form: two 16-bit values in one parameter, low word first.
constexpr MPARAM MPVOID = 0;
constexpr MPARAM MPFROMSHORT(SHORT s) { return static_cast<MPARAM>(static_cast<USHORT>(s)); }
constexpr MPARAM MPFROMLONG(ULONG l) { return static_cast<MPARAM>(l); }
constexpr MPARAM MPFROM2SHORT(SHORT lo, SHORT hi) {
  return static_cast<MPARAM>(static_cast<USHORT>(lo)) |
         (static_cast<MPARAM>(static_cast<USHORT>(hi)) << 16);
}
inline MPARAM MPFROMP(const void* p) { return reinterpret_cast<MPARAM>(p); }
constexpr MPARAM MPFROMHWND(HWND h) { return static_cast<MPARAM>(h); }
constexpr SHORT SHORT1FROMMP(MPARAM mp) { return static_cast<SHORT>(mp & 0xFFFF); }
constexpr SHORT SHORT2FROMMP(MPARAM mp) { return static_cast<SHORT>((mp >> 16) & 0xFFFF); }
constexpr ULONG LONGFROMMP(MPARAM mp) { return static_cast<ULONG>(mp); }
constexpr HWND HWNDFROMMP(MPARAM mp) { return static_cast<HWND>(mp); }
inline void* PVOIDFROMMP(MPARAM mp) { return reinterpret_cast<void*>(mp); }
constexpr MRESULT MRFROMSHORT(SHORT s) { return static_cast<MRESULT>(static_cast<USHORT>(s)); }
constexpr MRESULT MRFROMLONG(ULONG l) { return static_cast<MRESULT>(l); }
constexpr MRESULT MRFROM2SHORT(SHORT lo, SHORT hi) { return MPFROM2SHORT(lo, hi); }
inline MRESULT MRFROMP(const void* p) { return reinterpret_cast<MRESULT>(p); }
constexpr SHORT SHORT1FROMMR(MRESULT mr) { return static_cast<SHORT>(mr & 0xFFFF); }
constexpr SHORT SHORT2FROMMR(MRESULT mr) { return static_cast<SHORT>((mr >> 16) & 0xFFFF); }
constexpr ULONG LONGFROMMR(MRESULT mr) { return static_cast<ULONG>(mr); }

// Points and rectangles in classic bottom-up coordinates (origin at the bottom left, y up).
// A RECTL includes its left and bottom edges and excludes its right and top edges.
struct POINTL {
  LONG x = 0;
  LONG y = 0;
};
struct RECTL {
  LONG xLeft = 0;
  LONG yBottom = 0;
  LONG xRight = 0;
  LONG yTop = 0;
};
struct SIZEL {
  LONG cx = 0;
  LONG cy = 0;
};

}  // namespace pm
