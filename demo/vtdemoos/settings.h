// The settings dialog (dialog 2: home page, search page, images) and the font dialog (dialog
// 3: the size of the body text), both modal.
#pragma once

#include <cstdint>

namespace vtdemoos {

// Runs the settings dialog until it is closed.
void OpenSettings();
// Runs the font dialog; the chosen size applies to the page shown at once.
void ChooseFont();

// The dialog handlers, called after each exit of their dialog: non-zero closes it.
int16_t SettingsHandler(int16_t mode, int16_t object);
int16_t FontHandler(int16_t mode, int16_t object);

// Writes the home and search page names into their fields of the settings dialog.
void ShowPageNamesInSettings();
// Makes a relative page name absolute against the current directory: the viewer resolves a
// name against the directory of the page shown, so after a page of another folder a relative
// home page would name nothing. Empty and absolute names stay as they are.
void MakePageNameAbsolute(char* name, int size);

}  // namespace vtdemoos
