// Running the printer dialog: device choice, job properties, print or cancel.
#include <algorithm>
#include <cstring>

#include "lpx/dialog_tree.h"
#include "lpx/dialogs.h"
#include "lpx/instance.h"
#include "lpx/listbox.h"
#include "lpx/memory.h"
#include "lpx/mouse.h"
#include "pm/win.h"
#include "printing/printer_state.h"

namespace lpxprint {

namespace {

// The device chosen in the list (the first selected entry), or the empty text.
void ChosenDevice(LpxDialogTree* tree, char (&device)[kDeviceSize]) {
  std::memset(device, 0, sizeof device);
  L_Get_Element_Text(tree, LPX_PRN_DEVICES, -1, device, kDeviceSize - 1);
}

// Runs the dialog until "Drucken" or "Abbruch" (or until it can no longer run); its exit.
int16_t RunDialog(int16_t instance, PrinterState& p) {
  LpxDialogTree* tree = p.dialog;
  FillDeviceList(p);
  L_Copy_Text(tree, LPX_PRN_CURRENT, p.currentDevice);
  L_Start_Dialog(tree, LPX_PRN_DEVICES);
  int16_t exit = -1;
  for (;;) {
    exit = L_Redo_Dialog(tree);
    if (exit == LPX_PRN_DEVICES) {
      char device[kDeviceSize];
      ChosenDevice(tree, device);
      ChooseDevice(instance, p, device);
      L_Copy_Text(tree, LPX_PRN_CURRENT, p.currentDevice);
    } else if (exit == LPX_PRN_SETTINGS) {
      RunJobProperties(instance, p);
    } else {
      break;
    }
  }
  L_End_Dialog(tree);
  L_Exit_Listbox(tree, LPX_PRN_DEVICES);
  return exit;
}

}  // namespace

void RunJobProperties(int16_t instance, PrinterState& p) {
  if (p.currentDevice[0] == '\0') {
    Message(instance, LPX_PRN_NO_PRINTER);
    return;
  }
  const LpxInstance* in = Li_get_global_variables(instance);
  const pm::HAB hab = in ? in->hab : 0;
  const pm::LONG size = pm::DevPostDeviceModes(hab, nullptr, p.driverName, p.currentDevice,
                                               p.logicalAddress, pm::DPDM_POSTJOBPROP);
  if (size < 1) {
    Message(instance, LPX_PRN_BAD_PARAMETERS);
    return;
  }
  if (!p.driverData && !SetDriverDevice(instance, p, p.currentDevice)) return;
  if (size != p.driverData->cb) {
    // The driver wants a record of its own size: the old one is copied into it.
    auto* grown = static_cast<pm::DRIVDATA*>(Li_Calloc(instance, size));
    if (!grown) {
      Message(instance, LPX_PRN_NO_MEMORY);
      return;
    }
    std::memcpy(grown, p.driverData, static_cast<size_t>(std::min(size, p.driverData->cb)));
    grown->cb = size;
    Li_Free(p.driverDataOwner, p.driverData);
    p.driverData = grown;
    p.driverDataOwner = instance;
    UpdateDeviceOpen(p);
  }
  const pm::LONG result = pm::DevPostDeviceModes(hab, p.driverData, p.driverName, p.currentDevice,
                                                 p.logicalAddress, pm::DPDM_POSTJOBPROP);
  if (result == pm::DPDM_NONE || result == pm::DPDM_ERROR) Message(instance, LPX_PRN_BAD_PARAMETERS);
}

}  // namespace lpxprint

extern "C" {

int16_t Li_Execute_PrinterDlg(int16_t instance) {
  lpxprint::PrinterState& p = lpxprint::Printer();
  if (p.printDc) {
    lpxprint::Message(instance, LPX_PRN_NO_PRINT);
    return -1;
  }
  if (!p.dialog && !Lo_init_drucker_dialog(instance)) {
    lpxprint::Message(instance, LPX_PRN_NO_MEMORY);
    return -1;
  }
  // Nobody can answer the dialog: it ends at once with its default, printing.
  const int16_t exit = pm::WinSessionUnattended() ? LPX_PRN_PRINT
                                                           : lpxprint::RunDialog(instance, p);
  if (exit != LPX_PRN_PRINT) return exit;
  const LpxInstance* in = Li_get_global_variables(instance);
  const int16_t form = in ? in->mouseForm : LPX_MOUSE_ARROW;
  Li_Set_Mouse(instance, LPX_MOUSE_BUSY);
  lpxprint::RunJob(instance, p);
  Li_Set_Mouse(instance, form);
  return 0;
}

int16_t L_Execute_PrinterDlg(void) { return Li_Execute_PrinterDlg(Li_get_current_instance()); }

}  // extern "C"
