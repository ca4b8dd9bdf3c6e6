#include "status.h"

#include <cstdio>
#include <cstring>

#include "state.h"

namespace vtdemoos {

void ShowStatusLine(const char* text) {
  Browser& b = TheBrowser();
  L_Copy_Text(b.status, kStatusText, text);
  L_Fulldraw_Control(b.status, kStatusText);
}

void ShowStatus(const char* text) {
  Browser& b = TheBrowser();
  if (text != b.statusText) std::snprintf(b.statusText, sizeof b.statusText, "%s", text);
  ShowStatusLine(b.statusText);
}

int32_t LoadPage(const char* name) {
  Browser& b = TheBrowser();
  // The name may be the current file itself or a history entry; copy it first.
  char file[kNameSize];
  std::snprintf(file, sizeof file, "%s", name);
  char text[kNameSize + 32];  // cut to the status text's size when shown
  std::snprintf(text, sizeof text, "lade : %s", file);
  ShowStatus(text);
  return L_showHTMLFile(b.viewer, file);
}

int32_t LoadPageOrComplain(const char* name) {
  char file[kNameSize];
  std::snprintf(file, sizeof file, "%s", name);
  const int32_t result = LoadPage(file);
  if (result != 0) {
    char text[kNameSize + 32];  // cut to the status text's size when shown
    std::snprintf(text, sizeof text, "Fehler :%s nicht gefunden", file);
    ShowStatus(text);
  }
  return result;
}

}  // namespace vtdemoos
