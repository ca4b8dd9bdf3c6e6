// The alert dialog of an instance: the ten-object tree that every alert of the instance re-uses,
// and the state kept beside it.
#pragma once

#include <cstdint>

#include "lpx/alerts.h"
#include "lpx/resources.h"

// Objects of the alert tree.
constexpr int16_t LPX_ALERT_BOX = 0;
constexpr int16_t LPX_ALERT_ICON = 1;
constexpr int16_t LPX_ALERT_FIRST_LINE = 2;    // lines 2 ... 6
constexpr int16_t LPX_ALERT_FIRST_BUTTON = 7;  // buttons 7 ... 9
constexpr int16_t LPX_ALERT_OBJECTS = 10;

// Filed in the instance record's `alert`; one allocation holds the tree and its objects, the
// objects' text blocks are allocations of their own (they grow with longer texts).
struct LpxAlertState {
  LpxDialogTree tree;
  LpxObject* table[LPX_ALERT_OBJECTS];
  LpxObject objects[LPX_ALERT_OBJECTS];
  LpxBitBlock iconBits;   // the picture's bit block; points into the chosen built-in icon
  int16_t lastIcon;       // the built-in image shown last, 1 ... 3
  bool open;              // an alert of this instance is on the screen
};

struct LpxInstance;

namespace lpxalert {

// The record of a valid instance number, else null (without the "Instanz-Fehler" message,
// which would be a message of its own).
LpxInstance* RecordOf(int16_t instance);
// The character cell the alerts of the instance are laid out on; 8 x 16 while the instance has
// none measured.
void Cell(const LpxInstance* record, int16_t* cellWidth, int16_t* cellHeight);

// Shows the alert string in the instance's alert dialog and returns the button pressed (1 ...
// 3), 4 for a malformed string. Where no box can be shown (no alert dialog, one of the
// instance's alerts is open already, or nobody can answer) the text goes to standard error
// and the default button (else the first) is the answer.
int16_t RunAlert(int16_t instance, int16_t defaultButton, const char* text, const char* title);

// Puts the laid-out alert into the tree: texts, visibility, geometry, the icon, the default
// button. False when memory for a text was short.
bool ApplyLayout(LpxAlertState* state, const LpxAlertLayout& layout);

}  // namespace lpxalert
