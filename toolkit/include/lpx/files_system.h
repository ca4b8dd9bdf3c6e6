// Services of the surrounding system: starting a program, putting text or a picture of a
// window on the clipboard, choosing a file in the file dialog.
#pragma once

#include <cstdint>

#include "lpx/helpers.h"

// Li_Exec mode that starts the program without showing it; every other mode shows it.
constexpr int16_t LPX_EXEC_INVISIBLE = 2;

extern "C" {

// Starts `program` as a separate process (a path, or a name looked up in PATH) with the
// parameter text `parameters` (null: none), which is split into arguments at blanks and tabs;
// "double quotes" group an argument that holds blanks, and "" inside quotes stands for one
// quote. No shell is involved: ; | $ * > and the like reach the program literally. The
// program runs on its own; Li_Exec does not wait for it. Returns 0 when it was started, 1
// when it could not be (also for a null or empty program). The first argument is not used.
int16_t Li_Exec(int16_t unused, const char* program, const char* parameters, int16_t mode);

// Puts the first `length` bytes of `text` on the clipboard as text, NUL-terminated, in place
// of everything there (copying also stops at a NUL within those bytes). Returns 0, or -1 when
// the text is null, the length negative, memory short or the clipboard cannot be opened.
int16_t L_Copy_Text2Scrap(int32_t length, const char* text);

// Puts a picture of the rectangle `rect` (work-area coordinates of the window, as for the
// drawing functions) of the window's drawing surface on the clipboard as a bitmap, in place
// of everything there. Returns 0, or -1 for a window without a record, a null or empty
// rectangle, or when the bitmap or the clipboard cannot be had.
int16_t L_Copy_Pic2Scrap(int16_t window, const LpxRect* rect);

// The smallest name buffer Li_Fileselect takes: a full name and its terminating NUL.
constexpr int LPX_FILESELECT_NAME_SIZE = 260;

// Shows the file dialog centred over the instance's main frame, titled `title`, starting from
// the full name in `name` (a directory, a file in one, or a pattern), listing the files that
// match `ext` (patterns separated by ';', such as "*.HTM;*.HTML"; null: all); as a save-as
// dialog when `save` is non-zero, else as an open dialog. In a save dialog, choosing a file
// that exists asks "Eine Datei gleichen Namens existiert bereits!" with "Ersetzen" and
// "Abbruch" (the default); only "Ersetzen" takes the name. Returns 1 when a file was chosen:
// `name` (at least LPX_FILESELECT_NAME_SIZE bytes) then holds its full name. Returns 0 and
// leaves `name` unchanged otherwise.
int16_t Li_Fileselect(int16_t instance, char* name, const char* ext, const char* title,
                      int16_t save);
// Li_Fileselect for the current instance.
int16_t L_Fileselect(char* name, const char* ext, const char* title, int16_t save);

}  // extern "C"
