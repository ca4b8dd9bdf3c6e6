// The message box's own drawing (not public): its icons and the class of its icon and text area.
#pragma once

#include "pm/msgbox.h"

namespace pm::detail {

// Class of the icon and text area; the MB_ICON bits of its style choose the icon.
constexpr PCSZ kMessageTextClass = "PmMessageBoxText";
constexpr ULONG kMessageIconMask = 0x00F0;
constexpr LONG kMessageIconSize = 32;
constexpr LONG kMessageIconGap = 12;

// Draws an MB_ICON icon into box (kMessageIconSize square, the space's coordinates).
void DrawMessageIcon(HPS hps, ULONG icon, const RECTL& box);

}  // namespace pm::detail
