// The job-properties dialog behind DevPostDeviceModes. The dialog window is made by pm's
// dialogs (it needs their controls); it registers itself here. Without one registered,
// DevPostDeviceModes keeps the properties as they are, as if the user had pressed OK.
#pragma once

#include "pm/spooler.h"

namespace pm::detail {

// Shows the job properties of `queue` for the user to change; true when the user accepted
// (*props then holds the choice), false when cancelled.
using JobPropertiesDialogFn = bool (*)(HAB hab, const PrinterQueue& queue, JobProperties* props);

// Registers the dialog (null removes it).
void SetJobPropertiesDialog(JobPropertiesDialogFn fn);

}  // namespace pm::detail
