// The toolkit-wide printer state: the printer chosen, what DevOpenDC gets for it, the current
// job's texts and handles, and the printer dialog tree. One copy per process, shared by all
// instances and not locked: one job at a time.
#pragma once

#include <cstdint>

#include "lpx/printing.h"
#include "pm/dev.h"
#include "pm/printing.h"
#include "pm/types.h"

namespace lpxprint {

// Sizes of the texts read from the profile (terminating zero included).
constexpr int kPrinterNameSize = 33;   // the default printer's name: at most 32 characters
constexpr int kEntrySize = 256;        // a printer's entry: at most 255 characters
constexpr int kDeviceSize = 256;       // the current device (text of the dialog's field)
// A driver data record made here: size, version, device name and one byte of driver data.
constexpr int32_t kDriverDataSize = 41;
// The job name when the client gives none, and the job value without a job record.
inline constexpr char kDefaultJobName[] = "Druckjob";
constexpr int32_t kDefaultJobValue = 12;

struct PrinterState {
  int16_t alertsEnabled = 1;  // failures are shown as alerts
  int16_t initialised = 0;    // the default printer was found once
  char printerName[kPrinterNameSize] = {};  // the default printer (key of its entry)
  char currentDevice[kDeviceSize] = {};     // the device model chosen; empty = none
  char logicalAddress[kEntrySize] = {};     // the printer's port
  char driverName[kEntrySize] = {};         // the driver part of the chosen driver entry
  pm::DRIVDATA* driverData = nullptr;       // checked memory of driverDataOwner, or null
  int16_t driverDataOwner = 0;
  pm::DEVOPENSTRUC deviceOpen;              // its first four fields point into this record

  char* jobName = nullptr;     // copies for the running job (checked memory of jobOwner)
  char* jobAddress = nullptr;
  int16_t jobOwner = 0;
  int32_t jobValue = kDefaultJobValue;
  LpxPageFunc pageFunc = nullptr;
  pm::SIZEL pageSize{0, 0};    // 0 x 0: the device's own page

  pm::HAB printHab = 0;        // anchor block of the running job
  pm::HDC printDc = 0;         // its device context, 0 when no job runs

  LpxDialogTree* dialog = nullptr;  // the printer dialog tree
  int16_t dialogOwner = 0;          // the instance it was built for
};

// The process's printer state.
PrinterState& Printer();
// Points the device-open record at the logical address, driver name and driver data.
void UpdateDeviceOpen(PrinterState& p);

// Shows printer message `code` (1 ... 12) as an alert of the instance when alerts are enabled.
void Message(int16_t instance, int16_t code);
// The text of message `code`, or null outside 1 ... 12.
const char* MessageText(int16_t code);

// Makes sure the state has a driver data record (41 bytes, version 0) and writes the device
// name into it (cut to 31 characters). False (after message 2) when memory is short.
bool SetDriverDevice(int16_t instance, PrinterState& p, const char* device);

// Finds the default printer and fills the state from its profile entry (first job). False when
// a step failed; its own message, if any, has been shown (message 8 is the caller's).
bool FindDefaultPrinter(int16_t instance, PrinterState& p);
// Makes the list entry `device` the current device and takes the port and driver for it from
// the default printer's entry; on failure (after its message) the current device is empty.
bool ChooseDevice(int16_t instance, PrinterState& p, const char* device);
// Fills the dialog's device list from the default printer's entry: each driver entry's device
// part, or "DEFAULT" for an entry without one. The number of entries listed.
int16_t FillDeviceList(PrinterState& p);

// Shows the driver's job properties for the current device (messages 11, 7 on failure).
void RunJobProperties(int16_t instance, PrinterState& p);
// Prints one job on the chosen printer (device context, space, document, callback, close).
void RunJob(int16_t instance, PrinterState& p);

}  // namespace lpxprint
