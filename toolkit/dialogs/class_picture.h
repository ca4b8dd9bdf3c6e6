// Painting the pictures of the "LPXIcons" class: icons, bit images and colour icons, and the
// button frame of exit pictures.
#pragma once

#include "dialogs/class_common.h"

namespace lpxctl {

// Paints the object's picture into the control (by its type: 7, 8 or 15).
void PaintPicture(Paint& paint, const LpxObject& object);

// The frame of a picture that is a button: a rounded pale grey box (halftone when disabled)
// outlined in black, with a two-pixel bevel, white at the top and left and dark grey at the
// bottom and right, exchanged while pressed.
void PaintButtonFrame(Paint& paint, bool disabled, bool pressed);

}  // namespace lpxctl
