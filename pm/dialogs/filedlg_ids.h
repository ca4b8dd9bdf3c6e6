// Window ids of the file dialog's controls (not public; tests find the controls by them). OK and
// Abbruch are DID_OK and DID_CANCEL: this is pm's own dialog, not a program's.
#pragma once

#include "pm/types.h"

namespace pm::detail {

constexpr USHORT kFileDlgName = 10;        // entry field for the name
constexpr USHORT kFileDlgDirText = 11;     // the current directory
constexpr USHORT kFileDlgDirList = 12;     // subdirectories
constexpr USHORT kFileDlgFileList = 13;    // matching files
constexpr USHORT kFileDlgFilterText = 14;  // the filter shown

}  // namespace pm::detail
