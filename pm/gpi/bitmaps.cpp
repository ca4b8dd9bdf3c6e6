// Bitmap objects: creation, selection into memory spaces, reading and writing their pixels.
#include <algorithm>
#include <cstring>

#include "gpi/bitmap_store.h"
#include "gpi/devices.h"
#include "gpi/ps.h"

namespace pm {
namespace {

using gpi::Bitmap;
using gpi::FindBitmap;
using gpi::FindPS;
using gpi::PresentationSpace;

// Applied to the header of a new bitmap and, with CBM_INIT, to that of its initial data. The side
// limit keeps the later casts to int in range, and 0 planes is accepted like 1.
bool ValidInfo(const BITMAPINFOHEADER2& h) {
  return gpi::PaletteEntries(h) >= 0 && h.cx >= 1 && h.cy >= 1 && h.cx <= gpi::kMaxBitmapSide &&
         h.cy <= gpi::kMaxBitmapSide && (h.cPlanes == 1 || h.cPlanes == 0);
}

// Writes rows of pixel data (in the layout of `info`) into the bitmap, starting at bottom-up row
// `firstRow`; returns the rows written.
LONG StoreRows(Bitmap& bm, const BYTE* data, const BITMAPINFO2& info, LONG firstRow, LONG rows) {
  const int dataWidth = static_cast<int>(info.hdr.cx);
  // A start row outside the bitmap counts as nothing written, not as an error.
  if (firstRow < 0 || firstRow >= bm.height || rows <= 0) return 0;
  // Rows past the top edge are dropped: a height of 100 with firstRow 90 and 20 rows stores 10.
  rows = std::min<LONG>(rows, bm.height - firstRow);
  const std::vector<RGB2> palette = gpi::ReadPalette(&info, info.hdr.cBitCount);
  // DecodeRows writes to the surface memory behind cairo's back, so pending drawing is flushed
  // first and the surface marked dirty afterwards.
  cairo_surface_flush(bm.surface);
  gpi::DecodeRows(data, dataWidth, firstRow, static_cast<int>(rows), info.hdr.cBitCount, palette, bm);
  cairo_surface_mark_dirty(bm.surface);
  return rows;
}

Bitmap* SelectedInto(HPS hps) {
  PresentationSpace* ps = FindPS(hps);
  return ps != nullptr ? gpi::SelectedBitmap(*ps) : nullptr;
}

}  // namespace

// Checks its arguments before allocating, and adds the bitmap to the table only as the last step,
// so an early return frees it and no handle to a half-built bitmap exists.
HBITMAP GpiCreateBitmap(HPS, const BITMAPINFOHEADER2* pbmpNew, ULONG flOptions, const BYTE* pbInitData,
                        const BITMAPINFO2* pbmiInfoTable) {
  if (pbmpNew == nullptr || !ValidInfo(*pbmpNew)) return NULLHANDLE;
  const bool init = (flOptions & CBM_INIT) != 0;
  if (init && (pbInitData == nullptr || pbmiInfoTable == nullptr || !ValidInfo(pbmiInfoTable->hdr))) return NULLHANDLE;
  auto bm = std::make_unique<Bitmap>(static_cast<int>(pbmpNew->cx), static_cast<int>(pbmpNew->cy), pbmpNew->cBitCount);
  if (cairo_surface_status(bm->surface) != CAIRO_STATUS_SUCCESS) return NULLHANDLE;
  if (bm->bitCount == 4 || bm->bitCount == 8) {
    // The caller's palette is kept only if it was made for the same bit count. An 8-bit bitmap
    // filled from 24-bit data gets the default palette instead. This applies without CBM_INIT too.
    const bool samePalette = pbmiInfoTable != nullptr && pbmiInfoTable->hdr.cBitCount == bm->bitCount &&
                             gpi::PaletteEntries(pbmiInfoTable->hdr) > 0;
    bm->palette = samePalette ? gpi::ReadPalette(pbmiInfoTable, bm->bitCount) : gpi::DefaultPalette(bm->bitCount);
  }
  // The data may differ in size from the bitmap: its first row goes to the bottom, the excess is
  // cut off, and uncovered pixels stay white.
  if (init) StoreRows(*bm, pbInitData, *pbmiInfoTable, 0, static_cast<LONG>(pbmiInfoTable->hdr.cy));
  return gpi::AddBitmap(std::move(bm));
}

BOOL GpiDeleteBitmap(HBITMAP hbm) {
  Bitmap* bm = FindBitmap(hbm);
  // A selected bitmap cannot be deleted, because the space still refers to it by handle.
  if (bm == nullptr || bm->selectedInto != NULLHANDLE) return FALSE;
  return gpi::RemoveBitmap(hbm) ? TRUE : FALSE;
}

// Selects a bitmap into a memory space and returns the handle it replaces; NULLHANDLE just
// deselects. Each bitmap belongs to at most one space, recorded on both sides in ps->bitmap and
// selectedInto, which must change together.
HBITMAP GpiSetBitmap(HPS hps, HBITMAP hbm) {
  PresentationSpace* ps = FindPS(hps);
  if (ps == nullptr || ps->resolver) return HBM_ERROR;
  const gpi::DeviceContext* dc = gpi::FindDC(ps->hdc);
  if (dc == nullptr || dc->kind != gpi::DcKind::Memory) return HBM_ERROR;
  Bitmap* bm = nullptr;
  if (hbm != NULLHANDLE) {
    bm = FindBitmap(hbm);
    if (bm == nullptr || (bm->selectedInto != NULLHANDLE && bm->selectedInto != hps)) return HBM_ERROR;
  }
  const HBITMAP previous = ps->bitmap;
  // The old bitmap is released before the new one is claimed. When the same bitmap is selected
  // again, the reverse order would leave it marked as free.
  if (Bitmap* old = gpi::SelectedBitmap(*ps)) old->selectedInto = NULLHANDLE;
  ps->bitmap = hbm;
  if (bm != nullptr) bm->selectedInto = hps;
  return previous;
}

BOOL GpiQueryBitmapInfoHeader(HBITMAP hbm, BITMAPINFOHEADER2* pbmpData) {
  Bitmap* bm = FindBitmap(hbm);
  // cbFix is input: the caller states how large its header is, and the later fields are written
  // only if it reaches them.
  if (bm == nullptr || pbmpData == nullptr || pbmpData->cbFix < 16) return FALSE;
  pbmpData->cx = static_cast<ULONG>(bm->width);
  pbmpData->cy = static_cast<ULONG>(bm->height);
  pbmpData->cPlanes = 1;
  pbmpData->cBitCount = bm->bitCount;
  if (pbmpData->cbFix >= offsetof(BITMAPINFOHEADER2, cclrUsed) + 4) {
    pbmpData->ulCompression = BCA_UNCOMP;
    pbmpData->cbImage = BitmapRowBytes(pbmpData->cx, bm->bitCount) * pbmpData->cy;
    // Only 4-bit and 8-bit bitmaps store a palette, so the 2 colours of a 1-bit bitmap are given
    // directly.
    pbmpData->cclrUsed = bm->bitCount == 24 ? 0 : (bm->bitCount == 1 ? 2 : static_cast<ULONG>(bm->palette.size()));
  }
  return TRUE;
}

LONG GpiSetBitmapBits(HPS hps, LONG lScanStart, LONG lScans, const BYTE* pbBuffer, const BITMAPINFO2* pbmiInfoTable) {
  Bitmap* bm = SelectedInto(hps);
  if (bm == nullptr || pbBuffer == nullptr || pbmiInfoTable == nullptr || lScanStart < 0 || lScans < 0 ||
      gpi::PaletteEntries(pbmiInfoTable->hdr) < 0 || pbmiInfoTable->hdr.cx < 1 ||
      pbmiInfoTable->hdr.cx > gpi::kMaxBitmapSide) {
    return GPI_ALTERROR;
  }
  return StoreRows(*bm, pbBuffer, *pbmiInfoTable, lScanStart, lScans);
}

// Converts to the bit count the caller put in the header, which need not be the bitmap's own, and
// fills in the size and palette of the record. The buffer must have room for the rows returned,
// each BitmapRowBytes long.
LONG GpiQueryBitmapBits(HPS hps, LONG lScanStart, LONG lScans, BYTE* pbBuffer, BITMAPINFO2* pbmiInfoTable) {
  Bitmap* bm = SelectedInto(hps);
  if (bm == nullptr || pbBuffer == nullptr || pbmiInfoTable == nullptr || lScanStart < 0 || lScans < 0) {
    return GPI_ALTERROR;
  }
  BITMAPINFOHEADER2& hdr = pbmiInfoTable->hdr;
  const USHORT bits = hdr.cBitCount;
  if (hdr.cbFix < 16 || (bits != 1 && bits != 4 && bits != 8 && bits != 24)) return GPI_ALTERROR;
  hdr.cx = static_cast<ULONG>(bm->width);
  hdr.cy = static_cast<ULONG>(bm->height);
  hdr.cPlanes = 1;
  std::vector<RGB2> palette;
  if (bits != 24) {
    // The bitmap's own palette fits only its own bit count. An 8-bit bitmap read at 4 bits is
    // matched to the 16 default colours.
    palette = bits == bm->bitCount && !bm->palette.empty() ? bm->palette : gpi::DefaultPalette(bits);
    if (hdr.cbFix >= offsetof(BITMAPINFOHEADER2, cclrUsed) + 4) {
      hdr.ulCompression = BCA_UNCOMP;
      hdr.cclrUsed = static_cast<ULONG>(palette.size());
    } else {
      palette.resize(std::size_t{1} << bits);  // without cclrUsed the full table is expected
    }
    std::memcpy(gpi::PaletteOf(pbmiInfoTable), palette.data(), palette.size() * sizeof(RGB2));
  }
  // Comes after the header and palette are filled, so a call with lScans 0 or a start past the top
  // still delivers those.
  if (lScanStart >= bm->height) return 0;
  const LONG rows = std::min<LONG>(lScans, bm->height - lScanStart);
  const std::size_t rowBytes = BitmapRowBytes(static_cast<ULONG>(bm->width), bits);
  gpi::RowEncoder encoder(bits, palette);
  std::vector<gpi::Rgb> line(static_cast<std::size_t>(bm->width));
  cairo_surface_flush(bm->surface);
  for (LONG r = 0; r < rows; ++r) {
    // Buffer rows count from the bottom: with a height of 100 and lScanStart 0, the first one is
    // surface row 99.
    const int yTopDown = bm->height - 1 - (lScanStart + r);
    for (int x = 0; x < bm->width; ++x) line[static_cast<std::size_t>(x)] = bm->pixel(x, yTopDown);
    encoder.encode(line.data(), bm->width, pbBuffer + static_cast<std::size_t>(r) * rowBytes);
  }
  return rows;
}

BOOL GpiQueryDeviceBitmapFormats(HPS hps, LONG lCount, LONG* alArray) {
  if (FindPS(hps) == nullptr || lCount < 0 || (lCount > 0 && alArray == nullptr)) return FALSE;
  // Pairs of planes and bit count. A smaller lCount gets the leading values; entries of the
  // caller's array beyond 8 are left untouched.
  static const LONG kFormats[] = {1, 24, 1, 8, 1, 4, 1, 1};
  for (LONG i = 0; i < lCount && i < 8; ++i) alArray[i] = kFormats[i];
  return TRUE;
}

}  // namespace pm
