/* Writes the GIF fixtures of this directory with giflib's encoder, so that the toolkit's own
 * decoder is checked against files it did not make itself. Not part of the build:
 *   cc make_gif_fixtures.c -lgif -o /tmp/make_gif_fixtures && /tmp/make_gif_fixtures
 * The pixels follow fixture_pixel() below, which the tests compute as well. */
#include <gif_lib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int fixture_pixel(int x, int y, int colors) {
  return ((x / 3 + y * 5) ^ (x * y + x)) % colors;
}

static ColorMapObject* palette(int count) {
  GifColorType colors[256];
  for (int i = 0; i < count; ++i) {
    colors[i].Red = (unsigned char)(i * 37 + 11);
    colors[i].Green = (unsigned char)(i * 91 + 3);
    colors[i].Blue = (unsigned char)(255 - i);
  }
  return GifMakeMapObject(count, colors);
}

/* version 87 or 89; globalColors 0 = none; localColors 0 = none; transparent < 0 = no
 * graphic control extension; comment non-zero adds a comment extension after it. */
static void write_gif(const char* name, int version, int width, int height, int globalColors,
                      int localColors, int interlace, int transparent, int comment) {
  int error = 0;
  GifFileType* gif = EGifOpenFileName(name, 0, &error);
  if (!gif) { fprintf(stderr, "%s: open %d\n", name, error); exit(1); }
  EGifSetGifVersion(gif, version == 89);
  ColorMapObject* global = globalColors ? palette(globalColors) : NULL;
  ColorMapObject* local = localColors ? palette(localColors) : NULL;
  if (EGifPutScreenDesc(gif, width, height, 8, 0, global) != GIF_OK) exit(2);
  if (transparent >= 0) {
    unsigned char gce[4] = {1, 0, 0, (unsigned char)transparent};
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, gce);
  }
  if (comment) EGifPutExtension(gif, COMMENT_EXT_FUNC_CODE, 7, "fixture");
  if (EGifPutImageDesc(gif, 0, 0, width, height, interlace, local) != GIF_OK) exit(3);
  int colors = localColors ? localColors : globalColors;
  GifPixelType* line = malloc((size_t)width);
  /* EGifPutLine takes the rows in file order; for an interlaced image that is the order of
   * the four passes. */
  static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
  int passes = interlace ? 4 : 1;
  for (int p = 0; p < passes; ++p) {
    for (int y = interlace ? start[p] : 0; y < height; y += interlace ? step[p] : 1) {
      for (int x = 0; x < width; ++x) line[x] = (GifPixelType)fixture_pixel(x, y, colors);
      if (EGifPutLine(gif, line, width) != GIF_OK) exit(4);
    }
  }
  free(line);
  EGifCloseFile(gif, &error);
  GifFreeMapObject(global);
  GifFreeMapObject(local);
}

int main(void) {
  write_gif("gif87a_2colors.gif", 87, 13, 7, 2, 0, 0, -1, 0);
  write_gif("gif89a_16colors_transparent.gif", 89, 11, 9, 16, 0, 0, 3, 1);
  write_gif("gif89a_256colors.gif", 89, 64, 48, 256, 0, 0, -1, 0);
  write_gif("gif89a_interlaced.gif", 89, 6, 10, 16, 0, 1, -1, 0);
  write_gif("gif89a_local_table.gif", 89, 9, 5, 0, 8, 0, -1, 0);
  write_gif("gif89a_large_noise.gif", 89, 160, 100, 256, 0, 0, -1, 0);
  return 0;
}
