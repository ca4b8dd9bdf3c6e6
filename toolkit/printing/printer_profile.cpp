// The printer choice from the profile: the default printer, its entry "port;drivers;queues;;"
// (drivers: a comma-separated list of "driver" or "driver.device"), the device list of the
// dialog and the choice of a device from it.
#include <cstdio>
#include <cstring>
#include <string_view>

#include "lpx/listbox.h"
#include "lpx/dialog_tree.h"
#include "pm/profile.h"
#include "printing/printer_state.h"

namespace lpxprint {

namespace {

// The parts of a printer's entry. complete is false when the entry has no second ';'.
struct PrinterEntry {
  std::string_view port;
  std::string_view drivers;
  bool complete = false;
};

PrinterEntry SplitEntry(std::string_view entry) {
  PrinterEntry e;
  const size_t first = entry.find(';');
  if (first == std::string_view::npos) return e;
  const size_t second = entry.find(';', first + 1);
  if (second == std::string_view::npos) return e;
  e.port = entry.substr(0, first);
  e.drivers = entry.substr(first + 1, second - first - 1);
  e.complete = true;
  return e;
}

// The driver entries one by one: Next gives false after the last one.
class DriverList {
 public:
  explicit DriverList(std::string_view drivers) : rest_(drivers), done_(drivers.empty()) {}
  bool Next(std::string_view* entry) {
    if (done_) return false;
    const size_t comma = rest_.find(',');
    *entry = rest_.substr(0, comma);
    if (comma == std::string_view::npos) {
      done_ = true;
    } else {
      rest_.remove_prefix(comma + 1);
    }
    return true;
  }

 private:
  std::string_view rest_;
  bool done_;
};

// "driver.device" split at the first '.'; hasDevice is false for a plain "driver".
struct DriverEntry {
  std::string_view driver;
  std::string_view device;
  bool hasDevice = false;
};

DriverEntry SplitDriver(std::string_view entry) {
  const size_t dot = entry.find('.');
  if (dot == std::string_view::npos) return {entry, {}, false};
  return {entry.substr(0, dot), entry.substr(dot + 1), true};
}

template <size_t N>
void CopyInto(char (&field)[N], std::string_view text) {
  std::snprintf(field, N, "%.*s", static_cast<int>(text.size()), text.data());
}

// Reads the entry of the default printer (default ";;;;", as an entry that names nothing).
void ReadEntry(const PrinterState& p, char (&entry)[kEntrySize]) {
  pm::PrfQueryProfileString(pm::HINI_PROFILE, "PM_SPOOLER_PRINTER", p.printerName, ";;;;", entry,
                            kEntrySize);
}

}  // namespace

bool FindDefaultPrinter(int16_t instance, PrinterState& p) {
  char name[kPrinterNameSize] = {};
  pm::PrfQueryProfileString(pm::HINI_PROFILE, "PM_SPOOLER", "PRINTER", "", name, sizeof name);
  if (char* semicolon = std::strchr(name, ';')) *semicolon = '\0';
  if (name[0] == '\0') return false;
  CopyInto(p.printerName, name);
  CopyInto(p.currentDevice, name);

  char entry[kEntrySize];
  ReadEntry(p, entry);
  const PrinterEntry e = SplitEntry(entry);
  if (!e.complete) return false;
  if (e.port.empty()) {
    Message(instance, LPX_PRN_NO_PORT);
    return false;
  }
  std::string_view first;
  DriverList(e.drivers).Next(&first);
  if (first.empty()) {
    Message(instance, LPX_PRN_NO_DRIVER);
    return false;
  }
  CopyInto(p.logicalAddress, e.port);
  const DriverEntry d = SplitDriver(first);
  if (d.hasDevice) {
    CopyInto(p.currentDevice, d.device);
    if (!SetDriverDevice(instance, p, p.currentDevice)) return false;
  }
  CopyInto(p.driverName, d.driver);
  UpdateDeviceOpen(p);
  return true;
}

bool ChooseDevice(int16_t instance, PrinterState& p, const char* device) {
  CopyInto(p.currentDevice, device ? device : "");
  const std::string_view wanted = p.currentDevice;
  char entry[kEntrySize];
  ReadEntry(p, entry);
  const PrinterEntry e = SplitEntry(entry);
  bool chosen = false;
  if (wanted.empty() || std::string_view(entry).find(wanted) == std::string_view::npos) {
    // Not one of this printer's devices.
  } else if (e.port.empty()) {
    Message(instance, LPX_PRN_NO_PORT);
  } else if (e.drivers.empty()) {
    Message(instance, LPX_PRN_NO_DRIVER);
  } else {
    CopyInto(p.logicalAddress, e.port);
    DriverList drivers(e.drivers);
    std::string_view d;
    while (drivers.Next(&d) && d.find(wanted) == std::string_view::npos) {
    }
    if (d.find(wanted) == std::string_view::npos) {
      Message(instance, LPX_PRN_NO_DRIVER);
    } else {
      CopyInto(p.driverName, SplitDriver(d).driver);
      chosen = SetDriverDevice(instance, p, p.currentDevice);
    }
  }
  if (!chosen) p.currentDevice[0] = '\0';
  UpdateDeviceOpen(p);
  return chosen;
}

int16_t FillDeviceList(PrinterState& p) {
  LpxDialogTree* tree = p.dialog;
  L_Init_Listbox(tree, LPX_PRN_DEVICES, 4, 0);
  char entry[kEntrySize];
  ReadEntry(p, entry);
  const PrinterEntry e = SplitEntry(entry);
  DriverList drivers(e.complete ? e.drivers : std::string_view{});
  std::string_view d;
  int16_t count = 0;
  char line[kEntrySize];
  while (drivers.Next(&d)) {
    const DriverEntry split = SplitDriver(d);
    CopyInto(line, split.hasDevice ? split.device : "DEFAULT");
    const int16_t selected = std::strcmp(line, p.currentDevice) == 0 ? 1 : 0;
    if (L_Add_At_List(tree, LPX_PRN_DEVICES, line, selected) < 0) break;
    ++count;
  }
  return count;
}

}  // namespace lpxprint
