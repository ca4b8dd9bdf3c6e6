// The job-properties dialog of pm's printing (not public): paper, orientation, copies.
#pragma once

#include "pm/spooler.h"

namespace pm::detail {

// Control ids, for tests.
constexpr USHORT kJobA4 = 20, kJobLetter = 21, kJobPortrait = 22, kJobLandscape = 23, kJobCopies = 24;

// Shows the dialog for `queue` with *props; true (and *props changed) when the user pressed OK,
// false when cancelled. Headless with nobody to answer: true, *props unchanged.
bool RunJobPropertiesDialog(HAB hab, const PrinterQueue& queue, JobProperties* props);

}  // namespace pm::detail
