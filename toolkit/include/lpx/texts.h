// Strings, menu entries and the character sets of resource files.
//
// The designer stored its texts in one of four character sets; the loader converts ä Ä ö Ö ü
// Ü ß and the mnemonic marker from the file's set (the source table) to the toolkit's (the
// target table, code page 850 with "~"):
//   1 Atari ST  84 8E 94 99 81 9A 9E "["    2 Macintosh  8A 80 9A 85 9F 86 A7 "["
//   3 Windows   E4 C4 F6 D6 FC DC DF "&"    4 code page 850  84 8E 94 99 81 9A E1 "~"
#pragma once

#include <cstdint>

#include "lpx/resources.h"

// Character set numbers of the file header.
constexpr int16_t LPX_CHARSET_ATARI = 1;
constexpr int16_t LPX_CHARSET_MAC = 2;
constexpr int16_t LPX_CHARSET_WINDOWS = 3;
constexpr int16_t LPX_CHARSET_CP850 = 4;

extern "C" {

// Strings (of the current instance) --------------------------------------------------------

// Copies the string with that index: the text with its NUL when it fits in size bytes, else
// exactly size bytes of it (no NUL). Returns the smaller of text length + 1 and size; 0 for
// an index outside 0 ... count - 1 or without a table.
int16_t L_Load_String(int16_t index, char* buffer, int16_t size);
// The text of the string with that index, or "" for an index outside the table.
const char* L_Get_String_Ptr(int16_t index);
// As L_Load_String for the first string with that id; 0 when there is none.
int16_t L_Ex_Load_String(int16_t id, char* buffer, int16_t size);
// The text of the first string with that id, or "".
const char* L_Ex_Get_String_Ptr(int16_t id);

// Menus -----------------------------------------------------------------------------------

// Removes leading and trailing spaces in place; null is ignored.
void L_Kill_Spaces(char* text);
// Trims the entry's text; an entry that is no title and whose text is empty or only "-"
// characters becomes a separator.
void Li_Test_Menu_Entry(LpxMenuEntry* entry);
// Li_Test_Menu_Entry on every entry of the tree (the loader calls it).
void Li_Test_Menu(LpxMenuTree* menu);
// A new text for entry `index`: copied in place when it has the old text's length, else the
// entry is replaced by Li_set_menu_entry and the table updated. Returns the (new) entry, or
// null when memory is short (the old entry then stays). A menu bar already shown keeps its
// text.
LpxMenuEntry* Li_set_menu_text(LpxMenuTree* menu, int16_t index, const char* text);
// A new entry with the fields of `entry` (which is freed) and its own copy of the text behind
// the record, allocated under the instance; null when memory is short (entry stays).
LpxMenuEntry* Li_set_menu_entry(int16_t instance, LpxMenuEntry* entry, const char* text);
// Index of the title or submenu entry that owns entry `index`; 0 for a negative index.
int16_t Li_find_menu_parent(LpxMenuTree* menu, int16_t index);
// Stores the owner of entry `index` in *parent and returns the entry's position within the
// owner's menu (entries of nested submenus do not count).
int16_t Li_find_menu_pos(LpxMenuTree* menu, int16_t index, int16_t* parent);

// Character sets -------------------------------------------------------------------------

// Source table := table 1 ... 4; other numbers change nothing.
void Li_set_lpxquelle(int16_t charset);
// Target table := table 1 ... 4; other numbers change nothing.
void Li_set_lpxziel(int16_t charset);
// Source and target := table 4.
void Li_reset_convert_tabelle(void);
// Copies source to destination (which may be source), replacing each of the eight
// characters of the source table (the marker included) by the one of the target table.
void Li_convert_lpx_string(char* destination, const char* source);
// Converts the seven letters (not the marker) from the Windows set to the target table, then
// resets both tables to 4.
void L_Convert_Window_String(char* destination, const char* source);

}  // extern "C"
