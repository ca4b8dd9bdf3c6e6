/*
 * Keeps the page history in the tool bar's list control itself, newest entry at position 0, with
 * no second copy here. Pushing or selecting changes only that list, so UpdateButtons has to run
 * afterwards for the buttons to match it.
 */
#include "history.h"

#include "rules.h"
#include "state.h"

namespace vtdemoos {

int16_t HistoryCount() { return L_Get_Element_Number(TheBrowser().toolbar, kHistory); }

int16_t HistorySelected() { return L_Get_Sel_Element(TheBrowser().toolbar, kHistory); }

// `name` must hold kNameSize characters; it stays untouched when the position is out of range.
bool HistoryEntry(int16_t position, char* name) {
  if (position < 0 || position >= HistoryCount()) return false;
  // The list pads with zeros but leaves a full-length text unterminated.
  L_Get_Element_Text(TheBrowser().toolbar, kHistory, position, name, kNameSize - 1);
  name[kNameSize - 1] = '\0';
  return true;
}

// Clears the old selection first; `position` is not range-checked here, unlike in HistoryEntry.
void HistorySelect(int16_t position) {
  LpxDialogTree* toolbar = TheBrowser().toolbar;
  L_Deselect_List(toolbar, kHistory);
  L_Set_Element_State(toolbar, kHistory, position, 1);
}

// Pushing C onto B, A gives C, B, A with C selected; older entries and duplicates stay.
void HistoryPush(const char* name) {
  LpxDialogTree* toolbar = TheBrowser().toolbar;
  L_Deselect_List(toolbar, kHistory);
  if (HistoryCount() == 0)
    L_Add_At_List(toolbar, kHistory, name, 1);
  else
    L_Insert_Element(toolbar, kHistory, 0, name, 1);
  L_Set_Element_State(toolbar, kHistory, 0, 1);
}

void HistoryRedraw() { L_Fulldraw_Control(TheBrowser().toolbar, kHistory); }

// Recomputes all six states from the list, the configured pages and pageShown.
void UpdateButtons() {
  Browser& b = TheBrowser();
  const ButtonStates s =
      ComputeButtonStates(HistoryCount(), HistorySelected(), b.homePage[0] != '\0',
                          b.searchPage[0] != '\0', b.pageShown != 0);
  const struct {
    int16_t control;
    bool enabled;
  } buttons[] = {{kPrevious, s.previous}, {kNext, s.next},     {kReload, s.reload},
                 {kPrint, s.print},       {kHome, s.home},     {kSearch, s.search}};
  for (const auto& button : buttons) {
    if (button.enabled)
      L_EnableUpdate_Control(b.toolbar, button.control, 1);
    else
      L_DisableUpdate_Control(b.toolbar, button.control, 1);
  }
}

}  // namespace vtdemoos
