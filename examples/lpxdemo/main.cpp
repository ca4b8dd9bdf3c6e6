// lpxdemo: the program. The resources are linked into it; the picture lies beside it.
#include <climits>
#include <string>

#include <unistd.h>

#include "app.h"
#include "pm/win.h"

namespace {

// The directory of the running program, with a trailing slash ("" when it cannot be told).
std::string ProgramDirectory() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  const std::string exe(path, static_cast<size_t>(n));
  return exe.substr(0, exe.rfind('/') + 1);
}

}  // namespace

int main() {
  const pm::HAB hab = pm::WinInitialize(0);
  if (hab == 0) return 1;
  const pm::HMQ hmq = pm::WinCreateMsgQueue(hab, 0);
  if (hmq == 0) {
    pm::WinTerminate(hab);
    return 1;
  }
  lpxdemo::Options options;
  options.resourceId = 1;
  options.pictureFile = ProgramDirectory() + "lpxdemo.bmp";
  const int rc = lpxdemo::Run(hab, options);
  pm::WinDestroyMsgQueue(hmq);
  pm::WinTerminate(hab);
  return rc;
}
