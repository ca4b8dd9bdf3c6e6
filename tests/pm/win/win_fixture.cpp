/*
 * Records the messages that reach "Logger" windows and lets tests query that record. The window
 * procedure appends each message to one static log, offers it to an optional hook and otherwise
 * passes it to the default procedure; Names and Only filter the log afterwards. Log and hook
 * outlive a single test, so WinTest resets both before and after each one. PointerPng is separate:
 * it builds pointer image data in memory.
 */
#include "win_fixture.h"

#include <cairo.h>

#include <cstdint>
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
  // Logged before it is handled, so messages sent during the handling come after it in the log.
  Log().push_back(Logged{hwnd, msg, mp1, mp2});
  if (LoggerHook()) {
    MRESULT r = 0;
    // When the hook returns false, whatever it put in r is dropped and the default procedure runs.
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

// Keeps the order of arrival, so tests can compare whole sequences.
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

// session_ is a member and already open when this body runs, so hab() can be used to register the
// class.
WinTest::WinTest() {
  Log().clear();
  LoggerHook() = nullptr;
  WinRegisterClass(hab(), "Logger", LoggerProc, 0, 8);
}

WinTest::~WinTest() {
  // A hook may refer to locals of the finished test. It is cleared here because session_ is
  // destroyed only after this body, and windows may still get messages then.
  LoggerHook() = nullptr;
  Log().clear();
}

HWND WinTest::Make(HWND parent, LONG x, LONG y, LONG cx, LONG cy, ULONG style, ULONG id,
                   HWND owner, const char* cls) {
  return WinCreateWindow(parent, cls, "", style, x, y, cx, cy, owner, HWND_TOP, id, nullptr,
                         nullptr);
}

namespace {

// The CRC-32 that PNG requires for each chunk, computed bit by bit.
std::uint32_t Crc32(const unsigned char* p, size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // The subtraction gives all ones when the low bit is set and zero otherwise, so the polynomial
    // is applied without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// Cairo may deliver the PNG in several pieces, so each one is appended.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int len) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), len);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// A 16 x 16 PNG, with a "hotspot" text chunk before IEND when hotspot is not empty.
std::string PointerPng(const std::string& hotspot) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
  std::string png;
  cairo_surface_write_to_png_stream(s, Append, &png);
  cairo_surface_destroy(s);
  if (hotspot.empty()) return png;
  // The NUL separates keyword and text. It is added as a char, because as a string literal it
  // would add nothing.
  std::string body = std::string("tEXt") + "hotspot" + '\0' + hotspot;
  std::string chunk;
  auto be32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  // The length leaves out the 4 type bytes: for "3,4" it is 7 + 1 + 3 = 11. The CRC below covers
  // type and data, 15 bytes.
  chunk += be32(static_cast<std::uint32_t>(body.size() - 4));
  chunk += body;
  chunk += be32(Crc32(reinterpret_cast<const unsigned char*>(body.data()), body.size()));
  png.insert(png.size() - 12, chunk);  // IEND is the last 12 bytes
  return png;
}

}  // namespace pmtest
