// Bitmap records and the image loaders (BMP, GIF, JPEG).
//
// Every image of the toolkit travels as one c_bitmap record that points to a pixel array and
// a palette, both allocated from the checked memory manager and owned by the record. Pixel
// rows lie bottom row first, each padded to a multiple of 4 bytes; 1- and 4-bit pixels are
// packed from the most significant bit; 8-bit pixels are palette indices; 24-bit pixels are
// blue, green, red. A palette entry is 4 bytes: red, green, blue, 0.
//
// In resource files the record is stored in a 44-byte big-endian form (see Li_save_bitmap);
// in memory it is an ordinary struct with real pointers.
#pragma once

#include <cstdint>

#include "lpx/helpers.h"
#include "pm/types.h"

struct c_bitmap {
  uint8_t* data;        // pixel array (checked memory), owned by the record
  int16_t width;        // pixels per row
  int16_t height;       // rows
  int16_t colors;       // 1 << bits as the loaders set it (0 when that does not fit)
  int16_t planes;       // 1
  int16_t bits;         // bits per pixel: 1, 4, 8 or 24 (32 accepted from BMP files)
  int16_t src_x;        // part to draw: left edge in pixels
  int16_t src_y;        //   top edge, counted from the top row
  int16_t src_w;        //   width
  int16_t src_h;        //   height
  int16_t dst_x;        // target in the window: left edge
  int16_t dst_y;        //   top edge (y downward)
  int16_t dst_w;        //   width, 0 = src_w
  int16_t dst_h;        //   height, 0 = src_h
  int16_t format;       // 1 for every record a loader produces
  int32_t data_size;    // bytes of the pixel array as laid out above
  int16_t transparent;  // palette index drawn transparent, -1 for none
  int16_t palette_count;  // palette entries held
  uint8_t* palette;     // palette_count entries of red, green, blue, 0; owned by the record
                        // unless it is the shared dithering palette (lpx/colours.h)
};

// Size of the record in its stored (resource) form.
constexpr int LPX_BITMAP_RECORD_SIZE = 44;

// Bytes of one pixel row: ((bits * width + 31) / 32) * 4.
constexpr int32_t Lpx_Bitmap_Row_Bytes(int32_t width, int32_t bits) {
  return static_cast<int32_t>(((static_cast<int64_t>(bits) * width + 31) / 32) * 4);
}

