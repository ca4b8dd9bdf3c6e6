/*
 * Builds the demo form in memory as a DLGTEMPLATE, with a frame, a list of child controls and the
 * ids for first focus and cancel. Item turns positions measured from the top left into the
 * bottom-up ones of a template. The order of the children matters: it sets the z-order and the
 * sequence in which the keyboard walks the groups.
 */
#include "form.h"

#include "pm/buttons.h"
#include "pm/combobox.h"
#include "pm/entryfield.h"
#include "pm/listbox.h"
#include "pm/mle.h"
#include "pm/statics.h"

namespace pmdialogs {

using namespace pm;

namespace {

// An item placed from the top left of a 460 x 330 form (template positions are bottom-up).
DLGITEM Item(PCSZ cls, USHORT id, const char* text, ULONG style, LONG x, LONG top, LONG cx, LONG cy) {
  DLGITEM it;
  it.className = cls;
  it.id = id;
  it.text = text;
  it.flStyle = WS_VISIBLE | style;
  it.x = 4 + x;
  // The 4 is the border. The Name field with top 10 and height 22 lands at 4 + 330 - 10 - 22 =
  // 302.
  it.y = 4 + 330 - top - cy;
  it.cx = cx;
  it.cy = cy;
  return it;
}

// WS_GROUP makes a label end the group before it. Each label is added just before the control its
// mnemonic stands for.
constexpr ULONG kLabel = SS_TEXT | DT_VCENTER | DT_MNEMONIC | WS_GROUP;

}  // namespace

DLGTEMPLATE FormTemplate() {
  DLGTEMPLATE t;
  t.dialog.flStyle = FS_DLGBORDER | FCF_TITLEBAR | FCF_SYSMENU;
  t.dialog.text = "Einstellungen";
  t.dialog.x = 60;
  t.dialog.y = 60;
  t.dialog.cx = 468;
  // 338 is the form's 330 plus a border of 4 on both sides; the other 20 lie above the controls,
  // leaving room for the title bar.
  t.dialog.cy = 338 + 20;
  auto& c = t.dialog.children;
  c.push_back(Item(WC_STATIC, 91, "~Name:", kLabel, 10, 10, 90, 22));
  c.push_back(Item(WC_ENTRYFIELD, kName, "", WS_TABSTOP | WS_GROUP | ES_AUTOSCROLL | ES_MARGIN, 100, 10, 350, 22));
  c.push_back(Item(WC_STATIC, 92, "~Bemerkung:", kLabel, 10, 40, 90, 22));
  c.push_back(Item(WC_MLE, kNotes, "", WS_TABSTOP | WS_GROUP | MLS_WORDWRAP | MLS_BORDER | MLS_VSCROLL,
                   100, 40, 350, 60));
  // The radio buttons lie above their group box in z-order (the box would hide them), so the
  // first of them starts the group.
  c.push_back(Item(WC_BUTTON, kSmall, "~klein", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 20, 130, 120, 20));
  // Without WS_GROUP this button and the next stay in the group begun by kSmall, so checking one
  // clears the others.
  c.push_back(Item(WC_BUTTON, kMedium, "~mittel", BS_AUTORADIOBUTTON, 20, 155, 120, 20));
  c.push_back(Item(WC_BUTTON, kLarge, "~gro\xE1", BS_AUTORADIOBUTTON, 20, 180, 120, 20));
  // WS_GROUP closes the radio group here. The literal is split because the "e" would otherwise be
  // read as another digit of the hex escape.
  c.push_back(Item(WC_STATIC, 93, "Schriftgr\x94\xE1" "e", SS_GROUPBOX | WS_GROUP, 10, 110, 150, 100));
  c.push_back(Item(WC_BUTTON, kImages, "B~ilder zeigen", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 10, 220, 150, 20));
  c.push_back(Item(WC_STATIC, 94, "~Verlauf:", kLabel, 180, 110, 100, 18));
  c.push_back(Item(WC_LISTBOX, kHistory, "", WS_TABSTOP | WS_GROUP, 180, 130, 130, 100));
  c.push_back(Item(WC_STATIC, 95, "~Drucker:", kLabel, 320, 110, 130, 18));
  // The height of 90 includes the list that drops down, not just the closed field.
  c.push_back(Item(WC_COMBOBOX, kPrinter, "", CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP, 320, 130, 130, 90));
  c.push_back(Item(WC_BUTTON, kMessage, "~Nachricht...", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 10, 290, 100, 28));
  c.push_back(Item(WC_BUTTON, kChooseFile, "Da~tei...", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 120, 290, 100, 28));
  c.push_back(Item(WC_BUTTON, static_cast<USHORT>(DID_OK), "OK", BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_GROUP,
                   240, 290, 100, 28));
  c.push_back(Item(WC_BUTTON, static_cast<USHORT>(DID_CANCEL), "Abbruch", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP,
                   350, 290, 100, 28));
  t.idFocus = kName;
  t.idCancel = static_cast<USHORT>(DID_CANCEL);
  return t;
}

}  // namespace pmdialogs
