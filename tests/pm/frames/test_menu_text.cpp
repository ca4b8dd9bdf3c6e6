#include <gtest/gtest.h>

#include "win/menu_text.h"

using pm::detail::FoldMnemonic;
using pm::detail::ParseMenuText;

TEST(MenuText, SplitsMnemonicAndAcceleratorColumn) {
  struct Case {
    const char* raw;
    const char* left;
    const char* right;
    int pos;
    unsigned char mnemonic;
  };
  const Case cases[] = {
      {"~Datei", "Datei", "", 0, 'd'},
      {"Be~enden\tAlt+F4", "Beenden", "Alt+F4", 2, 'e'},
      {"Drucken\t^P", "Drucken", "^P", -1, 0},
      {"A~~B", "A~B", "", -1, 0},  // doubled marker is a literal tilde
      {"~~~X", "~X", "", 1, 'x'},
      {"Ende~", "Ende", "", -1, 0},    // a trailing marker marks nothing
      {"~A~B", "AB", "", 0, 'a'},      // only the first marker counts
      {"x\ty\tz", "x", "y z", -1, 0},  // later tabs become spaces
      {"Neu\t~N", "Neu", "N", -1, 0},  // no mnemonic from the accelerator column
      {"", "", "", -1, 0},
      {"\x8E"
       "nderung",
       "\x8E"
       "nderung",
       "", -1, 0},
      {"~\x8E"
       "nderung",
       "\x8E"
       "nderung",
       "", 0, 0x84},  // Ä folds to ä
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    auto t = ParseMenuText(c.raw);
    EXPECT_EQ(t.left, c.left);
    EXPECT_EQ(t.right, c.right);
    EXPECT_EQ(t.mnemonicPos, c.pos);
    EXPECT_EQ(t.mnemonic, c.mnemonic);
  }
}

TEST(MenuText, FoldsLettersOnly) {
  EXPECT_EQ(FoldMnemonic('Q'), 'q');
  EXPECT_EQ(FoldMnemonic('q'), 'q');
  EXPECT_EQ(FoldMnemonic('1'), '1');
  EXPECT_EQ(FoldMnemonic(0x99), 0x94);  // Ö -> ö
  EXPECT_EQ(FoldMnemonic(0x9A), 0x81);  // Ü -> ü
  EXPECT_EQ(FoldMnemonic(0xE1), 0xE1);  // ß has no capital
}
