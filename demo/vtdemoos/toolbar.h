// The tool bar (dialog 0) and the callbacks the viewer calls.
#pragma once

#include <cstdint>

#include "VDOS2.h"
#include "pm/win.h"

namespace vtdemoos {

// Exit handler of the tool bar: one action per control. Returns 0 (the main window stays).
int16_t ToolbarHandler(int16_t window, int16_t object);
// Exit handler of the status line: nothing to do.
int16_t StatusHandler(int16_t window, int16_t object);

// Asks for an HTML file with the file dialog and loads it (tool bar control 6, menu entry 3).
void LoadFileByDialog();
// Prints the page shown (tool bar control 8, menu entry 4); the status line then names the
// printer and, for the PDF queue, the file written.
void PrintPage();
// Alt+Left and Alt+Right walk the history as the previous and next buttons do. True when the
// key was one of them (its release included).
bool HistoryKey(const pm::CHARMSG& key);

// Viewer callbacks: a page was shown (recorded in the history while recording is on); the
// pointer is over a link (kept for completeness: the viewer does not call it).
void OnNewPage(LCInstance* viewer, int32_t userData, const char* url, const char* title);
void OnLink(LCInstance* viewer, int32_t userData, const char* url);
// A form was submitted: the status line shows the method, the action and the query
// ("GET suche.htm?q=..."); the library is not asked to submit it (there is no network).
void OnSubmit(LCInstance* viewer, int32_t userData, const char* method, const char* action, const char* query,
              int32_t* librarySubmits);
// A clicked link's page could not be loaded: the status text "Fehler :<name> nicht gefunden"
// and the alert of a missing file.
void OnLoadError(LCInstance* viewer, int32_t userData, const char* url);

}  // namespace vtdemoos
