// Painting a window divided into frames: the frames are windows of their own; the divided
// window shows a pale grey ground around them with a sunken outline just outside each frame.
#pragma once

class LCFrameCell;

// Paints the whole work area of the divided cell; its document height becomes the work-area
// height (it never scrolls).
void paintFrameSet(LCFrameCell& cell);
