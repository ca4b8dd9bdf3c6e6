// Shared pieces of the window-manager tests: a headless session, a window class whose
// procedure logs every message it gets, and helpers to read the log.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pm/testing.h"
#include "pm/win.h"

namespace pmtest {

struct Logged {
  pm::HWND hwnd;
  pm::ULONG msg;
  pm::MPARAM mp1;
  pm::MPARAM mp2;
};

// Every message that reached a window of the class "Logger".
std::vector<Logged>& Log();
// A hook a test may set to handle messages of "Logger" windows before the default; return true
// when handled and set *result.
using Hook = std::function<bool(pm::HWND, pm::ULONG, pm::MPARAM, pm::MPARAM, pm::MRESULT*)>;
Hook& LoggerHook();

// The log as names ("CREATE", "SIZE", ...) for one window, leaving out the messages in `skip`.
std::vector<std::string> Names(pm::HWND hwnd, const std::vector<pm::ULONG>& skip = {});
// The log entries of one message kind.
std::vector<Logged> Only(pm::ULONG msg);
std::string MsgName(pm::ULONG msg);

// A transparent 16 x 16 PNG, as a pointer resource holds it; with a "hotspot" text chunk
// ("x,y") when hotspot is not empty.
std::string PointerPng(const std::string& hotspot);

class WinTest : public ::testing::Test {
 protected:
  WinTest();
  ~WinTest() override;
  // A "Logger" window (style WS_VISIBLE by default).
  pm::HWND Make(pm::HWND parent, pm::LONG x, pm::LONG y, pm::LONG cx, pm::LONG cy,
                pm::ULONG style = pm::WS_VISIBLE, pm::ULONG id = 0, pm::HWND owner = 0,
                const char* cls = "Logger");
  pm::HAB hab() const { return session_.hab(); }
  // Takes and dispatches messages until idle.
  int Pump() { return pm::testing::PumpUntilIdle(); }

  pm::testing::Session session_{400, 300};
};

}  // namespace pmtest
