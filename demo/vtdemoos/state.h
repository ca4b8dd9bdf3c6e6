// The state of the one browser a process runs: the names it loads, the font of the body text,
// the status line, the history recording switch and the handles of its resources, windows and
// viewer.
#pragma once

#include <cstdint>

#include "LPXDLL.h"
#include "VDOS2.h"

namespace vtdemoos {

constexpr int kNameSize = 256;

// Object numbers of the other dialogs.
constexpr int16_t kStatusText = 1;         // dialog 1
constexpr int16_t kChooseHome = 2;         // dialog 2 ...
constexpr int16_t kHomeField = 3;
constexpr int16_t kChooseSearch = 5;
constexpr int16_t kSearchField = 6;
constexpr int16_t kShowImages = 7;
constexpr int16_t kCloseSettings = 8;
// Menu 0 entries.
constexpr int16_t kMenuAbout = 1;
constexpr int16_t kMenuLoad = 3;
constexpr int16_t kMenuPrint = 4;
constexpr int16_t kMenuExit = 5;
constexpr int16_t kMenuSettings = 7;

// The program title: the main window's class name and frame title.
constexpr const char* kTitle = "Ventara-Demo";
constexpr const char* kResourceFile = "VT32DEMO.LPX";
// User data the viewer hands back to the browser's callbacks.
constexpr int32_t kViewerUserData = 42;
// The interval of the hint timer, milliseconds.
constexpr int32_t kHintInterval = 200;
// How long a failure message in the status line is safe from the hints, milliseconds.
constexpr uint32_t kStatusHold = 1000;

struct Browser {
  char currentFile[kNameSize];  // the name of the page shown (links followed included)
  int16_t pageShown;            // 1 once the viewer has shown a page
  char homePage[kNameSize];
  char searchPage[kNameSize];
  const char* fileFilter;
  char statusText[kNameSize];   // last text written to the status line (hints excluded)
  int16_t historyIndex;         // history entry that reload loads
  char fontFace[32];            // body text style; empty: the document's own face
  int16_t fontSize;
  int16_t fontFlags;
  int16_t fontColour;
  int16_t recording;            // 1: pages shown are added to the history
  const char* lastHint;         // the text the hint timer wrote last
  uint32_t holdStatusUntil;     // clock time before which hints leave the status line alone

  LpxInstance record;           // the instance record the toolkit fills
  int16_t instance;
  LCRoot* root;
  LCInstance* viewer;
  LpxMenuTree* menu;
  LpxDialogTree* toolbar;       // dialog 0
  LpxDialogTree* status;        // dialog 1
  LpxDialogTree* settings;      // dialog 2
  LpxDialogTree* font;          // dialog 3
  LpxWindowDesc* windowDesc;    // window 0
  int16_t viewerWindow;         // toolkit window that holds the viewer
};

// The browser of this process.
Browser& TheBrowser();
// Puts the data model back to its start values (names, font, status, recording).
void ResetBrowserDefaults();

}  // namespace vtdemoos
