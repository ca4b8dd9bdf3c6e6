// Key codes from the keyboard state: the code table with and without Shift, Ctrl and Alt.
#include <gtest/gtest.h>

#include <initializer_list>

#include "lpx/events.h"
#include "pm/win.h"

namespace {

// One key with its modifiers and the code it must give; 0 means no code. Shift changes keys in
// different ways: F1 goes from 0x3B00 to 0x5400, Left keeps its high byte and gains the character
// "4" (0x34) as its low byte, Delete stays the same, and Page Up loses its code.
struct KeyCase {
  pm::USHORT vk;
  bool shift, ctrl, alt;
  uint16_t expected;
};

// Marks the given keys as down with the high bit, 0x80. The order in the list is lost in the
// table, so it can't influence the result.
uint16_t CodeFor(std::initializer_list<pm::USHORT> down) {
  uint8_t table[256] = {};
  for (pm::USHORT vk : down) table[vk] = 0x80;
  return static_cast<uint16_t>(Li_key_code_from_state(table));
}

TEST(KeyCodes, TableWithAndWithoutModifiers) {
  const KeyCase cases[] = {
      {pm::VK_F1, false, false, false, 0x3B00},     {pm::VK_F1, true, false, false, 0x5400},
      {pm::VK_F5, false, false, false, 0x3F00},     {pm::VK_F10, false, false, false, 0x4400},
      {pm::VK_F10, true, false, false, 0x5D00},     {pm::VK_LEFT, false, false, false, 0x4B00},
      {pm::VK_LEFT, true, false, false, 0x4B34},    {pm::VK_RIGHT, false, false, false, 0x4D00},
      {pm::VK_RIGHT, true, false, false, 0x4D36},   {pm::VK_UP, false, false, false, 0x4800},
      {pm::VK_UP, true, false, false, 0x4838},      {pm::VK_DOWN, false, false, false, 0x5000},
      {pm::VK_DOWN, true, false, false, 0x5032},    {pm::VK_PAGEUP, false, false, false, 0x1111},
      {pm::VK_PAGEUP, true, false, false, 0},       {pm::VK_PAGEDOWN, false, false, false, 0x2222},
      {pm::VK_PAGEDOWN, true, false, false, 0},     {pm::VK_INSERT, false, false, false, 0x5200},
      {pm::VK_INSERT, true, false, false, 0x5230},  {pm::VK_DELETE, false, false, false, 0x537F},
      {pm::VK_DELETE, true, false, false, 0x537F},  {pm::VK_HOME, false, false, false, 0x4700},
      {pm::VK_HOME, true, false, false, 0x4737},    {pm::VK_END, false, false, false, 0x1222},
      {pm::VK_END, true, false, false, 0},          {pm::VK_BACKSPACE, false, false, false, 0x0E08},
      {pm::VK_BACKSPACE, true, false, false, 0x0E08}, {pm::VK_TAB, false, false, false, 0x0F09},
      {pm::VK_TAB, true, false, false, 0x0F09},     {pm::VK_NEWLINE, false, false, false, 0x1C0D},
      {pm::VK_NEWLINE, true, false, false, 0x1C0D},
      // Ctrl or Alt: no code at all.
      {pm::VK_F1, false, true, false, 0},           {pm::VK_LEFT, false, false, true, 0},
      {pm::VK_DELETE, true, true, false, 0},        {pm::VK_NEWLINE, false, false, true, 0},
      // Keys outside the table.
      {pm::VK_ESC, false, false, false, 0},         {pm::VK_F11, false, false, false, 0},
      {pm::VK_SPACE, false, false, false, 0},
  };
  for (const KeyCase& c : cases) {
    // A new table for each case keeps keys of the case before from still being down.
    uint8_t table[256] = {};
    table[c.vk] = 0x80;
    if (c.shift) table[pm::VK_SHIFT] = 0x80;
    if (c.ctrl) table[pm::VK_CTRL] = 0x80;
    if (c.alt) table[pm::VK_ALT] = 0x80;
    EXPECT_EQ(static_cast<uint16_t>(Li_key_code_from_state(table)), c.expected)
        << "vk " << c.vk << " shift " << c.shift << " ctrl " << c.ctrl << " alt " << c.alt;
  }
}

TEST(KeyCodes, TheFirstKeyOfTheTableDownWins) {
  // Newline is named first here, yet F3 wins with 0x3D00, because the function's own order
  // decides. In the same way Down comes before Tab and Home, and Insert before End.
  EXPECT_EQ(CodeFor({pm::VK_NEWLINE, pm::VK_F3}), 0x3D00);
  EXPECT_EQ(CodeFor({pm::VK_TAB, pm::VK_HOME, pm::VK_DOWN}), 0x5000);
  EXPECT_EQ(CodeFor({pm::VK_END, pm::VK_INSERT}), 0x5200);
}

TEST(KeyCodes, OnlyTheDownBitCounts) {
  uint8_t table[256] = {};
  table[pm::VK_F2] = 0x01;       // toggled, not down
  // Caps Lock is both down and toggled, but it has no code of its own, and F2 is only toggled, so
  // the result is 0.
  table[pm::VK_CAPSLOCK] = 0x81;
  EXPECT_EQ(Li_key_code_from_state(table), 0);
  table[pm::VK_SHIFT] = 0x01;    // a toggled Shift is no Shift
  table[pm::VK_UP] = 0x80;
  // With Shift really down this would be 0x4838.
  EXPECT_EQ(static_cast<uint16_t>(Li_key_code_from_state(table)), 0x4800);
  // A null table is accepted and gives no code.
  EXPECT_EQ(Li_key_code_from_state(nullptr), 0);
}

}  // namespace
