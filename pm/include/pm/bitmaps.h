// Bitmaps and bit blits: bitmaps of 1, 4, 8 and 24 bits per pixel with palettes, selected into
// memory presentation spaces (DevOpenDC with OD_MEMORY, GpiCreatePS, GpiSetBitmap) for
// off-screen drawing, and copied with raster operations, stretched or shrunk.
//
// Pixel data in memory (GpiCreateBitmap, GpiSetBitmapBits, GpiQueryBitmapBits, GpiDrawBits)
// is laid out as the classic bitmap format: rows from the bottom row up, each row padded to a
// multiple of 4 bytes, 1- and 4-bit pixels packed from the most significant bit, 8-bit pixels
// palette indices, 24-bit pixels stored blue, green, red.
//
// A 1-bit source is drawn through the image colours: its 1 bits in the image foreground colour
// and its 0 bits in the image background colour (GpiSetColor / GpiSetBackColor, or the image
// bundle), whatever its palette says; CLR_TRUE and CLR_FALSE give white and black.
#pragma once

#include "pm/types.h"

namespace pm {

// A palette entry: blue, green, red and an option byte (ignored).
struct RGB2 {
  BYTE bBlue = 0;
  BYTE bGreen = 0;
  BYTE bRed = 0;
  BYTE fcOptions = 0;
};

// The bitmap header (64 bytes). Only cbFix, cx, cy, cPlanes and cBitCount are required;
// cclrUsed (when cbFix reaches it and it is non-zero) gives the number of palette entries.
struct BITMAPINFOHEADER2 {
  ULONG cbFix = sizeof(BITMAPINFOHEADER2);
  ULONG cx = 0;            // width in pixels
  ULONG cy = 0;            // height in pixels
  USHORT cPlanes = 1;      // 1
  USHORT cBitCount = 0;    // 1, 4, 8 or 24
  ULONG ulCompression = 0; // 0 (BCA_UNCOMP) only
  ULONG cbImage = 0;
  ULONG cxResolution = 0;
  ULONG cyResolution = 0;
  ULONG cclrUsed = 0;      // palette entries; 0 means 1 << cBitCount for 1, 4 and 8 bits
  ULONG cclrImportant = 0;
  USHORT usUnits = 0;
  USHORT usReserved = 0;
  USHORT usRecording = 0;
  USHORT usRendering = 0;
  ULONG cSize1 = 0;
  ULONG cSize2 = 0;
  ULONG ulColorEncoding = 0;
  ULONG ulIdentifier = 0;
};
static_assert(sizeof(BITMAPINFOHEADER2) == 64);

// A header followed by the palette. The palette starts cbFix bytes into the record (at
// argbColor for the full 64-byte header). Callers may pass a shorter buffer that holds just
// the entries the bit count needs; only those are read or written.
struct BITMAPINFO2 {
  BITMAPINFOHEADER2 hdr;
  RGB2 argbColor[256];
};
static_assert(sizeof(BITMAPINFO2) == 1088);

constexpr ULONG BCA_UNCOMP = 0;
// GpiCreateBitmap option: initialise the bitmap from pbInitData.
constexpr ULONG CBM_INIT = 0x0004;
constexpr HBITMAP HBM_ERROR = 0xFFFFFFFF;

// Number of bytes of one row of a bitmap `cx` pixels wide at `bitCount` bits per pixel.
constexpr ULONG BitmapRowBytes(ULONG cx, ULONG bitCount) { return ((bitCount * cx + 31) / 32) * 4; }

// Creates a bitmap of the size and bit count of *pbmpNew. With CBM_INIT its pixels are read
// from pbInitData in the format of *pbmiInfoTable (which also gives the palette); otherwise
// they are white (all ones for 1 bit). For 4 and 8 bits, the bitmap keeps the palette of
// pbmiInfoTable (or the default colour table). Returns the bitmap or NULLHANDLE.
HBITMAP GpiCreateBitmap(HPS hps, const BITMAPINFOHEADER2* pbmpNew, ULONG flOptions,
                        const BYTE* pbInitData, const BITMAPINFO2* pbmiInfoTable);
// Deletes a bitmap that is not selected into a space.
BOOL GpiDeleteBitmap(HBITMAP hbm);
// Selects `hbm` into memory space `hps` (NULLHANDLE deselects). A bitmap can be selected into
// one space at a time. Returns the previously selected bitmap (NULLHANDLE if none), or
// HBM_ERROR.
HBITMAP GpiSetBitmap(HPS hps, HBITMAP hbm);
// Stores width, height, planes and bit count of a bitmap (cbFix bytes of the header).
BOOL GpiQueryBitmapInfoHeader(HBITMAP hbm, BITMAPINFOHEADER2* pbmpData);
// Copies `lScans` rows from row `lScanStart` (counted from the bottom) of the bitmap selected
// into `hps` from pbBuffer, in the format of *pbmiInfoTable. Returns the rows set or
// GPI_ALTERROR.
LONG GpiSetBitmapBits(HPS hps, LONG lScanStart, LONG lScans, const BYTE* pbBuffer,
                      const BITMAPINFO2* pbmiInfoTable);
// Copies rows of the selected bitmap into pbBuffer in the bit count of *pbmiInfoTable; for 1, 4
// and 8 bits the palette is written there too (the bitmap's own, or the default table) and
// each pixel gets the index of the nearest entry. Returns the rows copied or GPI_ALTERROR.
LONG GpiQueryBitmapBits(HPS hps, LONG lScanStart, LONG lScans, BYTE* pbBuffer,
                        BITMAPINFO2* pbmiInfoTable);

// Stores up to lCount / 2 (planes, bits per pixel) pairs of the bitmap formats the space's
// device keeps, best first: (1, 24), (1, 8), (1, 4), (1, 1).
BOOL GpiQueryDeviceBitmapFormats(HPS hps, LONG lCount, LONG* alArray);

// Raster operations: 8-bit codes over pattern P (0xF0), source S (0xCC) and destination D
// (0xAA); bit (P*4 + S*2 + D) of the code is the result, applied bitwise to RGB values.
constexpr LONG ROP_SRCCOPY = 0xCC;     // S
constexpr LONG ROP_SRCPAINT = 0xEE;    // S | D
constexpr LONG ROP_SRCAND = 0x88;      // S & D
constexpr LONG ROP_SRCINVERT = 0x66;   // S ^ D
constexpr LONG ROP_SRCERASE = 0x44;    // S & ~D
constexpr LONG ROP_NOTSRCCOPY = 0x33;  // ~S
constexpr LONG ROP_NOTSRCERASE = 0x11; // ~(S | D)
constexpr LONG ROP_MERGECOPY = 0xC0;   // P & S
constexpr LONG ROP_MERGEPAINT = 0xBB;  // ~S | D
constexpr LONG ROP_PATCOPY = 0xF0;     // P
constexpr LONG ROP_PATPAINT = 0xFB;    // P | ~S | D
constexpr LONG ROP_PATINVERT = 0x5A;   // P ^ D
constexpr LONG ROP_DSTINVERT = 0x55;   // ~D
constexpr LONG ROP_ZERO = 0x00;
constexpr LONG ROP_ONE = 0xFF;
// How rows and columns are merged when a blit shrinks its source.
constexpr ULONG BBO_OR = 0;      // bitwise OR of the merged pixels (white wins)
constexpr ULONG BBO_AND = 1;     // bitwise AND (black wins: keeps thin dark lines)
constexpr ULONG BBO_IGNORE = 2;  // one pixel of each group is taken, the rest dropped

// Copies a rectangle of `hpsSource` to `hpsTarget` with raster operation `lRop`.
// aptlPoints[0] and [1] are the bottom-left (included) and top-right (excluded) corners of the
// target in the target's page coordinates; aptlPoints[2] (and [3]) those of the source in the
// source's device coordinates. lCount 3: the source has the target's size; 4: the source is
// stretched or shrunk to the target (flOptions BBO_*); 2: no source (operations of P and D
// only; hpsSource may be NULLHANDLE). The source may be the target; a window space is read
// from the pixels of its window. The pattern P is the target's area pattern in its area
// colours. Returns GPI_OK or GPI_ERROR.
LONG GpiBitBlt(HPS hpsTarget, HPS hpsSource, LONG lCount, const POINTL* aptlPoints, LONG lRop,
               ULONG flOptions);
// As GpiBitBlt with bitmap `hbmSource` as the source (it need not be selected anywhere);
// lCount is 4.
LONG GpiWCBitBlt(HPS hpsTarget, HBITMAP hbmSource, LONG lCount, const POINTL* aptlPoints,
                 LONG lRop, ULONG flOptions);
// As GpiWCBitBlt with the pixels `pBits` in the format of *pbmiInfoTable as the source.
LONG GpiDrawBits(HPS hps, const void* pBits, const BITMAPINFO2* pbmiInfoTable, LONG lCount,
                 const POINTL* aptlPoints, LONG lRop, ULONG flOptions);

}  // namespace pm
