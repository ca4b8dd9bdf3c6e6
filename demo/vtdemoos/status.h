// The status line (dialog 1) and loading pages with status messages.
#pragma once

#include <cstdint>

namespace vtdemoos {

// Writes the text to the status line and keeps it as the status text.
void ShowStatus(const char* text);
// Writes the text to the status line only (hints): the status text stays.
void ShowStatusLine(const char* text);
// Writes "Fehler :<name> nicht gefunden" as the status text and keeps the hints off the status
// line for a second: the pointer usually still rests on the button or link that failed.
void ShowNotFound(const char* name);
// Whether the hints must leave the status line alone now.
bool StatusHeld();

// Shows "lade : <name>" and hands the name to the viewer (the current file follows when it is
// shown). Returns the viewer's result (0 shown, -1 not).
int32_t LoadPage(const char* name);
// LoadPage, and on failure the status text "Fehler :<name> nicht gefunden".
int32_t LoadPageOrComplain(const char* name);

}  // namespace vtdemoos
