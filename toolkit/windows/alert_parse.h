// Reading an alert string into its icon number, lines and button texts.
#pragma once

#include <cstdint>

#include "lpx/alerts.h"

namespace lpxalert {

// The three parts of an alert string.
struct AlertParts {
  int16_t icon = 0;
  int lineCount = 0;
  char lines[LPX_ALERT_MAX_LINES][LPX_ALERT_FIELD_SIZE] = {};
  int buttonCount = 0;
  char buttons[LPX_ALERT_MAX_BUTTONS][LPX_ALERT_FIELD_SIZE] = {};
};

// Splits the string (cut to 255 characters) into its parts: lines trimmed and broken at 40
// characters, at most five of them and three buttons. False when it is malformed.
bool ParseAlert(const char* text, AlertParts* parts);

}  // namespace lpxalert
