// Start and end of the browser: the program start (instance, main window), the application
// (resources, docked dialogs, viewer, main loop) and its clean-up, in steps a test can drive.
#pragma once

#include <cstdint>

#include "pm/types.h"

namespace vtdemoos {

// Registers the instance with the toolkit and keeps its number. Returns it, -1 on failure.
int16_t RegisterInstance();
// Makes the main window with the anchor block: screen metrics into the instance record, the
// class of the main client, the frame and its client, the character cell. False on failure.
bool CreateMainWindow(pm::HAB hab);

// The resource file to load: "VT32DEMO.LPX" in the current directory, else the one beside the
// program (programDir, may be null), else the plain name (the load then reports it).
const char* ResourceFileName(const char* programDir);

// Application steps up to the main loop: resources, menu, tool bar and status line, the viewer
// and its window, the history list, the dialogs' start values. False when the toolkit or the
// viewer could not be started.
bool OpenBrowser(const char* resourceFile);
// Loads a page named on the command line, as if chosen in the file dialog (recorded).
void LoadStartPage(const char* name);
// Runs the main loop until the quit flag is set; returns it.
int16_t RunBrowser();
// Removes the menu, deletes the viewer, closes the toolkit's windows and the main frame and
// ends the instance.
void CloseBrowser();

// The whole program: argv[1], when given, is loaded at start. Returns the exit code.
int ProgramMain(int argc, char** argv);

}  // namespace vtdemoos
