#include "toolbar.h"

#include <cstdio>
#include <cstring>

#include "pm/spooler.h"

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
  if (LoadPage(name) >= 0) {
    HistorySelect(static_cast<int16_t>(target));
    TheBrowser().historyIndex = static_cast<int16_t>(target);
  }
  UpdateButtons();
}

// A click in the history list: the chosen page is loaded unless it is the one shown (the
// current file follows the page shown, links included).
void ChooseFromHistory() {
  Browser& b = TheBrowser();
  const int16_t selected = HistorySelected();
  char name[kNameSize];
  if (!HistoryEntry(selected, name) || std::strcmp(name, b.currentFile) == 0) return;
  b.historyIndex = selected;
  LoadPage(name);
  UpdateButtons();
}

// Reload shows the page shown again, also one that Home or Suche showed without recording it.
void Reload() {
  Browser& b = TheBrowser();
  if (!b.pageShown) return;
  char name[kNameSize];
  std::snprintf(name, sizeof name, "%s", b.currentFile);
  LoadPageOrComplain(name);
}

// The status line after a print: the printer the job went to, and the file for the PDF queue.
void ShowWherePrinted(const pm::PrintJobRecord& job) {
  char text[kNameSize];
  if (job.file.empty())
    std::snprintf(text, sizeof text, "Gedruckt auf %s", job.printer.c_str());
  else if (job.printer.empty())
    std::snprintf(text, sizeof text, "Gedruckt in %s", job.file.c_str());
  else
    std::snprintf(text, sizeof text, "Gedruckt auf %s: %s", job.printer.c_str(), job.file.c_str());
  ShowStatus(text);
}

}  // namespace

void LoadFileByDialog() {
  Browser& b = TheBrowser();
  b.recording = 1;
  // The dialog starts at the page shown; the current file follows once the choice is shown.
  char name[LPX_FILESELECT_NAME_SIZE];
  std::strncpy(name, b.currentFile, sizeof name - 1);
  name[sizeof name - 1] = '\0';
  if (L_Fileselect(name, b.fileFilter, "HTMLdatei", 0) != 1) return;
  if (!L_File_Exist(name)) L_Message(1, "[1] [|Fehler:|Eingabedatei nicht gefunden |] [OK]");
  HistoryRedraw();
  // A name that does not exist still goes to the viewer, which reports the failure.
  LoadPage(name);
}

void PrintPage() {
  const pm::ULONG before = pm::SplQueryLastJob().serial;
  L_printHTMLWindow(TheBrowser().viewer);
  const pm::PrintJobRecord job = pm::SplQueryLastJob();
  if (job.serial != before) ShowWherePrinted(job);
}

bool HistoryKey(const pm::CHARMSG& key) {
  const pm::USHORT wanted = pm::KC_VIRTUALKEY | pm::KC_ALT;
  if ((key.fs & (wanted | pm::KC_CTRL | pm::KC_SHIFT)) != wanted) return false;
  if (key.vkey != pm::VK_LEFT && key.vkey != pm::VK_RIGHT) return false;
  if (!(key.fs & pm::KC_KEYUP))
    ToolbarHandler(TheBrowser().record.desktopWindow, key.vkey == pm::VK_LEFT ? kPrevious : kNext);
  return true;
}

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
  std::snprintf(b.currentFile, sizeof b.currentFile, "%s", url ? url : "");
  b.pageShown = 1;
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

void OnSubmit(LCInstance*, int32_t, const char* method, const char* action, const char* query,
              int32_t* librarySubmits) {
  // Cut to the status text's size.
  char text[sizeof TheBrowser().statusText];
  std::snprintf(text, sizeof text, "%s %s?%s", method, action, query);
  ShowStatus(text);
  *librarySubmits = 0;
}

}  // namespace vtdemoos
