// The printer state, its messages and its driver data record.
#include <cstdio>
#include <cstring>

#include "lpx/memory.h"
#include "lpx/messages.h"
#include "printing/printer_state.h"

namespace lpxprint {

namespace {

// The position of a text is its message code less one: code 2 is the memory error, code 8 the
// missing default printer. Texts may be added at the end only, or the later codes change their
// meaning.
constexpr const char* kMessages[] = {
    "Keine Warteschlange !",          "Speicherallokierungsfehler !",
    "Kein Device-Kontext !",          "Kein Druck moeglich !",
    "Akt. Queue nicht gefunden !",    "Akt. Treiber nicht gefunden!",
    "Falsche Druckparameter !",       "Kein Standarddrucker gefunden",
    "Kein Presentation Space !",      "DruckerThread nicht erzeugbar",
    "Kein gueltiger Drucker !",       "Kein Ausgabeport gefunden !",
};
constexpr int16_t kMessageCount = sizeof kMessages / sizeof kMessages[0];

}  // namespace

// Work on the reference, not on a copy: the device-open record points at the arrays of this one
// object, and a copy's record would still point here.
PrinterState& Printer() {
  static PrinterState state;
  return state;
}

// Must run again whenever driverData changes, because the pointer is copied. The address and
// driver name are arrays of the state, so new text in them shows through without a call.
void UpdateDeviceOpen(PrinterState& p) {
  p.deviceOpen = pm::DEVOPENSTRUC{};
  p.deviceOpen.pszLogAddress = p.logicalAddress;
  p.deviceOpen.pszDriverName = p.driverName;
  p.deviceOpen.pdriv = p.driverData;
  p.deviceOpen.pszDataType = "PM_Q_STD";
}

const char* MessageText(int16_t code) {
  return code >= 1 && code <= kMessageCount ? kMessages[code - 1] : nullptr;
}

void Message(int16_t instance, int16_t code) {
  const char* text = MessageText(code);
  if (!text || !Printer().alertsEnabled) return;
  char alert[128];
  std::snprintf(alert, sizeof alert, "[3][%s|%s][OK]", "Druckerfehler", text);
  Li_Message(instance, 1, alert);
}

bool SetDriverDevice(int16_t instance, PrinterState& p, const char* device) {
  // An existing record is kept, with its first owner, even when another instance calls; only the
  // device name is then replaced.
  if (!p.driverData) {
    // The record is read field by field by the device calls, which look at no more than its
    // size says; the allocation still covers the whole struct.
    const int32_t bytes = kDriverDataSize > static_cast<int32_t>(sizeof(pm::DRIVDATA))
                              ? kDriverDataSize
                              : static_cast<int32_t>(sizeof(pm::DRIVDATA));
    p.driverData = static_cast<pm::DRIVDATA*>(Li_Calloc(instance, bytes));
    if (!p.driverData) {
      Message(instance, LPX_PRN_NO_MEMORY);
      return false;
    }
    // Freeing needs the allocating instance, which may not be the one that later forgets the
    // printer.
    p.driverDataOwner = instance;
    p.driverData->cb = kDriverDataSize;
    p.driverData->lVersion = 0;
  }
  std::snprintf(p.driverData->szDeviceName, sizeof p.driverData->szDeviceName, "%s", device);
  UpdateDeviceOpen(p);
  return true;
}

}  // namespace lpxprint

extern "C" void Lpx_Forget_Printer(void) {
  lpxprint::PrinterState& p = lpxprint::Printer();
  Li_Free(p.driverDataOwner, p.driverData);
  p.driverData = nullptr;
  p.initialised = 0;
  p.printerName[0] = p.currentDevice[0] = p.logicalAddress[0] = p.driverName[0] = '\0';
  // Without this the device-open record would keep pointing at the freed driver data.
  lpxprint::UpdateDeviceOpen(p);
}
