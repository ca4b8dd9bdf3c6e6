/*
 * Dispatches menu entries to the dialogs, the loader and the printer; entries without a case are
 * ignored.
 */
#include "menu.h"

#include <cstdio>

#include "rules.h"
#include "settings.h"
#include "state.h"
#include "toolbar.h"

namespace vtdemoos {

namespace {

void ShowInformation() {
  char text[LPX_ALERT_TEXT_SIZE];
  std::snprintf(text, sizeof text, "[0][Ventara-Demo (OS/2 V1.01a)| |%s|%s][OK]", kMakerName,
                kMakerWork);
  L_Message(1, text);
}

}  // namespace

void MenuHandler(int16_t, int16_t entry) {
  Browser& b = TheBrowser();
  switch (entry) {
    case kMenuAbout:
      ShowInformation();
      break;
    case kMenuLoad:
      LoadFileByDialog();
      b.recording = 1;
      break;
    case kMenuPrint:
      PrintPage();
      break;
    case kMenuExit:
      // Only raises the flag. The menu, viewer and toolkit are taken down by CloseBrowser, after
      // the main loop has returned.
      b.record.quit = 1;
      break;
    case kMenuSettings:
      OpenSettings();
      break;
    default:
      break;
  }
}

}  // namespace vtdemoos
