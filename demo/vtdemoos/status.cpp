#include "status.h"

#include <cstdio>
#include <cstring>

#include "pm/win.h"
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

namespace {

uint32_t Now() { return pm::WinGetCurrentTime(TheBrowser().record.hab); }

}  // namespace

void ShowNotFound(const char* name) {
  char text[kNameSize + 32];  // cut to the status text's size when shown
  std::snprintf(text, sizeof text, "Fehler :%s nicht gefunden", name);
  ShowStatus(text);
  TheBrowser().holdStatusUntil = Now() + kStatusHold;
}

bool StatusHeld() {
  // Compared as a difference, so that the clock may wrap.
  return static_cast<int32_t>(TheBrowser().holdStatusUntil - Now()) > 0;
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
  if (result < 0) ShowNotFound(file);  // 1: shown, in part
  return result;
}

}  // namespace vtdemoos
