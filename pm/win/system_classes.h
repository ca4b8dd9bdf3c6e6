// Classes that pm itself provides (frames, menus, controls). Each file that implements one
// defines a SystemClass object at namespace scope; every session registers all of them when it
// starts, so programs can create these windows without registering anything.
//
//   static const pm::detail::SystemClass kFrame{pm::WC_FRAME, FrameWndProc, pm::CS_FRAME, 8};
#pragma once

#include "pm/win.h"

namespace pm::detail {

class SystemClass {
 public:
  SystemClass(PCSZ name, PFNWP proc, ULONG style, ULONG cbWindowData);
};

// Registers every system class with the session's anchor block.
void RegisterSystemClasses(HAB hab);

}  // namespace pm::detail
