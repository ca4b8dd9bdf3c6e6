/*
 * Turns raw pixel rows into a JPEG held in memory, and decodes a JPEG into palette indices plus a
 * colour table. Both ways use libjpeg's standard error manager, so a fatal error ends the process
 * instead of returning to the caller.
 */
#include "jpeg_helper.h"

#include <cstdio>

#include <jpeglib.h>

namespace imagetest {

Bytes encodeJpeg(int width, int height, int components, const Bytes& pixels, int quality) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = static_cast<JDIMENSION>(width);
  c.image_height = static_cast<JDIMENSION>(height);
  c.input_components = components;
  c.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
  // The defaults are derived from in_color_space, so that field is set first; the quality then
  // rescales the tables installed here.
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  jpeg_start_compress(&c, TRUE);
  while (c.next_scanline < c.image_height) {
    // Input rows are packed without padding: at 5 RGB pixels per row, row 2 starts at byte 2 * 5 *
    // 3 = 30.
    JSAMPROW row = const_cast<JSAMPLE*>(pixels.data() + static_cast<size_t>(c.next_scanline) * width * components);
    jpeg_write_scanlines(&c, &row, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  Bytes result(out, out + size);
  std::free(out);
  return result;
}

JpegReference decodeQuantised(const Bytes& jpeg) {
  jpeg_decompress_struct d;
  jpeg_error_mgr err;
  d.err = jpeg_std_error(&err);
  jpeg_create_decompress(&d);
  jpeg_mem_src(&d, jpeg.data(), jpeg.size());
  jpeg_read_header(&d, TRUE);
  // jpeg_read_header resets the output settings to defaults, so they are set after it and before
  // jpeg_start_decompress.
  d.out_color_space = JCS_RGB;
  d.quantize_colors = TRUE;
  d.desired_number_of_colors = 256;
  d.two_pass_quantize = TRUE;
  d.dither_mode = JDITHER_FS;
  jpeg_start_decompress(&d);
  JpegReference ref;
  ref.width = static_cast<int>(d.output_width);
  ref.height = static_cast<int>(d.output_height);
  for (int i = 0; i < d.actual_number_of_colors; ++i) {
    for (int c = 0; c < 3; ++c) ref.colormap.push_back(d.colormap[c][i]);
  }
  Bytes row(d.output_width);
  while (d.output_scanline < d.output_height) {
    JSAMPROW r = row.data();
    jpeg_read_scanlines(&d, &r, 1);
    ref.rows.push_back(row);
  }
  jpeg_finish_decompress(&d);
  jpeg_destroy_decompress(&d);
  return ref;
}

}  // namespace imagetest
