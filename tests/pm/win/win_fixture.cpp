#include "win_fixture.h"

#include <map>

namespace pmtest {

using namespace pm;

std::vector<Logged>& Log() {
  static std::vector<Logged> log;
  return log;
}

Hook& LoggerHook() {
  static Hook hook;
  return hook;
}

namespace {

MRESULT LoggerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  Log().push_back(Logged{hwnd, msg, mp1, mp2});
  if (LoggerHook()) {
    MRESULT r = 0;
    if (LoggerHook()(hwnd, msg, mp1, mp2, &r)) return r;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

std::string MsgName(ULONG msg) {
  static const std::map<ULONG, std::string> names = {
      {WM_CREATE, "CREATE"},       {WM_DESTROY, "DESTROY"},         {WM_SIZE, "SIZE"},
      {WM_MOVE, "MOVE"},           {WM_SHOW, "SHOW"},               {WM_ENABLE, "ENABLE"},
      {WM_ACTIVATE, "ACTIVATE"},   {WM_SETFOCUS, "SETFOCUS"},       {WM_FOCUSCHANGE, "FOCUSCHANGE"},
      {WM_PAINT, "PAINT"},         {WM_TIMER, "TIMER"},             {WM_CLOSE, "CLOSE"},
      {WM_CHAR, "CHAR"},           {WM_HELP, "HELP"},               {WM_SYSCOMMAND, "SYSCOMMAND"},
      {WM_MOUSEMOVE, "MOUSEMOVE"}, {WM_BUTTON1DOWN, "B1DOWN"},      {WM_BUTTON1UP, "B1UP"},
      {WM_BUTTON1DBLCLK, "B1DBL"}, {WM_BUTTON1CLICK, "B1CLICK"},    {WM_BUTTON2DOWN, "B2DOWN"},
      {WM_BUTTON2UP, "B2UP"},      {WM_BUTTON2CLICK, "B2CLICK"},    {WM_HITTEST, "HITTEST"},
      {WM_ADJUSTWINDOWPOS, "ADJUST"}, {WM_USER, "USER"},            {WM_COMMAND, "COMMAND"},
      {WM_SETWINDOWPARAMS, "SETPARAMS"}, {WM_QUERYWINDOWPARAMS, "QUERYPARAMS"},
      {WM_MINMAXFRAME, "MINMAX"},
  };
  auto it = names.find(msg);
  return it == names.end() ? "0x" + std::to_string(msg) : it->second;
}

std::vector<std::string> Names(HWND hwnd, const std::vector<ULONG>& skip) {
  std::vector<std::string> out;
  for (const Logged& l : Log()) {
    if (l.hwnd != hwnd) continue;
    bool skipped = false;
    for (ULONG s : skip) skipped = skipped || s == l.msg;
    if (!skipped) out.push_back(MsgName(l.msg));
  }
  return out;
}

std::vector<Logged> Only(ULONG msg) {
  std::vector<Logged> out;
  for (const Logged& l : Log())
    if (l.msg == msg) out.push_back(l);
  return out;
}

WinTest::WinTest() {
  Log().clear();
  LoggerHook() = nullptr;
  WinRegisterClass(hab(), "Logger", LoggerProc, 0, 8);
}

WinTest::~WinTest() {
  LoggerHook() = nullptr;
  Log().clear();
}

HWND WinTest::Make(HWND parent, LONG x, LONG y, LONG cx, LONG cy, ULONG style, ULONG id,
                   HWND owner, const char* cls) {
  return WinCreateWindow(parent, cls, "", style, x, y, cx, cy, owner, HWND_TOP, id, nullptr,
                         nullptr);
}

}  // namespace pmtest
