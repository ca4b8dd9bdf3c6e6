// Set-up shared by the toolkit tests: filling an instance record the way a start-up would,
// loading compiled descriptions into an instance, queuing input, pumping, and releasing an
// instance with everything it holds.
#pragma once

#include <cstdint>
#include <string>

#include "lpx/instance.h"
#include "pm/types.h"
#include "pm/win.h"

namespace tksupport {

// The headless screen most toolkit tests run on, and the character cell they give the instance.
constexpr int16_t kScreenW = 640, kScreenH = 480;
constexpr int16_t kCellW = 8, kCellH = 16;

// What a start-up stores in the record before windows are made: the anchor block, the screen
// (also as desktop work area) and an 8 x 16 character cell.
void FillRecord(LpxInstance* record, pm::HAB hab);

// Registers the class with the procedure and makes a visible plain window of it covering the
// screen, as the main window of a test; 0 (with a test failure) when either step fails.
pm::HWND CreateScreenWindow(pm::HAB hab, const char* className, pm::PFNWP proc);

// Compiles a description with lpxc and loads it into the instance. False (with a test failure
// naming the step) when lpxc refuses it or the load fails.
bool LoadDescription(int16_t instance, const std::string& description);
// The same for a description file below tests/data (for example "windows/windows.lpxt").
bool LoadDataFile(int16_t instance, const std::string& relativePath);

// Queues input script steps; fails the test when they do not parse.
void Script(const std::string& steps);
// Runs the session's message queue until nothing is left to do.
void Pump();

// Releases a registered instance completely: the showings of its loaded dialogs, its loaded
// tables, its window slots, its alert box and its entry. The record must still be alive.
void ReleaseInstance(int16_t instance);
// Frees the instance's window slots and entry only, without reading its record (for tests
// whose records have gone out of scope by the time they clean up).
void DropInstance(int16_t instance);

}  // namespace tksupport
