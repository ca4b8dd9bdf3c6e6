// Following a link the user clicked in a viewer window.
#pragma once

class LCFrameCell;

// A target that begins with one of the viewer's click prefixes goes to the client's onClick
// (prefix and rest) and nothing is loaded, even without a callback; "#name" scrolls the page
// to that named place and lays it out again; anything else is shown in the cell the TARGET
// names.
void followLink(LCFrameCell& cell, const char* href, const char* target);
