/*
 * Clears the instance table and installs a counting init function before each test, and removes
 * both again afterwards, so that one test's instances and calls do not reach the next. Tests can
 * also ask for a compiled resource file, whose path is kept for its removal in TearDown, or for a
 * record with a standard window. In the latter case registration comes first, and the window is
 * created once an instance number has been granted.
 */
#include "startup_fixture.h"

#include <cstdio>

#include "lpx/instance.h"
#include "lpx/resources.h"
#include "pm/frame.h"
#include "pm/win.h"
#include "resources/lpx_tools.h"
#include "support/toolkit_session.h"

namespace startup {

namespace {

int g_initCalls = 0;
void CountInit() { ++g_initCalls; }

const char kResources[] = R"(lpx version=8 charset=4
menu id=1 {
  title "Prog" {
    entry "Info"
  }
  title "~Datei" {
    entry "~Ende"
  }
}

dialog "Leiste" id=3 w=200 h=40 {
  button "Los" x=10 y=8 w=80 h=24 flags=exit
}
)";

// The tests' records live in the test bodies, so only the table entries and slots are freed.
void ClearInstances() {
  for (int16_t i = 0; i < LPX_MAX_INSTANCES; ++i) tksupport::DropInstance(i);
}

}  // namespace

int InitCalls() { return g_initCalls; }

void StartupTest::SetUp() {
  ClearInstances();
  g_initCalls = 0;
  L_Set_Init_Func(CountInit);
}

void StartupTest::TearDown() {
  L_Set_Init_Func(nullptr);
  ClearInstances();
  if (!resourceFile_.empty()) std::remove(resourceFile_.c_str());
}

std::string StartupTest::WriteResourceFile() {
  const lpxtest::Bytes lpx = lpxtest::Compile(kResources);
  resourceFile_ = lpxtest::TempPath("startup.LPX");
  lpxtest::WriteBytes(resourceFile_, lpx.data(), lpx.size());
  return resourceFile_;
}

int16_t StartupTest::RegisterWithMainWindow(LpxInstance* record) {
  const int16_t instance = Li_init_lpx(record);
  if (instance < 0) return instance;
  // Registration clears the record, so its fields can be filled only afterwards.
  tksupport::FillRecord(record, session_.hab());
  pm::WinRegisterClass(session_.hab(), "LpxStartupClient", pm::WinDefWindowProc,
                       pm::CS_SIZEREDRAW, 0);
  pm::ULONG flags = pm::FCF_TITLEBAR | pm::FCF_SYSMENU | pm::FCF_SIZEBORDER;
  // The frame has style 0 and stays hidden; WS_VISIBLE applies to the client.
  record->mainFrame = pm::WinCreateStdWindow(pm::HWND_DESKTOP, 0, &flags, "LpxStartupClient",
                                             "Haupt", pm::WS_VISIBLE, 0, 0, &record->mainClient);
  pm::WinSetWindowPos(record->mainFrame, pm::HWND_TOP, 10, 10, 300, 200,
                      pm::SWP_SIZE | pm::SWP_MOVE);
  return instance;
}

}  // namespace startup
