// Pieces of pm's own dialogs (message box, file dialog, job properties) built as templates in
// memory (not public).
#pragma once

#include <string>

#include "pm/dialogs.h"

namespace pm::detail {

// The dialog item of a frame with a dialog border, title bar and system menu around an inside
// of innerWidth x innerHeight, centred on the screen.
DLGITEM CenteredDialogFrame(const std::string& title, LONG innerWidth, LONG innerHeight);

// A control placed at (x, top) from the top left of the inside of a dialog whose inside is
// innerHeight high (template positions count bottom-up from the frame's corner, border included).
DLGITEM InsideItem(PCSZ cls, USHORT id, const std::string& text, ULONG style, LONG x, LONG top,
                   LONG cx, LONG cy, LONG innerHeight);

}  // namespace pm::detail
