// The two stored forms of job properties: the profile text and the driver's part of a
// DRIVDATA record.
#pragma once

#include <string>

#include "pm/printing.h"
#include "pm/spooler.h"

namespace pm::detail {

// "A4;PORTRAIT;1" (paper A4 or LETTER; PORTRAIT or LANDSCAPE; copies).
std::string FormatJobProperties(const JobProperties& props);
// Reads the profile text, case-insensitively. Fields that cannot be read keep the value they
// have in *props; false when no field could be read.
bool ParseJobProperties(const std::string& text, JobProperties* props);
// Copies within 1 ... MAX_COPIES.
JobProperties Normalised(JobProperties props);

// The driver's part of DRIVDATA.abGeneralData: the signature "PMJP", paper, orientation and
// copies (16 bits, big-endian), 8 bytes.
constexpr LONG kDriverJobBytes = 8;
// The size of a DRIVDATA record that holds the job properties.
constexpr LONG kDriverDataSize = static_cast<LONG>(DRIVDATA_HEADER_SIZE) + kDriverJobBytes;
// Reads the job properties out of a record (its cb must cover them and the signature must be
// there); false otherwise.
bool ReadDriverJobProperties(const DRIVDATA* pdd, JobProperties* props);
// Writes the job properties into a record whose cb is at least kDriverDataSize; false if smaller.
bool WriteDriverJobProperties(DRIVDATA* pdd, const JobProperties& props);

}  // namespace pm::detail
