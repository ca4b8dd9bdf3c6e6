// Showing a page in a frame cell: a file (or a name that a link or the client gives) or a
// text buffer. Both parse the page, report it to the client's onNewPage and have the window
// laid out and painted again.
#pragma once

#include <cstdint>

class LCFrameCell;

// Shows the file `name`, resolved against the cell's base directory, in the cell that
// `target` names (this one when target is null, empty or unknown). A fragment after '#' is
// cut off and scrolled to at the first repaint. A network URL is reported to onLoadPage and
// fails. 0, or -1 when nothing could be loaded (the page shown stays).
int32_t showFile(LCFrameCell& cell, const char* name, const char* target);
// Shows the page shown last again, read anew from its file. -1 while the cell is busy or when
// the page came from a buffer.
int32_t reloadFile(LCFrameCell& cell);
// Shows `length` bytes of HTML text; the page then has no name (reloading it fails) and the
// base directory stays. -1 for a null text or a length below 1.
int32_t showBuffer(LCFrameCell& cell, const char* text, int32_t length);
