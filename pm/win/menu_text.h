// Menu item texts: "~" marks the mnemonic letter, the first tab splits the text into the item
// column and the right-aligned accelerator column ("~Open\tCtrl+O").
#pragma once

#include <string>
#include <string_view>

namespace pm::detail {

struct MenuText {
  std::string left;            // item column as drawn, without the "~" markers
  std::string right;           // accelerator column as drawn, empty when the text has no tab
  int mnemonicPos = -1;        // index in `left` of the underlined character, -1 for none
  unsigned char mnemonic = 0;  // that character folded to lower case, 0 for none
};

// Splits and cleans an item text. "~~" stands for a literal "~"; a "~" at the very end is
// dropped; only the first "~" of the item column marks the mnemonic. Tabs after the first one
// become spaces.
MenuText ParseMenuText(std::string_view raw);

// Folds a code page 850 character to lower case for mnemonic matching (ASCII letters and the
// accented letters of the German and Western European alphabets).
unsigned char FoldMnemonic(unsigned char c);

}  // namespace pm::detail
