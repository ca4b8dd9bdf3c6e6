/*
 * Translates between scan codes, virtual keys, US-layout characters and key names by searching one
 * constant table from its start, so the first matching row wins. Scan and name lookups hand out
 * pointers into that table, which stay valid for the whole run. Chord parsing sits on top: it
 * peels modifiers off the front, then resolves what is left as a key name or, failing that, as a
 * single character.
 */
#include "win/keyboard.h"

#include <cctype>
#include <cstring>

namespace pm::detail {

namespace {

// Columns are scan code, virtual key, character, shifted character and name. A zero character
// means that the key types nothing in that state, as for Ctrl, or Tab with Shift. Names must be
// lower case, since the searched name is lowered first.
const KeyInfo kKeys[] = {
    {0x01, VK_ESC, 0x1B, 0x1B, "esc"},
    {0x02, 0, '1', '!', "1"}, {0x03, 0, '2', '@', "2"}, {0x04, 0, '3', '#', "3"},
    {0x05, 0, '4', '$', "4"}, {0x06, 0, '5', '%', "5"}, {0x07, 0, '6', '^', "6"},
    {0x08, 0, '7', '&', "7"}, {0x09, 0, '8', '*', "8"}, {0x0A, 0, '9', '(', "9"},
    {0x0B, 0, '0', ')', "0"}, {0x0C, 0, '-', '_', "-"}, {0x0D, 0, '=', '+', "="},
    {0x0E, VK_BACKSPACE, 0x08, 0x08, "backspace"},
    {0x0F, VK_TAB, 0x09, 0, "tab"},
    {0x10, 0, 'q', 'Q', "q"}, {0x11, 0, 'w', 'W', "w"}, {0x12, 0, 'e', 'E', "e"},
    {0x13, 0, 'r', 'R', "r"}, {0x14, 0, 't', 'T', "t"}, {0x15, 0, 'y', 'Y', "y"},
    {0x16, 0, 'u', 'U', "u"}, {0x17, 0, 'i', 'I', "i"}, {0x18, 0, 'o', 'O', "o"},
    {0x19, 0, 'p', 'P', "p"}, {0x1A, 0, '[', '{', "["}, {0x1B, 0, ']', '}', "]"},
    {0x1C, VK_NEWLINE, 0x0D, 0x0D, "enter"},
    {0x1D, VK_CTRL, 0, 0, "ctrl"},
    {0x1E, 0, 'a', 'A', "a"}, {0x1F, 0, 's', 'S', "s"}, {0x20, 0, 'd', 'D', "d"},
    {0x21, 0, 'f', 'F', "f"}, {0x22, 0, 'g', 'G', "g"}, {0x23, 0, 'h', 'H', "h"},
    {0x24, 0, 'j', 'J', "j"}, {0x25, 0, 'k', 'K', "k"}, {0x26, 0, 'l', 'L', "l"},
    {0x27, 0, ';', ':', ";"}, {0x28, 0, '\'', '"', "'"}, {0x29, 0, '`', '~', "`"},
    {0x2A, VK_SHIFT, 0, 0, "shift"},
    {0x2B, 0, '\\', '|', "\\"},
    {0x2C, 0, 'z', 'Z', "z"}, {0x2D, 0, 'x', 'X', "x"}, {0x2E, 0, 'c', 'C', "c"},
    {0x2F, 0, 'v', 'V', "v"}, {0x30, 0, 'b', 'B', "b"}, {0x31, 0, 'n', 'N', "n"},
    {0x32, 0, 'm', 'M', "m"}, {0x33, 0, ',', '<', ","}, {0x34, 0, '.', '>', "."},
    {0x35, 0, '/', '?', "/"},
    {0x36, VK_SHIFT, 0, 0, "rshift"},
    {0x38, VK_ALT, 0, 0, "alt"},
    {0x39, VK_SPACE, ' ', ' ', "space"},
    {0x3A, VK_CAPSLOCK, 0, 0, "capslock"},
    {0x3B, VK_F1, 0, 0, "f1"}, {0x3C, VK_F2, 0, 0, "f2"}, {0x3D, VK_F3, 0, 0, "f3"},
    {0x3E, VK_F4, 0, 0, "f4"}, {0x3F, VK_F5, 0, 0, "f5"}, {0x40, VK_F6, 0, 0, "f6"},
    {0x41, VK_F7, 0, 0, "f7"}, {0x42, VK_F8, 0, 0, "f8"}, {0x43, VK_F9, 0, 0, "f9"},
    {0x44, VK_F10, 0, 0, "f10"},
    {0x45, VK_NUMLOCK, 0, 0, "numlock"},
    {0x46, VK_SCRLLOCK, 0, 0, "scrolllock"},
    {0x47, VK_HOME, 0, 0, "home"},
    {0x48, VK_UP, 0, 0, "up"},
    {0x49, VK_PAGEUP, 0, 0, "pgup"},
    {0x4B, VK_LEFT, 0, 0, "left"},
    {0x4D, VK_RIGHT, 0, 0, "right"},
    {0x4F, VK_END, 0, 0, "end"},
    {0x50, VK_DOWN, 0, 0, "down"},
    {0x51, VK_PAGEDOWN, 0, 0, "pgdn"},
    {0x52, VK_INSERT, 0, 0, "insert"},
    {0x53, VK_DELETE, 0, 0, "delete"},
    {0x57, VK_F11, 0, 0, "f11"},
    {0x58, VK_F12, 0, 0, "f12"},
    // The keypad Enter key: a scan code of its own, so that it can be told from the main one.
    {0x5A, VK_ENTER, 0x0D, 0x0D, "kpenter"},
};

struct Alias {
  const char* alias;
  const char* name;
};
// Each right-hand name must exist in kKeys, or its alias would find no key.
const Alias kAliases[] = {{"escape", "esc"},     {"return", "enter"},  {"bs", "backspace"},
                          {"pageup", "pgup"},    {"pagedown", "pgdn"}, {"ins", "insert"},
                          {"del", "delete"},     {"control", "ctrl"},  {"lshift", "shift"},
                          {"newline", "enter"}};

std::string Lower(const std::string& s) {
  std::string r = s;
  // std::tolower is undefined for negative values other than EOF, hence the detour through
  // unsigned char.
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace

const KeyInfo* KeyByScan(int scan) {
  for (const KeyInfo& k : kKeys)
    if (k.scan == scan) return &k;
  return nullptr;
}

const KeyInfo* KeyByName(const std::string& name) {
  std::string n = Lower(name);
  for (const Alias& a : kAliases)
    if (n == a.alias) n = a.name;
  for (const KeyInfo& k : kKeys)
    if (n == k.name) return &k;
  return nullptr;
}

bool KeyForChar(unsigned char c, int* scan, bool* shift) {
  // Zero marks an absent character in the table; without this test it would match the Ctrl row.
  if (c == 0) return false;
  for (const KeyInfo& k : kKeys) {
    if (k.scan == 0x5A) continue;  // prefer the main Enter key
    if (static_cast<unsigned char>(k.normal) == c) {
      *scan = k.scan;
      *shift = false;
      return true;
    }
    // Limited to plain character keys: 'A' gives scan 0x1E with Shift, '!' gives 0x02 with Shift.
    if (k.vk == 0 && static_cast<unsigned char>(k.shifted) == c) {
      *scan = k.scan;
      *shift = true;
      return true;
    }
  }
  return false;
}

// Writes *out on success alone. "Ctrl+Shift+a" sets both modifiers and scan 0x1E; an unknown
// modifier, an empty text or a single trailing plus as in "ctrl+" fails.
bool ParseChord(const std::string& text, Chord* out) {
  Chord c;
  std::string rest = text;
  // "+" alone (or at the end, as in "shift++") is the plus key itself.
  for (;;) {
    std::size_t p = rest.find('+');
    // For "shift++" the first pass takes "shift" and leaves "+", whose plus at position 0 ends the
    // loop.
    if (p == std::string::npos || p == 0 || p + 1 >= rest.size()) break;
    std::string mod = Lower(rest.substr(0, p));
    if (mod == "shift")
      c.shift = true;
    else if (mod == "ctrl" || mod == "control")
      c.ctrl = true;
    else if (mod == "alt")
      c.alt = true;
    else
      return false;
    rest = rest.substr(p + 1);
  }
  // Names come first and ignore case, so "A" means scan 0x1E without Shift, while "!" is no name
  // and gets its Shift from KeyForChar.
  if (const KeyInfo* k = KeyByName(rest)) {
    c.scan = k->scan;
  } else if (rest.size() == 1) {
    bool sh = false;
    if (!KeyForChar(static_cast<unsigned char>(rest[0]), &c.scan, &sh)) return false;
    c.shift = c.shift || sh;
  } else {
    return false;
  }
  *out = c;
  return true;
}

}  // namespace pm::detail