extern "C" {

// Loaders ---------------------------------------------------------------------------------
// The record belongs to the caller. A record passed in may hold a pixel array and palette:
// they are replaced (the palette buffer is reused when it has room and is not the shared
// dithering palette). Failures show their alert; a record whose loader did not return 1
// must not be drawn.

// Reads an uncompressed Windows BMP file (1, 4, 8 or 24 bits, 40-byte information header).
// 1 loaded, 0 failed.
int16_t Li_Load_BMP(int16_t instance, c_bitmap* bitmap, const char* fileName);
int16_t L_Load_BMP(c_bitmap* bitmap, const char* fileName);

// Reads the first image of a GIF 87a or 89a file, with its transparent colour. 1 after a
// file with a valid header was read (also when it holds no image: the pixel array is then
// the one the record held before), 0 when the header or the image is bad.
int16_t Li_Load_GIF(int16_t instance, c_bitmap* bitmap, const char* fileName);
int16_t L_Load_GIF(c_bitmap* bitmap, const char* fileName);

// Reads a JPEG file, quantised to 256 colours. The record is taken as empty (its old arrays
// are not looked at). 1 loaded; 1 as well after a decoding error, with the record emptied
// (all fields zero); 0 when the dithered copy could not be allocated; -1 when the file cannot
// be opened.
int16_t Li_Load_JPG(int16_t instance, c_bitmap* bitmap, const char* fileName);

// Reads a PNG file into an 8-bit record: a palette image keeps its palette, and its entries
// whose tRNS alpha is below one half become the transparent index; other images are reduced
// to 256 colours (exactly when they hold no more), pixels with alpha below one half becoming
// the transparent index. Images above 4096 x 4096 pixels are refused before decoding. 1
// loaded, 0 not a PNG or a decoding error (the record is then emptied), -1 when the file
// cannot be opened.
int16_t Li_Load_PNG(int16_t instance, c_bitmap* bitmap, const char* fileName);
int16_t L_Load_PNG(c_bitmap* bitmap, const char* fileName);

// Records ---------------------------------------------------------------------------------

// Frees the palette (unless it is the shared dithering palette) and the pixel array and
// clears the record.
void Li_Delete_Bitmap(int16_t instance, c_bitmap* bitmap);
void L_Delete_Bitmap(c_bitmap* bitmap);

// Reverses the order of the pixel rows in place (bottom-up <-> top-down); does nothing when
// the row buffer cannot be had.
void Li_konvert_c_bitmap(int16_t instance, c_bitmap* bitmap);

// Reads a record in its resource form from a source (source kinds of Li_read: 0 stream,
// 1 module resource, 2 memory block): a new record, or null (nothing stays allocated).
c_bitmap* Li_load_bitmap(int16_t instance, int16_t sourceKind, void* source);
// Writes the record in its resource form to a sink (sink kinds of Li_write); the record is
// unchanged afterwards. Returns 1.
int16_t Li_save_bitmap(int16_t instance, c_bitmap* bitmap, int16_t sinkKind, void* sink);

// flag != 0: does nothing and returns the flag. flag 0: converts a 1-bit record from 16-bit
// to 32-bit row padding and reverses its row order; sets width to the padded row length in
// pixels and returns it.
int16_t L_Transform_Bitmap(c_bitmap* bitmap, int16_t flag);
// The conversion behind L_Transform_Bitmap for a 1-bit record of width x height pixels whose
// rows hold (width + 15) / 16 words and of byteCount pixel bytes: returns the new width
// (a multiple of 32), 0 when memory is short.
int16_t Li_convert_monobitmap(c_bitmap* bitmap, int16_t width, int16_t height, int32_t byteCount);

// Drawing ---------------------------------------------------------------------------------

// Draws the record's source part (src_x, src_y from the top, src_w, src_h) into the target
// rectangle (dst_x, dst_y, dst_w, dst_h; 0 sizes become the source sizes and are stored) of
// the window, stretched when the sizes differ. Mode: 1 S and D, 2 S and not D, 4 not S and D,
// 7 S or D, 8 not (S or D), 12 not S, 13 not S or D, other values a plain copy. A record whose
// transparent index lies in its palette and whose target is not stretched leaves the window
// unchanged where that index is (a black transparent colour draws opaque). Records of fewer
// than 3 colours draw black and white. 1 drawn, 0 not (no window or a broken record).
int16_t L_Draw_Bitmap(int16_t window, c_bitmap* bitmap, int16_t mode);

// Connects the window to a new off-screen bitmap of width x height at bits per pixel (1, 4, 8,
// 24): from then on the window's drawing goes into the bitmap and its paint routine
// (Lw_drawBitmap) shows it. One window is connected at a time: connecting another one returns
// the first to an ordinary window. 0 connected; -1 no such window or no memory device context;
// -2 already connected; -3 the bitmap could not be created.
int16_t L_Connect_Wind_to_BMP(int16_t window, int16_t width, int16_t height, int16_t bits);
// Returns the window to an ordinary window (its previous redraw handler back) and releases
// the bitmap and the memory context. Returns 0.
int16_t L_Disconnect_Wind_from_BMP(int16_t window, int16_t ignored);
// The paint routine of a connected window: copies the bitmap into the whole work area so that
// bitmap column -xOffset and row -yOffset (from the top) appear at its top-left corner.
void Lw_drawBitmap(int16_t window, LpxRect* area, int32_t xOffset, int32_t yOffset);
// Destroys the memory presentation space, closes the memory device context and deletes its
// bitmap.
void Lw_DeleteHDCBmp(void);
// Deletes a system bitmap.
void Lw_DestroyBitmap(pm::HBITMAP bitmap);
// The system bitmap of a connected window, 0 otherwise (also for numbers with bit 15 set or
// >= 150); and setting that entry.
pm::HBITMAP Li_GetFensterBMP(int16_t window);
void Li_SetFensterBMP(int16_t window, pm::HBITMAP bitmap);

// Allocates the two buffers that every bitmap drawing reuses (start-up calls it; drawing
// calls it when it was not). 1, or 0 when memory is short.
int16_t Lo_init_c_bitmap(void);

// Exported for compatibility; does nothing and returns 0.
int16_t L_Get_Bitmap(int16_t a, int16_t b, int16_t c);
// Stores a value process-wide and returns it; nothing reads it.
int32_t L_SetTransModus(int32_t mode);

}  // extern "C"
