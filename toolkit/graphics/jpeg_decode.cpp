// Li_Load_JPG: JPEG files through libjpeg, with the toolkit's own error exit. The library
// decodes to RGB and quantises to 256 colours itself (two passes, dithered); the rows and
// the colour map go to the output code of jpeg_output.cpp.
//
// The error exit leaves the library with longjmp. That is safe only because no object with
// a destructor lives in runDecoder or in the output functions it calls: keep it that way.
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "graphics/bitmap_internal.h"
#include "graphics/jpeg_output.h"
#include "lpx/bitmap.h"
#include "lpx/messages.h"

// Last: jpeglib.h needs FILE and size_t declared before it, and its TRUE and FALSE macros
// must not meet the window system's constants of the same names.
#include <jpeglib.h>

namespace {

constexpr const char* kOpenFailed = "[0][JPEG-Datei nicht lesbar!][Ok]";
constexpr const char* kDecodeFailed = "[0][Fehler beim Dekodieren der JEPG-Datei!][Ok]";

struct ErrorManager {
  jpeg_error_mgr pub;  // first, so that the library's pointer is ours
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Formats the library's message (kept, not shown), releases the library's memory and
// returns to runDecoder.
[[noreturn]] void errorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  jpeg_destroy(cinfo);
  std::longjmp(err->jump, 1);
}

// Stops decoding with one of the output code's messages, through the same exit.
[[noreturn]] void raise(j_decompress_ptr cinfo, const char* text) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::snprintf(err->message, sizeof err->message, "%s", text);
  jpeg_destroy(reinterpret_cast<j_common_ptr>(cinfo));
  std::longjmp(err->jump, 1);
}

// Trace and warning output shows nothing.
void silentMessage(j_common_ptr) {}

JpegOutputSpace outputSpace(J_COLOR_SPACE space) {
  if (space == JCS_GRAYSCALE) return JpegOutputSpace::Grey;
  if (space == JCS_RGB) return JpegOutputSpace::Rgb;
  return JpegOutputSpace::Other;
}

// Decodes the stream into out.bitmap. False after a library or output error (the library's
// memory is then released already).
bool runDecoder(std::FILE* file, JpegOutput* out) {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = errorExit;
  err.pub.output_message = silentMessage;
  err.message[0] = 0;
  if (setjmp(err.jump)) return false;

  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, file);
  jpeg_read_header(&cinfo, TRUE);
  if (const char* error = Jpeg_Output_Check_Size(cinfo.image_width, cinfo.image_height)) {
    raise(&cinfo, error);
  }
  cinfo.out_color_space = JCS_RGB;
  cinfo.quantize_colors = TRUE;
  cinfo.desired_number_of_colors = 256;
  cinfo.two_pass_quantize = TRUE;
  cinfo.dither_mode = JDITHER_FS;
  jpeg_start_decompress(&cinfo);

  if (const char* error = Jpeg_Output_Start(*out, static_cast<int>(cinfo.output_width),
                                            static_cast<int>(cinfo.output_height),
                                            outputSpace(cinfo.out_color_space),
                                            cinfo.quantize_colors != 0)) {
    raise(&cinfo, error);
  }
  if (cinfo.quantize_colors && cinfo.colormap) {
    Jpeg_Output_Colormap(*out, cinfo.colormap, cinfo.out_color_components,
                         cinfo.actual_number_of_colors);
  }
  const JDIMENSION rowSamples = cinfo.output_width * static_cast<JDIMENSION>(cinfo.output_components);
  JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                              rowSamples, 1);
  while (cinfo.output_scanline < cinfo.output_height) {
    if (jpeg_read_scanlines(&cinfo, row, 1) != 1) break;
    Jpeg_Output_Row(*out, row[0]);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

}  // namespace

extern "C" {

int16_t Li_Load_JPG(int16_t instance, c_bitmap* bitmap, const char* fileName) {
  std::FILE* file = fileName && bitmap ? std::fopen(fileName, "rb") : nullptr;
  if (!file) {
    Li_Message(instance, 1, kOpenFailed);
    return -1;
  }
  // The record is taken as empty: whatever it held is not looked at.
  *bitmap = c_bitmap{};
  JpegOutput out{instance, bitmap, 0, 0};
  LpxBusyPointer busy(instance, true);
  const bool decoded = runDecoder(file, &out);
  std::fclose(file);
  if (!decoded) {
    Li_Message(instance, 1, kDecodeFailed);
    Li_Delete_Bitmap(instance, bitmap);
    return 1;
  }
  bitmap->transparent = -1;
  return Lpx_Dither_Loaded(instance, bitmap);
}

}  // extern "C"
