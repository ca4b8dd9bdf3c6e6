// The history list: tool bar list box 10, file names with the newest at the top (index 0),
// and the tool bar buttons whose state follows from it.
#pragma once

#include <cstdint>

namespace vtdemoos {

// Number of entries.
int16_t HistoryCount();
// The selected entry, or -1.
int16_t HistorySelected();
// Copies entry `position` into name (kNameSize bytes); false when there is no such entry.
bool HistoryEntry(int16_t position, char* name);
// Makes `position` the one selected entry.
void HistorySelect(int16_t position);
// Puts the name at the top of the list and selects it.
void HistoryPush(const char* name);
// Redraws the list box.
void HistoryRedraw();

// Enables and disables previous, next, reload, print, home and search page by the history
// and the page names.
void UpdateButtons();

}  // namespace vtdemoos
