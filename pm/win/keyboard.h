// The keyboard: PC set-1 scan codes, the virtual keys and characters of a US layout, and key
// names for scripts and tests.
#pragma once

#include <string>

#include "pm/win.h"

namespace pm::detail {

struct KeyInfo {
  int scan = 0;
  USHORT vk = 0;       // 0 for a plain character key
  char normal = 0;     // character without Shift (0: none)
  char shifted = 0;    // character with Shift
  const char* name = nullptr;
};

constexpr int SC_LSHIFT = 0x2A;
constexpr int SC_RSHIFT = 0x36;
constexpr int SC_CTRL = 0x1D;
constexpr int SC_ALT = 0x38;

// The key with this scan code, or null.
const KeyInfo* KeyByScan(int scan);
// The key with this name ("a", "F1", "enter", "pgdn", ...; case-insensitive), or null.
const KeyInfo* KeyByName(const std::string& name);
// The key that types character c, and whether Shift is needed; false when no key does.
bool KeyForChar(unsigned char c, int* scan, bool* shift);

// A chord "mod+mod+key" split into modifier scan codes and the key's scan code.
struct Chord {
  bool shift = false, ctrl = false, alt = false;
  int scan = 0;
};
bool ParseChord(const std::string& text, Chord* out);

}  // namespace pm::detail
