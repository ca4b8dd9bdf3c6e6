// Showing one alert: laid out into the instance's alert dialog and run as a modal dialog of the
// toolkit, whose buttons 7 ... 9 end it with the buttons 1 ... 3.
#include <cstdio>

#include "lpx/dialogs.h"
#include "lpx/instance.h"
#include "pm/win.h"
#include "windows/alert_box.h"

namespace lpxalert {
namespace {

// An alert that no person can see still reaches whoever runs the program.
int16_t Unshown(const char* text, int16_t answer) {
  std::fprintf(stderr, "%s\n", text);
  return answer;
}

}  // namespace

int16_t RunAlert(int16_t instance, int16_t defaultButton, const char* text, const char* title) {
  LpxInstance* record = RecordOf(instance);
  LpxAlertState* state = record ? record->alert : nullptr;
  // The alert dialog is not re-entrant: a second alert of the instance while one is open must
  // not take over the tree (nor start its showing twice).
  const bool usable = state != nullptr && !state->open;
  if (usable && title != nullptr) L_Copy_Text(&state->tree, LPX_ALERT_BOX, title);

  int16_t cw = 0, ch = 0;
  Cell(record, &cw, &ch);
  int16_t screenWidth = record ? record->screenWidth : 0;
  int16_t screenHeight = record ? record->screenHeight : 0;
  if (screenWidth <= 0) screenWidth = static_cast<int16_t>(pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CXSCREEN));
  if (screenHeight <= 0) screenHeight = static_cast<int16_t>(pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CYSCREEN));
  LpxAlertLayout layout{};
  if (!Lpx_Alert_Layout(text, defaultButton, cw, ch, screenWidth, screenHeight,
                        state ? state->lastIcon : 1, &layout)) {
    return 4;
  }
  // What a person who only pressed Enter would have answered.
  const int16_t unanswered = layout.defaultButton > 0 ? layout.defaultButton : 1;
  if (!usable || pm::WinQueryAnchorBlock(pm::HWND_DESKTOP) == 0 || pm::WinSessionUnattended()) return Unshown(text, unanswered);

  state->tree.instance = instance;
  if (!ApplyLayout(state, layout)) return Unshown(text, unanswered);
  if (layout.iconImage > 0) state->lastIcon = layout.iconImage;

  LpxDialogTree* tree = &state->tree;
  state->open = true;
  L_Start_Dialog(tree, 0);
  if (Li_get_tree_handle(tree, LPX_MODAL_WINDOW) == 0) {
    state->open = false;
    return Unshown(text, unanswered);
  }
  const int16_t exit = L_Redo_Dialog(tree);
  L_End_Dialog(tree);
  state->open = false;
  // The loop may also end without a button, when the program is told to quit.
  const int16_t button = static_cast<int16_t>(exit - LPX_ALERT_FIRST_BUTTON + 1);
  return button >= 1 && button <= layout.buttonCount ? button : unanswered;
}

}  // namespace lpxalert
