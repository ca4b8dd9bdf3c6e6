// SDL scancodes to PC set-1 scan codes.
#pragma once

#include <SDL.h>

namespace pm::detail {

// The set-1 scan code of an SDL key, or 0 for a key pm does not know.
int SdlToPcScan(SDL_Scancode sc);
// True for keys that type a character (their character comes with SDL_TEXTINPUT).
bool SdlKeyTypesText(SDL_Scancode sc);

}  // namespace pm::detail
