// DevPostDeviceModes: the size of the driver data, and the job properties kept in it.
#include <cstring>
#include <optional>

#include "pm/printing.h"
#include "print/job_dialog.h"
#include "print/job_properties.h"

namespace pm {
namespace {

detail::JobPropertiesDialogFn& dialog() {
  static detail::JobPropertiesDialogFn fn = nullptr;
  return fn;
}

bool matches(const char* want, const std::string& have) { return !want || !*want || have == want; }

// The printer a call is about: by name; else by driver and device; else the default printer
// or the first queue of the driver.
std::optional<PrinterQueue> printerOf(const char* driver, const char* device, const char* name) {
  PrinterQueue q;
  if (name && *name) return SplQueryQueue(name, &q) ? std::optional(q) : std::nullopt;
  std::vector<PrinterQueue> queues = SplEnumQueue();
  for (const PrinterQueue& c : queues)
    if (matches(driver, c.driver) && matches(device, c.device)) return c;
  std::string fallback = SplQueryDefaultPrinter();
  for (const PrinterQueue& c : queues)
    if (c.name == fallback && matches(driver, c.driver)) return c;
  for (const PrinterQueue& c : queues)
    if (matches(driver, c.driver)) return c;
  return std::nullopt;
}

}  // namespace

LONG DevPostDeviceModes(HAB hab, DRIVDATA* pdriv, const char* pszDriverName,
                        const char* pszDeviceName, const char* pszName, ULONG flOptions) {
  std::optional<PrinterQueue> queue = printerOf(pszDriverName, pszDeviceName, pszName);
  if (!queue) return DPDM_NONE;
  if (!pdriv) return detail::kDriverDataSize;
  if (pdriv->cb < detail::kDriverDataSize) return DPDM_ERROR;

  JobProperties props;
  if (!detail::ReadDriverJobProperties(pdriv, &props)) props = SplQueryJobProperties(queue->name.c_str());
  bool accepted = true;
  if (flOptions != DPDM_QUERYJOBPROP && dialog()) accepted = dialog()(hab, *queue, &props);
  if (accepted && flOptions != DPDM_QUERYJOBPROP) SplSetJobProperties(queue->name.c_str(), props);
  if (!accepted) {
    // A cancelled dialog keeps what the record held (or the stored properties).
    if (!detail::ReadDriverJobProperties(pdriv, &props)) props = SplQueryJobProperties(queue->name.c_str());
  }
  detail::WriteDriverJobProperties(pdriv, props);
  if (pdriv->szDeviceName[0] == '\0') {
    std::strncpy(pdriv->szDeviceName, queue->device.c_str(), sizeof pdriv->szDeviceName - 1);
    pdriv->szDeviceName[sizeof pdriv->szDeviceName - 1] = '\0';
  }
  return DEV_OK;
}

}  // namespace pm

namespace pm::detail {

void SetJobPropertiesDialog(JobPropertiesDialogFn fn) { dialog() = fn; }

}  // namespace pm::detail
