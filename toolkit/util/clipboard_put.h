// Replacing the clipboard's contents with one item, shared by the text and picture copies.
#pragma once

#include "pm/win.h"

// Opens the clipboard with the current instance's anchor block (or the session's when the
// instance has none), empties it, puts `data` there in format `format` and closes it again.
// On success the clipboard owns the data; on failure the caller still does. True on success.
bool Lpx_Put_On_Clipboard(pm::CLIPDATA data, pm::ULONG format, pm::ULONG formatInfo);
