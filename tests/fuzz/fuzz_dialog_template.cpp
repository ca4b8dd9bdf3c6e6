// Fuzzes the dialog template reader: any bytes either parse or are refused with a reason,
// never read outside the buffer or recurse without bound. A template that parses is written
// back to exactly the same bytes (the form has no slack), and is then made into a dialog in a
// headless session, painted and destroyed again, so that whatever a template can ask of the
// window manager is tried as well.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pm/dialogs.h"
#include "pm/testing.h"

namespace {

pm::testing::Session& Session() {
  static pm::testing::Session session(320, 240);
  return session;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Session();
  pm::DLGTEMPLATE tmpl;
  std::string error;
  if (!pm::ParseDialogTemplate(data, size, &tmpl, &error)) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const std::vector<pm::BYTE> again = pm::BuildDialogTemplate(tmpl);
  if (again.size() != size || std::memcmp(again.data(), data, size) != 0) std::abort();

  pm::HWND dlg = pm::WinCreateDlg(pm::HWND_DESKTOP, pm::HWND_DESKTOP, pm::WinDefDlgProc, &tmpl,
                                  nullptr);
  if (dlg) {
    pm::WinShowWindow(dlg, pm::TRUE);
    pm::testing::PumpUntilIdle(10000);
    pm::WinDestroyWindow(dlg);
    pm::testing::PumpUntilIdle(10000);
  }
  return 0;
}
