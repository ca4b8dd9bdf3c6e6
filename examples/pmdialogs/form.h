// The demo form: its dialog template and the control ids.
#pragma once

#include "pm/dialogs.h"

namespace pmdialogs {

constexpr pm::USHORT kName = 101;       // entry field
constexpr pm::USHORT kNotes = 102;      // multi-line edit
constexpr pm::USHORT kSmall = 103;      // three auto radio buttons in a group box
constexpr pm::USHORT kMedium = 104;
constexpr pm::USHORT kLarge = 105;
constexpr pm::USHORT kImages = 106;     // auto check box
constexpr pm::USHORT kHistory = 107;    // list box
constexpr pm::USHORT kPrinter = 108;    // combo box
constexpr pm::USHORT kMessage = 110;    // push buttons
constexpr pm::USHORT kChooseFile = 111;

// The template of the form (resource id 1 of the program).
pm::DLGTEMPLATE FormTemplate();

}  // namespace pmdialogs
