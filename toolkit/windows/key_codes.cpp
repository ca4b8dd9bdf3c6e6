// Key codes of the virtual keys, read from a keyboard state table.
#include "lpx/events.h"
#include "pm/win.h"

namespace {

// One key's codes; the same row serves both Shift states, so F1 gives 0x3B00 alone and 0x5400 with
// Shift.
struct VirtualKeyCode {
  pm::USHORT vk;
  int16_t plain;    // without Shift
  int16_t shifted;  // with Shift; 0: Shift gives no key
};

// In the order the keys are looked for: the first one found down wins.
constexpr VirtualKeyCode kKeyCodes[] = {
    {pm::VK_F1, 0x3B00, 0x5400},        {pm::VK_F2, 0x3C00, 0x5500},
    {pm::VK_F3, 0x3D00, 0x5600},        {pm::VK_F4, 0x3E00, 0x5700},
    {pm::VK_F5, 0x3F00, 0x5800},        {pm::VK_F6, 0x4000, 0x5900},
    {pm::VK_F7, 0x4100, 0x5A00},        {pm::VK_F8, 0x4200, 0x5B00},
    {pm::VK_F9, 0x4300, 0x5C00},        {pm::VK_F10, 0x4400, 0x5D00},
    {pm::VK_LEFT, LPX_KEYCODE_LEFT, LPX_KEYCODE_SHIFT_LEFT},
    {pm::VK_RIGHT, LPX_KEYCODE_RIGHT, LPX_KEYCODE_SHIFT_RIGHT},
    {pm::VK_UP, LPX_KEYCODE_UP, LPX_KEYCODE_SHIFT_UP},
    {pm::VK_DOWN, LPX_KEYCODE_DOWN, LPX_KEYCODE_SHIFT_DOWN},
    {pm::VK_PAGEUP, LPX_KEYCODE_PAGEUP, 0},
    {pm::VK_PAGEDOWN, LPX_KEYCODE_PAGEDOWN, 0},
    {pm::VK_INSERT, LPX_KEYCODE_INSERT, LPX_KEYCODE_SHIFT_INSERT},
    {pm::VK_DELETE, LPX_KEYCODE_DELETE, LPX_KEYCODE_DELETE},
    {pm::VK_HOME, LPX_KEYCODE_HOME, LPX_KEYCODE_SHIFT_HOME},
    {pm::VK_END, LPX_KEYCODE_END, 0},
    {pm::VK_BACKSPACE, LPX_KEYCODE_BACKSPACE, LPX_KEYCODE_BACKSPACE},
    {pm::VK_TAB, LPX_KEYCODE_TAB, LPX_KEYCODE_TAB},
    {pm::VK_NEWLINE, LPX_KEYCODE_NEWLINE, LPX_KEYCODE_NEWLINE},
};

// Tests only the top bit, so a byte of 0x01 counts as up; vk is used as a direct index into the
// table.
bool Down(const uint8_t* table, pm::USHORT vk) { return (table[vk] & 0x80) != 0; }

}  // namespace

extern "C" {

// The table is indexed by virtual key and needs an entry for every key looked up here.
int16_t Li_key_code_from_state(const uint8_t* table) {
  if (table == nullptr) return 0;
  // Tested before the table scan, so Ctrl+F1 yields 0 and KeyFromKeyboardState dispatches the
  // message instead of calling the key callback.
  if (Down(table, pm::VK_CTRL) || Down(table, pm::VK_ALT)) return 0;
  const bool shift = Down(table, pm::VK_SHIFT);
  // The scan stops at the first key down even if its shifted code is 0: Shift+End gives 0 although
  // Tab is held too.
  for (const VirtualKeyCode& k : kKeyCodes)
    if (Down(table, k.vk)) return shift ? k.shifted : k.plain;
  return 0;
}

int16_t L_Get_Key_Code(void) {
  uint8_t table[256] = {};
  // FALSE copies the keyboard state into the table; TRUE would set the state from it. A failed
  // call looks like no key.
  if (!pm::WinSetKeyboardStateTable(pm::HWND_DESKTOP, table, pm::FALSE)) return 0;
  return Li_key_code_from_state(table);
}

}  // extern "C"
