// Loading the documents of a frame set's frames, once the page that defined it was parsed.
#pragma once

class LCFrameCell;
class LCFrameSet;

// Shows each frame's SRC (resolved against the frame's base directory) in the frame; a frame
// that is divided itself loads its own frames. A frame whose SRC names the page of its frame
// set or of a frame set around it, and a frame whose page cannot be shown, stays empty. Shows
// into the cells of the set are refused meanwhile (see showFile).
void loadFrames(LCFrameSet& set);
// Lays out and paints every frame again, frames inside frames included.
void refreshFrames(LCFrameSet& set);
// Lays the cell out and paints it again, with all its frames when it is divided.
void refreshCell(LCFrameCell& cell);
