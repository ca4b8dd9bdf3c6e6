// The element handlers of FRAMESET, FRAME and NOFRAME(S): they build the frame set of the
// window being parsed. A document parsed without a window (the parser's frameCell is null)
// makes no frames; NOFRAME content is dropped all the same.
#pragma once

#include <cstdint>

class LCParser;

// FRAMESET: the first divides the window, one inside an open frame set divides that set's next
// frame; ROWS and COLS give the grid and a frame is made for each of its cells.
int32_t handleFrameSet(LCParser& p, int32_t element);
// The FRAMESET end tag closes the innermost open frame set.
int32_t handleFrameSetEnd(LCParser& p, int32_t element);
// FRAME: SRC, NAME, MARGINWIDTH, MARGINHEIGHT, NORESIZE and SCROLLING of the open frame set's
// next frame.
int32_t handleFrame(LCParser& p, int32_t element);
// NOFRAME and NOFRAMES: everything up to the element's own end tag (or the end of the input)
// is dropped.
int32_t handleNoFrames(LCParser& p, int32_t element);
