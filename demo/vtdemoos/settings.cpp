#include "settings.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "history.h"
#include "rules.h"
#include "state.h"

namespace vtdemoos {

namespace {

// Chooses a page name with the file dialog and puts it into its field when the file exists.
void ChoosePage(const char* current, const char* title, int16_t field) {
  Browser& b = TheBrowser();
  char name[LPX_FILESELECT_NAME_SIZE];
  std::strncpy(name, current, sizeof name - 1);
  name[sizeof name - 1] = '\0';
  if (L_Fileselect(name, b.fileFilter, title, 0) == 1) {
    if (L_File_Exist(name))
      L_Copy_Text(b.settings, field, name);
    else
      L_Message(1, "[1] [|Fehler:|Datei nicht gefunden |] [OK]");
  }
  UpdateButtons();
}

// The page name := the text of its field (made absolute), and the field shows what was taken.
void TakePageName(char* page, int16_t field) {
  Browser& b = TheBrowser();
  L_Get_Control_Text(page, b.settings, field, kNameSize);
  MakePageNameAbsolute(page, kNameSize);
  L_Copy_Text(b.settings, field, page);
  UpdateButtons();
}

void RedrawPage() {
  Browser& b = TheBrowser();
  b.recording = 0;
  L_redrawHTMLWindow(b.viewer);
  b.recording = 1;
}

}  // namespace

void MakePageNameAbsolute(char* name, int size) {
  if (name[0] == '\0' || name[0] == '/') return;
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) return;
  const std::string full = std::string(cwd) + (cwd[1] ? "/" : "") + name;
  // A name that does not fit stays relative rather than cut.
  if (full.size() < static_cast<size_t>(size)) std::snprintf(name, size, "%s", full.c_str());
}

void ShowPageNamesInSettings() {
  Browser& b = TheBrowser();
  L_Copy_Text(b.settings, kHomeField, b.homePage);
  L_Copy_Text(b.settings, kSearchField, b.searchPage);
}

int16_t SettingsHandler(int16_t, int16_t object) {
  Browser& b = TheBrowser();
  switch (object) {
    case kChooseHome:
      ChoosePage(b.homePage, "Homepage", kHomeField);
      return 0;
    case kHomeField:
      TakePageName(b.homePage, kHomeField);
      return 0;
    case kChooseSearch:
      ChoosePage(b.searchPage, "Suchseite", kSearchField);
      return 0;
    case kSearchField:
      TakePageName(b.searchPage, kSearchField);
      return 0;
    case kShowImages:
      L_setHTMLShowImage(b.viewer, L_Is_Control_Select(b.settings, kShowImages) ? 1 : 0);
      RedrawPage();
      return 0;
    case kCloseSettings:
      // The fields report no exit of their own when typed into: what they hold at the close
      // becomes the page names.
      TakePageName(b.homePage, kHomeField);
      TakePageName(b.searchPage, kSearchField);
      return 1;
    default:
      return 0;
  }
}

int16_t FontHandler(int16_t, int16_t) {
  Browser& b = TheBrowser();
  for (int16_t button = kFirstSizeButton; button <= kLastSizeButton; ++button)
    if (L_Is_Control_Select(b.font, button)) b.fontSize = FontSizeOfButton(button);
  L_setHTMLStyle(b.viewer, 0, b.fontFace, b.fontSize, b.fontFlags, b.fontColour);
  RedrawPage();
  return 1;
}

void OpenSettings() { L_Modal_Dialog(TheBrowser().settings, 0, SettingsHandler); }

void ChooseFont() { L_Modal_Dialog(TheBrowser().font, 0, FontHandler); }

}  // namespace vtdemoos
