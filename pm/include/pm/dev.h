// Device contexts: memory contexts for off-screen bitmaps, information contexts, and the
// capabilities query. Window presentation spaces have a context of their own (GpiQueryDevice).
// Printer contexts (OD_QUEUED, OD_DIRECT) belong to the printing service; spaces on them draw
// the printed pages.
#pragma once

#include "pm/types.h"

namespace pm {

// Device context types for DevOpenDC.
constexpr LONG OD_QUEUED = 2;
constexpr LONG OD_DIRECT = 5;
constexpr LONG OD_INFO = 6;
constexpr LONG OD_METAFILE = 7;
constexpr LONG OD_MEMORY = 8;
// The data of DevOpenDC (the fields a caller fills; memory contexts need none).
struct DEVOPENSTRUC {
  const char* pszLogAddress = nullptr;
  const char* pszDriverName = nullptr;
  const void* pdriv = nullptr;
  const char* pszDataType = nullptr;
  const char* pszComment = nullptr;
  const char* pszQueueProcName = nullptr;
  const char* pszQueueProcParams = nullptr;
  const char* pszSpoolerParams = nullptr;
  const char* pszNetworkParams = nullptr;
};

constexpr HDC DEV_ERROR = 0;
constexpr LONG DEV_OK = 1;

// Opens a device context. OD_MEMORY gives a memory context (bitmaps are selected into a space
// made on it); OD_INFO with no data gives an information context of the screen. Printer
// requests (OD_QUEUED, OD_DIRECT, OD_INFO for a printer) go to the printing service; without
// one, and for other types, the result is DEV_ERROR. `hdcComp` is accepted and not needed.
HDC DevOpenDC(HAB hab, LONG lType, const char* pszToken, LONG lCount, const DEVOPENSTRUC* pdopData,
              HDC hdcComp);
// Closes a context; the space associated with it can no longer draw. Returns DEV_OK or 0.
LONG DevCloseDC(HDC hdc);

// Capability indices of DevQueryCaps.
constexpr LONG CAPS_FAMILY = 0;
constexpr LONG CAPS_IO_CAPS = 1;
constexpr LONG CAPS_TECHNOLOGY = 2;
constexpr LONG CAPS_DRIVER_VERSION = 3;
constexpr LONG CAPS_HEIGHT = 4;                // pixels
constexpr LONG CAPS_WIDTH = 5;
constexpr LONG CAPS_HEIGHT_IN_CHARS = 6;
constexpr LONG CAPS_WIDTH_IN_CHARS = 7;
constexpr LONG CAPS_VERTICAL_RESOLUTION = 8;   // pels per metre (96 dpi: 3780)
constexpr LONG CAPS_HORIZONTAL_RESOLUTION = 9;
constexpr LONG CAPS_CHAR_HEIGHT = 10;          // cell of the default font
constexpr LONG CAPS_CHAR_WIDTH = 11;
constexpr LONG CAPS_SMALL_CHAR_HEIGHT = 12;
constexpr LONG CAPS_SMALL_CHAR_WIDTH = 13;
constexpr LONG CAPS_COLORS = 14;               // 16777216 (24-bit RGB)
constexpr LONG CAPS_COLOR_PLANES = 15;
constexpr LONG CAPS_COLOR_BITCOUNT = 16;
constexpr LONG CAPS_COLOR_TABLE_SUPPORT = 17;
constexpr LONG CAPS_MOUSE_BUTTONS = 18;
constexpr LONG CAPS_FOREGROUND_MIX_SUPPORT = 19;
constexpr LONG CAPS_BACKGROUND_MIX_SUPPORT = 20;
constexpr LONG CAPS_VIO_LOADABLE_FONTS = 21;
constexpr LONG CAPS_WINDOW_BYTE_ALIGNMENT = 22;
constexpr LONG CAPS_BITMAP_FORMATS = 23;
constexpr LONG CAPS_RASTER_CAPABILITIES = 24;
constexpr LONG CAPS_MARKER_HEIGHT = 25;
constexpr LONG CAPS_MARKER_WIDTH = 26;
constexpr LONG CAPS_DEVICE_FONTS = 27;
constexpr LONG CAPS_GRAPHICS_SUBSET = 28;
constexpr LONG CAPS_GRAPHICS_VERSION = 29;
constexpr LONG CAPS_GRAPHICS_VECTOR_SUBSET = 30;
constexpr LONG CAPS_DEVICE_WINDOWING = 31;
constexpr LONG CAPS_ADDITIONAL_GRAPHICS = 32;
constexpr LONG CAPS_PHYS_COLORS = 33;
constexpr LONG CAPS_COLOR_INDEX = 34;
constexpr LONG CAPS_GRAPHICS_CHAR_WIDTH = 35;
constexpr LONG CAPS_GRAPHICS_CHAR_HEIGHT = 36;
constexpr LONG CAPS_HORIZONTAL_FONT_RES = 37;  // dots per inch (96)
constexpr LONG CAPS_VERTICAL_FONT_RES = 38;
constexpr LONG CAPS_COUNT = 39;
// CAPS_TECHNOLOGY values.
constexpr LONG CAPS_TECH_UNKNOWN = 0;
constexpr LONG CAPS_TECH_VECTOR_PLOTTER = 1;
constexpr LONG CAPS_TECH_RASTER_DISPLAY = 2;
constexpr LONG CAPS_TECH_RASTER_PRINTER = 3;
// CAPS_RASTER_CAPABILITIES bits.
constexpr LONG CAPS_RASTER_BITBLT = 0x0001;
constexpr LONG CAPS_RASTER_BANDING = 0x0002;
constexpr LONG CAPS_RASTER_BITBLT_SCALING = 0x0004;
constexpr LONG CAPS_RASTER_SET_PEL = 0x0010;
constexpr LONG CAPS_RASTER_FONTS = 0x0020;

// Stores `lCount` capabilities from index `lStart` in alArray (indices beyond the table get
// 0). Returns TRUE, or FALSE for a bad context or range.
BOOL DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, LONG* alArray);

}  // namespace pm
