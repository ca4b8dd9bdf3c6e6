// How CUPS destinations become printer queues and printer descriptions.
#pragma once

#include <string>
#include <vector>

#include "pm/spooler.h"
#include "print/cups_client.h"

namespace pm::detail {

// The queue for a CUPS destination. `taken` holds the queues listed before it: a name already
// used (the built-in "PDF") gets " (CUPS)" appended. ';' and ',' in the name and the device
// become '_', because they separate the fields of a printer description.
PrinterQueue MakeCupsQueue(const CupsDestination& dest, const std::vector<PrinterQueue>& taken);

// The printer description of the profile: "<port>;<driver>.<device>;<queue>;;", or
// "<port>;<driver>;<queue>;;" for a queue without a device model.
std::string PrinterDescription(const PrinterQueue& queue);

}  // namespace pm::detail
