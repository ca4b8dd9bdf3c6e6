#include "state.h"

#include <cstring>

namespace vtdemoos {

Browser& TheBrowser() {
  static Browser browser;
  return browser;
}

void ResetBrowserDefaults() {
  Browser& b = TheBrowser();
  b.currentFile[0] = '\0';
  b.pageShown = 0;
  std::strcpy(b.homePage, "index.htm");
  b.searchPage[0] = '\0';
  b.fileFilter = "*.HTM;*.HTML";
  b.statusText[0] = '\0';
  b.historyIndex = 0;
  // The font dialog changes the size of the body text only; its face stays the document's.
  b.fontFace[0] = '\0';
  b.fontSize = 12;
  b.fontFlags = 0;
  b.fontColour = 1;
  b.recording = 1;
  b.lastHint = nullptr;
  b.holdStatusUntil = 0;
}

}  // namespace vtdemoos
