#include "toolbar.h"

#include <cstdio>
#include <cstring>

#include "history.h"
#include "rules.h"
#include "settings.h"
#include "state.h"
#include "status.h"

namespace vtdemoos {

namespace {

// Previous and next: the neighbour entry is loaded, and selected when it could be shown. The
// reload index follows it, so that reload shows the page the history points at.
void Walk(int target) {
  char name[kNameSize];
  if (target < 0 || !HistoryEntry(static_cast<int16_t>(target), name)) return;
  if (LoadPage(name) == 0) {
    HistorySelect(static_cast<int16_t>(target));
    TheBrowser().historyIndex = static_cast<int16_t>(target);
  }
  UpdateButtons();
}

// A click in the history list: the chosen page is loaded unless it is the one shown.
void ChooseFromHistory() {
  Browser& b = TheBrowser();
  const int16_t selected = HistorySelected();
  char name[kNameSize];
  if (!HistoryEntry(selected, name) || std::strcmp(name, b.currentFile) == 0) return;
  b.historyIndex = selected;
  LoadPage(name);
  UpdateButtons();
}

void Reload() {
  char name[kNameSize];
  if (HistoryEntry(TheBrowser().historyIndex, name)) LoadPageOrComplain(name);
}

}  // namespace

void LoadFileByDialog() {
  Browser& b = TheBrowser();
  b.recording = 1;
  char name[LPX_FILESELECT_NAME_SIZE];
  std::strncpy(name, b.currentFile, sizeof name - 1);
  name[sizeof name - 1] = '\0';
  if (L_Fileselect(name, b.fileFilter, "HTMLdatei", 0) != 1) return;
  std::strncpy(b.currentFile, name, kNameSize - 1);
  b.currentFile[kNameSize - 1] = '\0';
  if (!L_File_Exist(b.currentFile)) L_Message(1, "[1] [|Fehler:|Eingabedatei nicht gefunden |] [OK]");
  HistoryRedraw();
  // A name that does not exist still goes to the viewer, which reports the failure.
  LoadPage(b.currentFile);
}

void PrintPage() { L_printHTMLWindow(TheBrowser().viewer); }

int16_t ToolbarHandler(int16_t, int16_t object) {
  Browser& b = TheBrowser();
  switch (object) {
    case kPrevious:
      b.recording = 0;
      Walk(PreviousEntry(HistoryCount(), HistorySelected()));
      break;
    case kNext:
      b.recording = 0;
      Walk(NextEntry(HistoryCount(), HistorySelected()));
      break;
    case kHome:
      b.recording = 0;
      LoadPageOrComplain(b.homePage);
      break;
    case kSearch:
      b.recording = 0;
      LoadPageOrComplain(b.searchPage);
      break;
    case kReload:
      b.recording = 0;
      Reload();
      break;
    case kLoadFile:
      LoadFileByDialog();
      break;
    case kFont:
      ChooseFont();
      break;
    case kPrint:
      PrintPage();
      break;
    case kHistory:
      b.recording = 0;
      ChooseFromHistory();
      break;
    default:
      break;
  }
  b.recording = 1;
  return 0;
}

int16_t StatusHandler(int16_t, int16_t) { return 0; }

void OnNewPage(LCInstance*, int32_t, const char* url, const char* title) {
  Browser& b = TheBrowser();
  if (b.recording) {
    HistoryPush(url);
    b.historyIndex = 0;
  }
  ShowStatus(title);
  UpdateButtons();
}

void OnLoadError(LCInstance*, int32_t, const char* url) {
  ShowNotFound(url);
  L_Message(1, "[1] [|Fehler:|Datei nicht gefunden |] [OK]");
}

void OnLink(LCInstance*, int32_t, const char*) {
  ShowStatus("Hier sollte dann auf onLink reagiert werden...");
}

}  // namespace vtdemoos
