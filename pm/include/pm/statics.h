// Statics (class WC_STATIC): texts, group boxes, and filled or framed rectangles. They take no
// input: the mouse goes through them to what lies below (WM_HITTEST answers HT_TRANSPARENT)
// and they never keep the focus.
//
// SS_TEXT draws the window text on the pale-grey face with the DT_ placement flags of the
// style: DT_LEFT (default), DT_CENTER or DT_RIGHT; DT_TOP (default), DT_VCENTER or DT_BOTTOM;
// DT_WORDBREAK wraps at word boundaries onto further lines (line breaks in the text always
// start a new line); DT_MNEMONIC draws "~x" as an underlined x and lets WM_MATCHMNEMONIC match
// it (without it the text is shown exactly as it is). A disabled text is drawn grey.
// SS_GROUPBOX draws an etched frame with the text in its top edge; its "~x" is always a
// mnemonic, as on a button. SS_FGNDRECT /
// SS_HALFTONERECT / SS_BKGNDRECT fill the window in the text colour, a halftone of it, or the
// face colour; SS_FGNDFRAME / SS_HALFTONEFRAME / SS_BKGNDFRAME draw a one-pixel frame in those
// colours. Group boxes and frames are WS_SEETHROUGH: they draw only their edge and title, and the
// controls inside them show whether they lie above or below them in z-order.
// WM_QUERYDLGCODE answers DLGC_STATIC.
#pragma once

#include "pm/dlgcodes.h"
#include "pm/fonts.h"
#include "pm/win.h"

namespace pm {

// Primary styles (the low seven bits of the style); the DT_ flags of pm/fonts.h may be added.
constexpr ULONG SS_TEXT = 0x0001;
constexpr ULONG SS_GROUPBOX = 0x0002;
constexpr ULONG SS_FGNDRECT = 0x0005;
constexpr ULONG SS_HALFTONERECT = 0x0006;
constexpr ULONG SS_BKGNDRECT = 0x0007;
constexpr ULONG SS_FGNDFRAME = 0x0008;
constexpr ULONG SS_HALFTONEFRAME = 0x0009;
constexpr ULONG SS_BKGNDFRAME = 0x000A;
constexpr ULONG SS_PRIMARYSTYLES = 0x007F;

}  // namespace pm
